// The form pages of the PRO report window: built from the page design table,
// laid out by its rules, filled from the page's item, and every change of a
// field written through to that item at once.
#include "reports/protocols/Protocols.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/LogoPicture.h"
#include "reports/prodata/ReportControlValues.h"
#include "reports/protocols/FloorPlanView.h"
#include "reports/protocols/ReportPageDesign.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Indexed by page kind, as the panel names below are, so both lists follow the order of the form
// kinds 0 to 3 that placePanels loops over.
const char *const kPageBoxes[] = {"sbObjectPage", "sbBlock_MPEPage", "sbLightnRodPage", "sbTlorisPage"};
const char *const kPagePanels[] = {"panObjectPage", "panBlock_MPEPage", "panLightnRodPage", "panTlorisPage"};

constexpr int kFloorPlanImageTop = 115;
constexpr int kFloorPlanImageHeight = 600;

// Used both to set a control's font and, through CaptionWidthOf, to measure captions, so the
// computed geometry fits the text that is drawn.
QFont DesignFont(const ReportControlDesign &control)
{
    using namespace ReportControlStyle;
    // Sized in points: the print twins copy these fonts, and a pixel size
    // would be one printer dot there.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    if (control.style & Title) {
        font.setPointSize(15);
        font.setBold(true);
    }
    if (control.style & Bold)
        font.setBold(true);
    if (control.style & Underline)
        font.setUnderline(true);
    // Tested after the Title style, so this one label ends up at 13 points whatever its style
    // says, and keeps bold or underline.
    if (qstrcmp(control.name, "TT_Label2") == 0)
        font.setPointSize(13);
    return font;
}

// Width of the caption in pixels plus 2 spare; a control without a caption key measures as an
// empty text, which gives 2.
int CaptionWidthOf(const ReportControlDesign &control)
{
    const QString caption = control.captionKey ? LangText(QLatin1String(control.captionKey)) : QString();
    return QFontMetrics(DesignFont(control)).horizontalAdvance(caption) + 2;
}

}

// Creates the scroll area, the sheet inside it and the panel that holds the designed controls. The
// positions set here are only a start: layoutFormPage finds the controls again by object name and
// moves them.
void TfrmProtocols::buildFormPage(int pageKind)
{
    auto *box = new QScrollArea(this);
    box->setObjectName(QLatin1String(kPageBoxes[pageKind]));
    auto *sheet = new QWidget;
    auto *panel = new QWidget(sheet);
    panel->setObjectName(QLatin1String(kPagePanels[pageKind]));
    for (const ReportControlDesign &design : ReportPageControls(pageKind)) {
        QWidget *control = nullptr;
        switch (design.kind) {
        case ReportControlKind::Label: {
            auto *label = new QLabel(LangText(QLatin1String(design.captionKey)), panel);
            label->setWordWrap(design.style & ReportControlStyle::Wrap);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
            break;
        }
        case ReportControlKind::Edit: {
            auto *edit = new QLineEdit(panel);
            // textChanged also fires when the program sets the text, so filling a page comes
            // through here too and storeControl has to hold it back with m_filling.
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { storeControl(edit); });
            control = edit;
            break;
        }
        case ReportControlKind::CheckBox: {
            auto *check = new QCheckBox(panel);
            connect(check, &QCheckBox::toggled, this, [this, check] { storeControl(check); });
            control = check;
            break;
        }
        }
        control->setObjectName(QLatin1String(design.name));
        control->setProperty("Tag", design.tag);
        control->setFont(DesignFont(design));
        control->setGeometry(design.left, design.top, design.width, design.height);
        if (design.style & ReportControlStyle::Hidden)
            control->hide();
    }
    if (pageKind == pkFloorPlan) {
        m_floorPlanImage = new FloorPlanView(panel);
        m_floorPlanImage->setObjectName(QStringLiteral("imTlorisImage"));
        // The action must exist before the floor-plan page is built. choosePictureFile is read
        // when the command runs, so a chooser put in later is still used.
        connect(action(QStringLiteral("pmPictInsert")), &QAction::triggered, this, [this] {
            const QString file = choosePictureFile ? choosePictureFile(this) : QString();
            if (!file.isEmpty())
                FileOpenBMPAccept(file);
        });
    }
    box->setWidget(sheet);
    m_pages.insert(pageKind, box);
    m_panels.insert(pageKind, panel);
    // Only fills an empty slot: a chooser set before the pages are built stays in force.
    if (!choosePictureFile) {
        choosePictureFile = [](QWidget *parent) {
            return QFileDialog::getOpenFileName(parent, LangText(QStringLiteral("OpenTitle_15")), QString(),
                                                QStringLiteral("Bitmap Files (*.BMP *.bmp *.Bmp)"), nullptr,
                                                QFileDialog::DontUseNativeDialog);
        };
    }
}

// Comment pages are sized from the window width and the memo's font, form pages from the design
// table. A kind whose panel is not built yet is passed over, so a resize event may come early.
void TfrmProtocols::layoutFormPage(int pageKind)
{
    QWidget *panel = m_panels.value(pageKind);
    if (!panel)
        return;
    if (pageKind >= pkComment0) {
        const int width = CommentPanelWidth(this->width());
        auto *memo = panel->findChild<QPlainTextEdit *>();
        // Room for 36 lines of text plus 12 pixels; with a line spacing of 15 that is 552.
        const int height = memo->fontMetrics().lineSpacing() * 36 + 12;
        panel->setGeometry(ReportPageMargin, ReportPageMargin, width, height);
        memo->setGeometry(0, 0, width, height);
        panel->parentWidget()->resize(width + 2 * ReportPageMargin, height + 2 * ReportPageMargin);
        return;
    }
    PageGeometry geometry = DesignGeometry(pageKind, CaptionWidthOf);
    const int width = LayoutReportPage(pageKind, 1000, geometry);
    // Label heights come from the real widgets, which already carry their font and text: a wrapped
    // label is as high as its lines need at the given width, another one as its size hint says,
    // and a missing one counts as 0.
    GrowLabelsToTexts(pageKind, geometry, [panel](const ReportControlDesign &design, int labelWidth) {
        const auto *label = panel->findChild<QLabel *>(QLatin1String(design.name));
        if (!label)
            return 0;
        return label->wordWrap() ? label->heightForWidth(labelWidth) : label->sizeHint().height();
    });
    int bottom = 0;
    for (auto it = geometry.boxes.cbegin(); it != geometry.boxes.cend(); ++it) {
        if (auto *control = panel->findChild<QWidget *>(it.key()))
            control->setGeometry(it.value());
        bottom = std::max(bottom, it.value().bottom());
    }
    if (pageKind == pkFloorPlan) {
        m_floorPlanImage->setGeometry(ReportPageMargin, kFloorPlanImageTop, width - 2 * ReportPageMargin,
                                      kFloorPlanImageHeight);
        // Replaces the value found from the controls, so the picture alone decides this page's
        // height: it ends at y 714, which makes the panel 744 high.
        bottom = m_floorPlanImage->geometry().bottom();
    }
    panel->resize(width, bottom + 30);
    placePanels();
}

// Sets the sheet sizes by hand because the form pages' scroll areas are not made resizable. With a
// bar 1200 wide and a panel 1000 wide, left is 100 and the sheet becomes at least 1100 wide; a
// panel wider than the bar stays at 0 and is scrolled.
void TfrmProtocols::placePanels()
{
    const int barWidth = m_controlBar ? m_controlBar->width() : width();
    for (int kind : {0, 1, 2, 3}) {
        QScrollArea *box = m_pages.value(kind);
        QWidget *panel = m_panels.value(kind);
        if (!box || !panel)
            continue;
        box->horizontalScrollBar()->setValue(0);
        int left = 0;
        if (panel->width() < barWidth)
            left = int(RoundHalfEven((barWidth - panel->width()) / 2.0));
        panel->move(left, 0);
        const int viewport = box->viewport()->width();
        box->widget()->resize(std::max(left + panel->width(), viewport), panel->height());
    }
}

void TfrmProtocols::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only the comment memos change size with the window; the form pages keep theirs and are just
    // centred again.
    for (int kind = pkComment0; kind <= pkComment4; ++kind)
        layoutFormPage(kind);
    placePanels();
}

// Expects m_filling to be set while an item is shown, since each setText here reaches storeControl
// and would otherwise be written back as a user's change.
void TfrmProtocols::showPageEdits(const TPageData &page)
{
    const QString prefix = ReportPagePrefix(page.Kind);
    QWidget *panel = m_panels.value(page.Kind);
    if (prefix.isEmpty() || !panel)
        return;
    const QString editPrefix = prefix + QStringLiteral("_Edit");
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
        if (!edit->objectName().startsWith(editPrefix))
            continue;
        edit->setEnabled(CurrentItem != nullptr);
        if (!CurrentItem) {
            edit->clear();
            continue;
        }
        const TProtocolData &report = *std::as_const(CurrentItem->itemData()).ProtocolData;
        const int tag = edit->property("Tag").toInt();
        // Stays empty when the tag is outside the range for its prefix, so such a field is
        // blanked. Tag 0, which a missing property also gives, is outside all four ranges.
        QString text;
        if (prefix == QLatin1String("OO") && tag >= 1 && tag <= 14)
            text = report.ObjectData.O_Edits[std::size_t(tag)].Text;
        else if (prefix == QLatin1String("BB") && tag >= 1 && tag <= 6)
            text = report.BlockData.B_Edits[std::size_t(tag)].Text;
        else if (prefix == QLatin1String("SS") && tag >= 1 && tag <= 20)
            text = report.LightnRodData.S_Edits[std::size_t(tag)].Text;
        else if (prefix == QLatin1String("TT") && tag >= 1 && tag <= 2)
            text = report.LightnRodData.T_Edits[std::size_t(tag)].Text;
        edit->setText(text);
    }
}

void TfrmProtocols::showPageChecks(const TPageData &page)
{
    if (page.Kind != pkBlockMPE && page.Kind != pkLightnRod)
        return;
    const bool block = page.Kind == pkBlockMPE;
    const QString checkPrefix = block ? QStringLiteral("BB_Check") : QStringLiteral("SS_Check");
    for (QCheckBox *box : m_panels.value(page.Kind)->findChildren<QCheckBox *>()) {
        if (!box->objectName().startsWith(checkPrefix))
            continue;
        box->setEnabled(CurrentItem != nullptr);
        if (!CurrentItem) {
            box->setChecked(false);
            continue;
        }
        const TProtocolData &report = *std::as_const(CurrentItem->itemData()).ProtocolData;
        // A negative tag turns into a huge unsigned value here, so the single size test below
        // rejects it too and the box is shown unchecked.
        const std::size_t tag = std::size_t(box->property("Tag").toInt());
        const std::uint8_t flag = block ? (tag < report.BlockData.B_Checks.size() ? report.BlockData.B_Checks[tag] : 0)
                                        : (tag < report.LightnRodData.S_Checks.size() ? report.LightnRodData.S_Checks[tag] : 0);
        box->setChecked(flag != 0);
    }
}

// Common end of the change signals of edits and check boxes. Without a current item, or while a
// page is being filled, the change is dropped.
void TfrmProtocols::storeControl(QWidget *control)
{
    if (!Document || !CurrentItem || m_filling)
        return;
    StoreReportControlValue(Document, CurrentItem, ReportControlValue::of(control));
}

void TfrmProtocols::showFloorPlanPicture()
{
    const auto &picture = CurrentItem ? std::as_const(CurrentItem->itemData()).ProtocolData->LightnRodData.Picture
                                      : std::optional<QImage>();
    m_floorPlanImage->setImage(picture ? *picture : QImage());
}

// Several tree items can carry the same ShowIndex. The picture commands write to all items
// returned here, so those sharing a number get the same floor plan. Empty without a document or
// current item.
QList<StructTreeItem *> TfrmProtocols::itemsOfCurrentNumber() const
{
    QList<StructTreeItem *> items;
    if (!Document || !CurrentItem)
        return items;
    const int number = CurrentItem->itemData().ShowIndex;
    for (StructTreeItem *item : Document->tlTreeList.itemsInTreeOrder())
        if (item->itemData().ShowIndex == number)
            items.append(item);
    return items;
}

void TfrmProtocols::FileOpenBMPAccept(const QString &fileName)
{
    if (!CurrentItem)
        return;
    const QImage picture = LogoPicture::load(fileName);
    // A file that cannot be loaded leaves the old picture and the Modified flag untouched.
    if (picture.isNull()) {
        UserMessages::information(LangText(QStringLiteral("msgPictureLoad_70")));
        return;
    }
    for (StructTreeItem *item : itemsOfCurrentNumber())
        item->itemData().ProtocolData->LightnRodData.Picture = picture;
    m_floorPlanImage->setImage(picture);
    Document->Modified = true;
}

void TfrmProtocols::pmPictClearClick()
{
    if (!CurrentItem)
        return;
    // An empty optional stands for no picture; showFloorPlanPicture turns it into a null image
    // when the page is shown again.
    for (StructTreeItem *item : itemsOfCurrentNumber())
        item->itemData().ProtocolData->LightnRodData.Picture.reset();
    m_floorPlanImage->setImage(QImage());
    Document->Modified = true;
}
