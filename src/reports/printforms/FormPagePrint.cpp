/*
 * Turns a laid-out Qt page of labels, edits and check boxes into a printable layout once, then
 * refills that layout before each run. The constructor fixes the geometry: it adds the header band
 * first, because its height decides how much room a sheet has, then makes the twins, sets edits on
 * their labels' lines and last shifts the rows of a second sheet. The BeforePrint callback takes a
 * page entry, has the header filled, writes texts, ticks or the picture into the twins and closes
 * the rows up. Twins are found again by name, so the names link both phases.
 */
#include "reports/printforms/FormPagePrint.h"

#include "common/Rounding.h"
#include "document/StructTreeItem.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/printforms/FormPageRules.h"
#include "reports/printforms/SheetBreak.h"
#include "reports/protocols/ReportPageDesign.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

struct FormNames
{
    const char *layout;
    const char *header;
    const char *detail;
    const char *pageNumber;
};

// Rows stand in page kind order, 0 to 3, because NamesOf uses the kind as the index.
constexpr FormNames Names[] = {
    {"Obj_QuickRep", "PageHeaderBand1", "Obj_DetailBand", "sdSysDatObj"},
    {"Block_QuickRep", "QRBand1", "Block_DetailBand", "sdSysDatBlock"},
    {"LigtRod_QuickRep", "PageHeaderBand1", "LigtnRod_DetailBand", "sdSysDatLigRod"},
    {"Tloris_QuickRep", "PageHeaderBand1", "Tloris_DetailBand", "sdSysDatTlo"},
};

const FormNames &NamesOf(int pageKind)
{
    return Names[pageKind >= 0 && pageKind <= 3 ? pageKind : 0];
}

// Room kept between the frame and a picture, as the screen page keeps it around its content.
constexpr int FrameInnerMargin = ReportPageMargin;

// A section heading: an underlined label of the page design.
bool IsHeading(int pageKind, const QString &name)
{
    // The underline is looked up in the page design by control name, not read from the widget; a
    // name the design does not list counts as no heading.
    for (const ReportControlDesign &design : ReportPageControls(pageKind))
        if (name == QLatin1String(design.name))
            return design.kind == ReportControlKind::Label && (design.style & ReportControlStyle::Underline);
    return false;
}

// The top of the highest printing element of a band; none when nothing prints there.
std::optional<double> ContentTop(const ReportBand &band)
{
    // Disabled elements are passed over, so a hidden control at the top of the screen page does
    // not shrink the measured gap. The first enabled element is compared with itself, which starts
    // the minimum.
    std::optional<double> top;
    for (const auto &element : band.elements())
        if (element->Enabled)
            top = std::min(top.value_or(element->Top), element->Top);
    return top;
}

// Qt reports a point size of -1 for a font set in pixels, so the pixel size is converted at 96
// pixels per inch: 16 px gives 12 points.
double PointUnits(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

// The control's number: what follows its prefix ("OO_Label12" after "OO_Label": 12).
int NumberAfter(const QString &name, const QString &prefix)
{
    // Gives -1 for another prefix and 0 when the rest is not a number, so callers that need a real
    // control number test for more than 0.
    return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : -1;
}

QImage CheckBoxPicture(bool ticked)
{
    QImage image(13, 13, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // With a one-pixel pen a 12 by 12 rectangle covers pixels 0 to 12, so the outline fills the
    // 13-pixel image to its edges.
    painter.drawRect(0, 0, 12, 12);
    if (ticked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 6, 5, 9);
        painter.drawLine(5, 9, 10, 3);
    }
    return image;
}

// Label rules decide whether a twin is a label or a memo, so the type is tested here. Any other
// element, or null, is left as it is.
void SetTwinText(ReportElement *twin, const QString &text)
{
    if (auto *label = dynamic_cast<ReportLabel *>(twin))
        label->setCaption(text);
    else if (auto *memo = dynamic_cast<ReportMemo *>(twin))
        memo->Lines = QStringList{text};
}

// Accepts null and returns null for it; placeEditsOnLabelLines asks for the fonts before it checks
// that the twins exist. The pointer leads into the twin and is valid only as long as the twin is.
const QFont *TwinFont(const ReportElement *twin)
{
    if (auto *label = dynamic_cast<const ReportLabel *>(twin))
        return &label->Font;
    if (auto *memo = dynamic_cast<const ReportMemo *>(twin))
        return &memo->Font;
    return nullptr;
}

}

// The steps depend on their order: buildTwins needs the header band's height and both content
// bands, the edits need their labels' tops, and the gap on the second sheet is measured from the
// final tops.
FormPagePrint::FormPagePrint(int pageKind, const QWidget &screenPage, ProPrintContext &context)
    : m_pageKind(pageKind), m_context(context), m_layout(QLatin1String(NamesOf(pageKind).layout))
{
    const FormNames &names = NamesOf(pageKind);
    AddProPageHeader(m_layout, QLatin1String(names.header), QLatin1String(names.pageNumber));
    m_detail = m_layout.addBand(QLatin1String(names.detail), BandKind::Detail, 10);
    m_continued = m_layout.addBand(QLatin1String(names.detail) + QStringLiteral("Continued"), BandKind::Summary, 0);
    buildTwins(screenPage);
    placeEditsOnLabelLines();
    keepHeaderGapOnContinuedSheet();
    // The callback keeps `this`, so the form must stay at its address for as long as its layout
    // can be run.
    m_layout.BeforePrint = [this](ReportRun &run) { beforePrint(run); };
}

ReportElement *FormPagePrint::twin(const QString &name) const
{
    return m_layout.findElement(QStringLiteral("P_") + name);
}

double FormPagePrint::headerGap() const
{
    return ContentTop(*m_detail).value_or(0);
}

// Both the widget class and the name prefix must match; a control that fails either test gets no
// twin. Check boxes count on the block and lightning rod pages alone, the picture on the floor
// plan alone.
FormPagePrint::TwinKind FormPagePrint::twinKindOf(const QWidget &control) const
{
    const QString prefix = ReportPagePrefix(m_pageKind);
    const QString name = control.objectName();
    if (qobject_cast<const QLabel *>(&control) && name.startsWith(prefix + QStringLiteral("_Label")))
        return TwinKind::Label;
    if (qobject_cast<const QLineEdit *>(&control) && name.startsWith(prefix + QStringLiteral("_Edit")))
        return TwinKind::Edit;
    if (qobject_cast<const QCheckBox *>(&control) && name.startsWith(prefix + QStringLiteral("_CheckBox"))
        && (m_pageKind == pkBlockMPE || m_pageKind == pkLightnRod))
        return TwinKind::CheckBox;
    if (m_pageKind == pkFloorPlan && name == QLatin1String("imTlorisImage"))
        return TwinKind::Picture;
    return TwinKind::None;
}

// Goes over the controls twice: first to find where the sheet breaks, then to create the twins on
// the band of their sheet. Both passes take their boxes from boxOf, so a shortened picture is
// judged by the size it is printed at.
void FormPagePrint::buildTwins(const QWidget &screenPage)
{
    const QString labelPrefix = ReportPagePrefix(m_pageKind) + QStringLiteral("_Label");
    const FormPageRules &rules = RulesOfFormPage(m_pageKind);
    const QList<const QWidget *> controls = screenPage.findChildren<const QWidget *>();

    // A screen page taller than the sheet below its header goes on over a
    // second sheet: the rows that would pass the sheet's bottom move there.
    m_sheetHeight = m_layout.pageHeight() - m_layout.margins().top() - m_layout.margins().bottom()
                    - m_layout.band(BandKind::PageHeader)->chainHeight();
    // The floor-plan picture box keeps the frame's inner margin at the sheet's
    // bottom and at both sides; the picture is scaled into it.
    auto boxOf = [&](const QWidget &control, TwinKind kind) {
        QRect box = control.geometry();
        if (kind != TwinKind::Picture)
            return box;
        const int bottom = int(m_sheetHeight) - FrameInnerMargin;
        // QRect::bottom() is top + height - 1, hence the + 1: a box at top 100 with height 50 ends
        // at 150. A box that starts below the limit keeps its height, as the cut would leave
        // nothing of it.
        if (box.bottom() + 1 > bottom && bottom - box.top() > 0)
            box.setHeight(bottom - box.top());
        box.setWidth(std::min(box.width(), m_layout.bandWidth() - 2 * FrameInnerMargin));
        return box;
    };
    QList<SheetControl> sheetControls;
    for (const QWidget *control : controls) {
        const TwinKind kind = twinKindOf(*control);
        // isHidden() is true only for a control hidden itself, not for one whose parent page is
        // not showing, so the form can be built while another tab is open. Hidden controls have no
        // say in the sheet break.
        if (kind != TwinKind::None && !control->isHidden())
            sheetControls.append({boxOf(*control, kind), IsHeading(m_pageKind, control->objectName())});
    }
    const std::optional<int> breakTop = SheetBreakTop(sheetControls, m_sheetHeight);
    // Without a break the split is the largest double, so every control's top lies above it and
    // goes to the first sheet.
    const double split = breakTop ? double(*breakTop) : std::numeric_limits<double>::max();
    double bottom[2] = {0, 0};

    for (const QWidget *control : controls) {
        const TwinKind kind = twinKindOf(*control);
        if (kind == TwinKind::None)
            continue;
        const QString name = control->objectName();
        const QString twinName = QStringLiteral("P_") + name;
        const QRect box = boxOf(*control, kind);
        // A control whose top is the split itself already belongs to the second sheet. Tops there
        // count from the split: with a split at 600, a control at 640 gets the top 40.
        const int sheet = box.top() >= split ? 1 : 0;
        ReportBand *band = sheet == 0 ? m_detail : m_continued;
        ReportElement *twin = nullptr;
        double height = box.height();
        double width = box.width();
        switch (kind) {
        case TwinKind::Label: {
            const int n = NumberAfter(name, labelPrefix);
            const TwinHeightRule *rule = nullptr;
            // The search does not stop at the first hit, so if ranges overlapped the later rule
            // would win; the ranges in the present tables do not overlap.
            for (const TwinHeightRule &candidate : rules.labelHeights)
                if (n >= candidate.first && n <= candidate.last)
                    rule = &candidate;
            // A fixed box needs word wrap, so it becomes a memo; a label without a rule, or with
            // an auto-size rule, becomes a ReportLabel.
            if (rule && !rule->autoSize) {
                auto *memo = band->add<ReportMemo>(twinName);
                memo->Font = control->font();
                memo->WordWrap = true;
                memo->AutoStretch = false;
                twin = memo;
            } else {
                auto *printed = band->add<ReportLabel>(twinName);
                printed->setFont(control->font());
                twin = printed;
            }
            // A label 17 high with the factor 1.2 gives 20.4 and prints 20 high. Without a rule
            // the screen height stays.
            if (rule)
                height = double(RoundHalfEven(box.height() * rule->factor));
            // The caption is read from the screen label at each run, not copied here. The QPointer
            // turns null if the label is destroyed first.
            m_screenLabels.insert(twinName, qobject_cast<const QLabel *>(control));
            break;
        }
        case TwinKind::Edit: {
            auto *printed = band->add<ReportLabel>(twinName);
            QFont font = control->font();
            // Family and size stay as on the screen; bold replaces whatever style the edit box
            // has.
            if (rules.boldEdits) {
                font.setItalic(false);
                font.setUnderline(false);
                font.setStrikeOut(false);
                font.setBold(true);
            }
            printed->setFont(font);
            twin = printed;
            break;
        }
        case TwinKind::CheckBox: {
            auto *image = band->add<ReportImage>(twinName);
            image->KeepAspect = false;
            width = box.height();   // a square box as high as the control
            twin = image;
            break;
        }
        case TwinKind::Picture:
            twin = band->add<ReportImage>(twinName);
            // Kept apart from the twin because fillFloorPlan overwrites the twin's width and
            // height with the scaled size, while the next run must again start from the full box.
            m_floorPlanBox = box.size();
            break;
        case TwinKind::None:
            break;
        }
        twin->Left = box.left();
        twin->Top = box.top() - (sheet == 1 ? split : 0);
        twin->Width = width;
        twin->Height = height;
        // Hidden controls get a twin too, so lookups by name still find it, but it does not print.
        twin->Enabled = !control->isHidden();
        bottom[sheet] = std::max(bottom[sheet], twin->Top + twin->Height);
    }
    m_detail->Height = std::min(bottom[0], m_sheetHeight);
    m_continued->Height = std::min(bottom[1], m_sheetHeight);
    // The second band is switched off when no row moved there.
    m_continued->Enabled = bottom[1] > 0;
}

// Moves only the follower's top; its left edge is left to closeUpRows. A pair with a missing twin
// is skipped.
void FormPagePrint::placeEditsOnLabelLines()
{
    const QString prefix = ReportPagePrefix(m_pageKind);
    const FormPageRules &rules = RulesOfFormPage(m_pageKind);
    auto setOnLine = [&](const QString &labelName, const QString &followerName) {
        ReportElement *label = twin(labelName);
        ReportElement *follower = twin(followerName);
        const QFont *labelFont = TwinFont(label);
        const QFont *followerFont = TwinFont(follower);
        if (!label || !follower)
            return;
        // The difference in point size lowers the smaller text towards the label's baseline:
        // beside a 10-point label an 8-point edit starts 2 units lower. If either twin has no
        // font, the tops are made equal.
        follower->Top = label->Top + (labelFont && followerFont ? PointUnits(*labelFont) - PointUnits(*followerFont) : 0);
    };
    const QString label = prefix + QStringLiteral("_Label");
    const QString edit = prefix + QStringLiteral("_Edit");
    if (rules.sameNumberPairs) {
        for (const ReportElement *element : m_layout.allElements()) {
            // Elements that are not labels of this page give -1 and drop out, so each numbered
            // label looks for the edit with its own number.
            const int n = NumberAfter(element->Name, QStringLiteral("P_") + label);
            if (n > 0)
                setOnLine(label + QString::number(n), edit + QString::number(n));
        }
    }
    for (const LabelEditPair &pair : rules.pairs)
        setOnLine(label + QString::number(pair.label), edit + QString::number(pair.edit));
    if (m_pageKind == pkBlockMPE) {
        // Check box m belongs to label m + 9: check box 1 takes the top of label 10, check box 29
        // that of label 38.
        for (int m = 1; m <= 29; ++m) {
            ReportElement *caption = twin(label + QString::number(m + 9));
            ReportElement *check = twin(prefix + QStringLiteral("_CheckBox") + QString::number(m));
            if (caption && check)
                check->Top = caption->Top;
        }
    }
}

void FormPagePrint::keepHeaderGapOnContinuedSheet()
{
    // Rows that still fit below the first sheet's rows close up there; only
    // rows that start a sheet of their own need the gap below its header.
    const std::optional<double> continued = ContentTop(*m_continued);
    if (!continued || m_detail->Height + m_continued->Height <= m_sheetHeight)
        return;
    // Every element moves by the same amount, so the rows keep their distances. If the first sheet
    // starts at 12 and the continued rows at 0, all of them move down 12 and the band grows by 12.
    const double shift = headerGap() - *continued;
    for (const auto &element : m_continued->elements())
        element->Top += shift;
    m_continued->Height = std::min(m_continued->Height + shift, m_sheetHeight);
}

// Taking the page marks its entry as printed, so each run moves on to the next one. Closing up
// must come after filling, because it uses the widths of the new texts.
void FormPagePrint::beforePrint(ReportRun &run)
{
    PickedPage page;
    if (m_context.Document)
        page = TakeNextPage(*m_context.Document, printFlag(), [this](int kind) { return kind == m_pageKind; });
    if (m_context.FillHeader)
        m_context.FillHeader(m_layout, run);
    fillPrintPage(page);
    if (m_pageKind != pkFloorPlan)
        closeUpRows();
}

void FormPagePrint::fillPrintPage(const PickedPage &page)
{
    // A page whose item is not found prints its captions and empty fields.
    static const TProtocolData none;
    const TProtocolData &report = page.item ? *std::as_const(page.item->itemData()).ProtocolData : none;
    const QString prefix = QStringLiteral("P_") + ReportPagePrefix(m_pageKind);
    // This also visits the page header's elements; their names fit none of the prefixes, so they
    // pass through unchanged.
    for (ReportElement *element : m_layout.allElements()) {
        const QString &name = element->Name;
        if (name.startsWith(prefix + QStringLiteral("_Label"))) {
            const QPointer<const QLabel> screen = m_screenLabels.value(name);
            if (screen)
                SetTwinText(element, screen->text());
            continue;
        }
        // The control's number is the array index itself: Edit5 shows element 5. A number beyond
        // the array gives an empty text, which also clears what the previous run left in the twin.
        const int edit = NumberAfter(name, prefix + QStringLiteral("_Edit"));
        if (edit > 0) {
            QString text;
            const auto pick = [&](const auto &edits) {
                if (std::size_t(edit) < edits.size())
                    text = edits[std::size_t(edit)].Text;
            };
            switch (m_pageKind) {
            case pkObject: pick(report.ObjectData.O_Edits); break;
            case pkBlockMPE: pick(report.BlockData.B_Edits); break;
            case pkLightnRod: pick(report.LightnRodData.S_Edits); break;
            case pkFloorPlan: pick(report.LightnRodData.T_Edits); break;
            default: break;
            }
            SetTwinText(element, text);
            continue;
        }
        const int check = NumberAfter(name, prefix + QStringLiteral("_CheckBox"));
        if (check > 0) {
            bool ticked = false;
            if (m_pageKind == pkBlockMPE && std::size_t(check) < report.BlockData.B_Checks.size())
                ticked = report.BlockData.B_Checks[std::size_t(check)] == 1;
            if (m_pageKind == pkLightnRod && std::size_t(check) < report.LightnRodData.S_Checks.size())
                ticked = report.LightnRodData.S_Checks[std::size_t(check)] == 1;
            // The cast holds because buildTwins creates check box twins as ReportImage and nothing
            // else.
            static_cast<ReportImage *>(element)->Picture = CheckBoxPicture(ticked);
        }
    }
    if (m_pageKind == pkFloorPlan)
        fillFloorPlan(page);
}

void FormPagePrint::fillFloorPlan(const PickedPage &page)
{
    auto *image = dynamic_cast<ReportImage *>(twin(QStringLiteral("imTlorisImage")));
    if (!image)
        return;
    // Cleared first, so a page without a picture does not show the one from the run before.
    image->Picture = QImage();
    // The empty optional makes the result a temporary copy, which the reference keeps alive to the
    // end of the method; QImage copies share their pixels.
    const auto &picture = page.item ? std::as_const(page.item->itemData()).ProtocolData->LightnRodData.Picture
                                    : std::optional<QImage>();
    // 64-bit values keep the products h * W and w * H below from overflowing an int.
    const qint64 W = m_floorPlanBox.width(), H = m_floorPlanBox.height();
    if (!picture || picture->width() <= 0 || picture->height() <= 0 || W <= 0 || H <= 0)
        return;   // no picture, or one that has no size to scale
    const qint64 w = picture->width(), h = picture->height();
    image->Picture = *picture;
    image->Stretch = true;
    image->KeepAspect = false;
    image->Width = double(W);
    // Fits the width first, then the height if needed, and enlarges small pictures too. In an 800
    // by 600 box a 400 by 400 picture would become 800 high, so it is set to 600 by 600; a 1600 by
    // 600 one becomes 800 by 300.
    image->Height = double(h * W / w);
    if (image->Height > H) {
        image->Height = double(H);
        image->Width = double(w * H / h);
    }
    // Centred on the band, not on the screen box: 600 wide on a band of 1000 starts at 200.
    image->Left = double(RoundHalfEven((m_layout.bandWidth() - image->Width) / 2.0));
}

// Steps run in table order, since the follower of one step is often the leader of the next. Each
// left edge is set anew from its leader, so repeated runs do not drift.
void FormPagePrint::closeUpRows()
{
    for (const CloseUpStep &step : RulesOfFormPage(m_pageKind).closeUp) {
        ReportElement *follower = m_layout.findElement(QLatin1String(step.follower));
        const ReportElement *leader = m_layout.findElement(QLatin1String(step.leader));
        if (!follower)
            continue;
        if (!leader) {
            follower->Left = 10;
            continue;
        }
        // A leader at 10 with width 100 puts its follower at 120, or at 130 when widened, as the
        // width then counts as 110.
        const double width = step.widened ? double(RoundHalfEven(leader->Width * 1.1)) : leader->Width;
        follower->Left = leader->Left + width + 10;
    }
}
