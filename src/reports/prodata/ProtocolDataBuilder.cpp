/*
 * Turns the measurements stored below structure items into report fields and table rows. build
 * picks a method by item type. In Create mode that method resets the item's fields and appends new
 * rows; in Update mode it finds existing rows by ShowIndex and refills only the cells that belong
 * to the changed function code. Rows live in the report data of the item that owns the table,
 * while the Used flag sits on the item the row describes and keeps later updates away from it. One
 * decoder, one setting and one date serve all items of a builder.
 */
#include "reports/prodata/ProtocolDataBuilder.h"

#include "common/LangText.h"
#include "document/StructureDocument.h"
#include "reports/prodata/LastUsedValues.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace {

// Groups of cells computed together; Update computes only those of the changed code.
enum Section : unsigned {
    Insulation = 1,
    Continuity = 2,
    LineImpedance = 4,
    LoopImpedance = 8,
    FuseText = 16,
    Rcd = 32,
    Earth = 64,
    // The sum of all bits above (1+2+4+8+16+32+64). A new section must be added here as well, or
    // Create would leave its cells empty.
    AllSections = 127,
};

bool CodeIn(const QString &code, const char *a, const char *b, const char *c)
{
    return code == QLatin1String(a) || code == QLatin1String(b) || code == QLatin1String(c);
}

unsigned SectionsOf(BuildMode mode, const QString &code)
{
    if (mode == BuildMode::Create)
        return AllSections;
    if (CodeIn(code, "2", "102", "55"))
        return Insulation;
    if (CodeIn(code, "3", "103", "56"))
        return Continuity;
    // Line and loop codes both refresh the fuse text too, because that one cell is made from both
    // measurements. Code "104" gives 4 | 16 = 20.
    if (CodeIn(code, "4", "104", "52"))
        return LineImpedance | FuseText;
    if (CodeIn(code, "5", "105", "53"))
        return LoopImpedance | FuseText;
    if (CodeIn(code, "6", "106", "54"))
        return Rcd;
    if (CodeIn(code, "8", "108", "57"))
        return Earth;
    // An unlisted code selects no cells. Rows are still looked up and their items marked used, but
    // the cell contents stay.
    return 0;
}

int TypeOf(const StructTreeItem *item)
{
    return item->itemData().Type;
}

TProtocolData &Report(StructTreeItem *item)
{
    // The item must hold report data, as the pointer is dereferenced without a check.
    return *item->itemData().ProtocolData;
}

bool IsUsed(const StructTreeItem *item)
{
    // Updates pass over items with this flag set, and filling a row sets it, so a row is refreshed
    // again only after the flag has gone back to 0.
    return item->itemData().ProtocolData->Used != 0;
}

// The nearest ancestor of type Object, or none.
StructTreeItem *OwningObject(StructTreeItem *item)
{
    // The search starts at the parent, so an Object is never its own owner.
    for (StructTreeItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (TypeOf(up) == itObject)
            return up;
    }
    return nullptr;
}

int CountBelow(StructTreeItem *item, bool (*counts)(int type))
{
    // Counts at every depth but leaves out the item itself: an Object with two Blocks, one of them
    // holding an MPE, gives 3.
    int count = 0;
    ForEachInSubtree(item, [&](StructTreeItem *each) {
        if (each != item && counts(TypeOf(each)))
            ++count;
    });
    return count;
}

bool IsBlockLike(int type)
{
    return type == itBlock || type == itLightRod || type == itMPE;
}

bool IsLightningRod(int type)
{
    return type == itLightRod;
}

// The worst continuity resistance of all continuity keys.
QString WorstContinuity(const WorstValueCollector &summary)
{
    // Seven keys are folded into one value with Max, since a higher resistance is the worse
    // continuity.
    QString worst = SelectWorstValue(summary.value(SummaryKey::CONT_Rpl), summary.value(SummaryKey::CONT_Rmi),
                                     WorstMode::Max);
    for (SummaryKey key : {SummaryKey::CONT_R, SummaryKey::CONT_Loop, SummaryKey::CONT_Rpl_LPE,
                           SummaryKey::CONT_Rmi_LPE, SummaryKey::CONT_R_LPE})
        worst = SelectWorstValue(summary.value(key), worst, WorstMode::Max);
    return worst;
}

QString ImpedancePair(const QString &impedance, const QString &current)
{
    // With both parts empty the cell stays blank instead of showing a lone slash. With one missing
    // the separator remains: "0.45" and no current give "0.45 / ".
    if (impedance.isEmpty() && current.isEmpty())
        return QString();
    return impedance + QStringLiteral(" / ") + current;
}

const QString Filler = QStringLiteral("#S272#S272#S272");

// An item with a table row keeps its report number in the document file, which
// stores the number only for items whose report data were created.
void MarkRowItemCreated(StructTreeItem *item)
{
    Report(item).Created = 1;
}

template <typename Rows>
auto *FindRowOf(Rows &rows, int itemIndex)
{
    // The result points into the container and is valid only until rows are added or removed. It
    // is null when no row carries the index.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [itemIndex](const auto &row) { return row.ItemIndex == itemIndex; });
    return found == rows.end() ? nullptr : &*found;
}

}

// The setting and the date are read once, so all items of one run agree, even if it passes
// midnight.
ProtocolDataBuilder::ProtocolDataBuilder(const StructureDocument &document)
    : m_decoder(document.InstrumentData.VariantName)
    , m_loadLastUsed(LoadLastUsedContents())
    , m_today(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat))  // the chosen language's form
{
}

void ProtocolDataBuilder::build(StructTreeItem *item, StructTreeItem *changedConnection, int number, BuildMode mode,
                                const QString &code)
{
    if (!item)
        return;
    const unsigned sections = SectionsOf(mode, code);
    switch (TypeOf(item)) {
    case itObject:
        buildObject(item, number, mode);
        break;
    case itBlock:
    case itMPE:
        // Create drops the changed connection, since it has just emptied the table and needs every
        // row built, not only those of connections.
        buildBlockOrMpe(item, mode == BuildMode::Update ? changedConnection : nullptr, number, mode, sections);
        break;
    case itLightRod:
        buildLightningRod(item, number, mode, sections);
        break;
    case itFuse:
    case itRCD:
        buildFuseOrRcd(item, mode, sections);
        break;
    // Connections, electrodes and earth items have no table of their own; the item above them
    // builds their rows.
    default:
        break;
    }
}

void ProtocolDataBuilder::createBelow(StructTreeItem *object)
{
    int objects = 0;
    ForEachInSubtree(object, [&](StructTreeItem *item) {
        const int type = TypeOf(item);
        if (type == itObject)
            ++objects;
        // The number passed is the count of Objects visited so far, at least 1. Starting from an
        // Object with no others below it, every item gets 1. The range test relies on the order of
        // the type constants.
        if (type >= itObject && type <= itRCD)
            build(item, nullptr, std::max(objects, 1), BuildMode::Create, QString());
    });
}

void ProtocolDataBuilder::buildObject(StructTreeItem *item, int number, BuildMode mode)
{
    if (mode == BuildMode::Update && IsUsed(item))
        return;
    TProtocolData &report = Report(item);
    auto &edits = report.ObjectData.O_Edits;
    if (mode == BuildMode::Create) {
        // The fields are emptied first, then given their defaults, and last used values are loaded
        // last; in another order the reset would wipe what was loaded.
        for (int i = 4; i <= 14; ++i)
            edits[std::size_t(i)].Text.clear();
        edits[1].Text = QString::number(number);
        edits[2].Text = item->itemData().Name;
        edits[3].Text = QString::number(CountBelow(item, IsBlockLike));
        edits[12].Text = m_today;
        if (m_loadLastUsed)
            LoadLastUsedValues(report, ReportPageKind::Object, LastUsedKind::Text);
        // The worst earth resistance is measured, never taken from an earlier report.
        edits[14].Text.clear();
    }
    // Looks at exactly two levels: earth items directly below an MPE that is itself directly below
    // the Object. An MPE inside a Block adds nothing here, although it does count in field 3.
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *mpe = item->childItem(i);
        if (TypeOf(mpe) != itMPE)
            continue;
        for (int j = 0; j < mpe->childCount(); ++j) {
            StructTreeItem *earthing = mpe->childItem(j);
            if (TypeOf(earthing) != itEarth)
                continue;
            const QString measured = CollectWorstValue(earthing, QStringLiteral("ERTH"), QStringLiteral("Max"), m_decoder);
            // The field's current text takes part in the comparison, so several earth items add up
            // to one maximum. Create starts from an empty field, Update from the value already
            // there.
            edits[14].Text = SelectWorstValue(measured, edits[14].Text, WorstMode::Max);
        }
    }
    report.Used = 1;
    report.Created = 1;
}

void ProtocolDataBuilder::buildBlockOrMpe(StructTreeItem *item, StructTreeItem *changedConnection, int number,
                                          BuildMode mode, unsigned sections)
{
    TProtocolData &report = Report(item);
    if (mode == BuildMode::Create) {
        auto &edits = report.BlockData.B_Edits;
        const QString &name = item->itemData().Name;
        edits[1].Text = QString::number(number);
        edits[2].Text.clear();
        edits[3].Text = name;
        if (StructTreeItem *object = OwningObject(item))
            edits[4].Text = object->itemData().Name;
        edits[5].Text = name;
        edits[6].Text.clear();
        if (m_loadLastUsed)
            LoadLastUsedValues(report, ReportPageKind::BlockMPE, LastUsedKind::Text);
        // The check marks are cleared before their last used values are loaded, so with loading
        // switched off all of them end up at 0.
        report.BlockData.B_Checks.fill(0);
        if (m_loadLastUsed)
            LoadLastUsedValues(report, ReportPageKind::BlockMPE, LastUsedKind::Check);
        report.Created = 1;
        // rowFor only appends in Create mode, so without this a second create would double the
        // rows.
        report.BlockData.ProArrVals.clear();
    }
    // With a changed connection only the connections' rows are refreshed.
    const bool keepChildRows = changedConnection != nullptr;
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *child = item->childItem(i);
        // Skipping a used child skips its connections as well, as they are reached only through
        // it.
        if (mode == BuildMode::Update && IsUsed(child))
            continue;
        const int type = TypeOf(child);
        if (type == itFuse || type == itConnMPE || type == itEarth)
            buildFuseRowWithConnections(item, child, mode, sections, keepChildRows);
        else if (type == itRCD)
            buildRcdRow(item, child, mode, sections);
    }
    // Only a Block has a row for its own measurements; an MPE has none. In Create it is appended
    // after the children's rows and so stands last in the table.
    if (TypeOf(item) == itBlock && (mode == BuildMode::Create || !IsUsed(item))) {
        if (TBlock_MPE_FR_PrVal *row = rowFor(item, item, rtBlock, mode)) {
            fillFuseRow(*row, item, sections);
            report.Used = 1;
        }
    }
}

void ProtocolDataBuilder::buildFuseRowWithConnections(StructTreeItem *owner, StructTreeItem *child, BuildMode mode,
                                                      unsigned sections, bool keepChildRow)
{
    if (keepChildRow) {
        // The child's own cells stay as they are, but it is marked used all the same; its
        // connections are still handled below.
        Report(child).Used = 1;
    } else if (TBlock_MPE_FR_PrVal *row = rowFor(owner, child, rtFuse, mode)) {
        fillFuseRow(*row, child, sections);
        Report(child).Used = 1;
        MarkRowItemCreated(child);
    }
    for (int i = 0; i < child->childCount(); ++i) {
        StructTreeItem *connection = child->childItem(i);
        if (TypeOf(connection) != itConnection || (mode == BuildMode::Update && IsUsed(connection)))
            continue;
        // Connection rows go into the owner's table, not the child's. In Create they follow
        // directly after the row of the child they hang on.
        if (TBlock_MPE_FR_PrVal *row = rowFor(owner, connection, rtFuse, mode)) {
            fillFuseRow(*row, connection, sections);
            Report(connection).Used = 1;
            Report(connection).Created = 1;
        }
    }
}

void ProtocolDataBuilder::buildRcdRow(StructTreeItem *owner, StructTreeItem *child, BuildMode mode, unsigned sections)
{
    if (TBlock_MPE_FR_PrVal *row = rowFor(owner, child, rtRCD, mode)) {
        // The summary is made only when its cells are wanted, which spares decoding all stored
        // lines for other codes.
        if (sections & Rcd)
            fillRcdCells(*row, summaryOf(child));
        Report(child).Used = 1;
    }
}

void ProtocolDataBuilder::buildLightningRod(StructTreeItem *item, int number, BuildMode mode, unsigned sections)
{
    TProtocolData &report = Report(item);
    TLightnRod_PrData &rod = report.LightnRodData;
    StructTreeItem *object = OwningObject(item);
    if (mode == BuildMode::Create) {
        rod.S_Edits[1].Text = QString::number(number);
        rod.S_Edits[2].Text.clear();
        rod.S_Edits[3].Text = item->itemData().Name;
        if (object)
            rod.S_Edits[4].Text = object->itemData().Name;
        // Field 5 is left out of the clearing because the rod count is written to it further down.
        for (int i = 6; i <= 20; ++i)
            rod.S_Edits[std::size_t(i)].Text.clear();
        if (item->parentItem())
            rod.T_Edits[1].Text = item->parentItem()->itemData().Name;
        if (m_loadLastUsed)
            LoadLastUsedValues(report, ReportPageKind::LightningRod, LastUsedKind::Text);
        rod.S_Checks.fill(0);
        if (m_loadLastUsed)
            LoadLastUsedValues(report, ReportPageKind::LightningRod, LastUsedKind::Check);
        rod.Picture.reset();
        report.Created = 1;
        rod.ProArrVals.clear();
    }
    // The count covers all rods at any depth below the Object, this one included, so it is at
    // least 1. An update renews it too, unless the rod is marked used.
    if ((mode == BuildMode::Create || !IsUsed(item)) && object)
        rod.S_Edits[5].Text = QString::number(CountBelow(object, IsLightningRod));
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *child = item->childItem(i);
        const int type = TypeOf(child);
        if ((type != itElectrode && type != itConnEl) || (mode == BuildMode::Update && IsUsed(child)))
            continue;
        TLightnRod_PrVal *row = nullptr;
        if (mode == BuildMode::Create) {
            TLightnRod_PrVal added;
            added.Cells[0] = child->itemData().Name;
            added.ItemIndex = child->itemData().ShowIndex;
            added.RowKind = trLigRod;
            rod.ProArrVals.append(added);
            // The pointer is taken after the append, which may move the rows in memory, and is
            // used up before the next one.
            row = &rod.ProArrVals.last();
        } else {
            row = FindRowOf(rod.ProArrVals, child->itemData().ShowIndex);
        }
        // In an update a child without a row is left alone and not marked used.
        if (!row)
            continue;
        fillLightningRodRow(*row, child, sections);
        Report(child).Used = 1;
        MarkRowItemCreated(child);
    }
}

void ProtocolDataBuilder::buildFuseOrRcd(StructTreeItem *item, BuildMode mode, unsigned sections)
{
    TProtocolData &report = Report(item);
    // Fuses and RCDs keep their rows in the same BlockData table as Blocks, but none of its text
    // fields or check marks are touched here.
    if (mode == BuildMode::Create)
        report.BlockData.ProArrVals.clear();
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *child = item->childItem(i);
        if (mode == BuildMode::Update && IsUsed(child))
            continue;
        if (TypeOf(child) == itFuse)
            buildFuseRowWithConnections(item, child, mode, sections, false);
        else if (TypeOf(child) == itRCD)
            buildRcdRow(item, child, mode, sections);
    }
    report.Created = 1;
}

// Create appends a row, Update searches for one and may return null. The pointer holds only until
// the next append to the same table, so callers fill the row at once.
TBlock_MPE_FR_PrVal *ProtocolDataBuilder::rowFor(StructTreeItem *owner, StructTreeItem *rowItem, int kind,
                                                 BuildMode mode)
{
    QVector<TBlock_MPE_FR_PrVal> &rows = Report(owner).BlockData.ProArrVals;
    if (mode == BuildMode::Create) {
        TBlock_MPE_FR_PrVal row;
        // An RCD's name goes into column 11, the start of its own group of cells; other kinds have
        // theirs in column 0.
        row.Cells[kind == rtRCD ? 11 : 0] = rowItem->itemData().Name;
        row.ItemIndex = rowItem->itemData().ShowIndex;
        row.RowKind = std::uint8_t(kind);
        rows.append(row);
        return &rows.last();
    }
    // A Block's table holds a single row of this kind, so the kind alone identifies it and no
    // index is needed.
    if (kind == rtBlock) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [](const TBlock_MPE_FR_PrVal &row) { return row.RowKind == rtBlock; });
        return found == rows.end() ? nullptr : &*found;
    }
    return FindRowOf(rows, rowItem->itemData().ShowIndex);
}

WorstValueCollector ProtocolDataBuilder::summaryOf(const StructTreeItem *item)
{
    // A fresh collector for each item keeps values and text conflicts from carrying over. Only
    // result nodes directly below the item count, so a connection's measurements do not enter the
    // row of its fuse.
    WorstValueCollector summary;
    summary.addResultNodesOf(item, m_decoder);
    return summary;
}

void ProtocolDataBuilder::fillFuseRow(TBlock_MPE_FR_PrVal &row, const StructTreeItem *rowItem, unsigned sections)
{
    // Returns before any decoding when no cell of this row is affected, as with an earth code.
    // Cells outside the chosen sections keep their contents.
    if (!(sections & (Insulation | Continuity | LineImpedance | LoopImpedance | FuseText | Rcd)))
        return;
    const WorstValueCollector summary = summaryOf(rowItem);
    auto &cells = row.Cells;
    if (sections & Insulation) {
        cells[2] = summary.value(SummaryKey::ISO_Rln);
        // Two insulation values share this cell and the lower one is the worse: of 500 and 200,
        // 200 is kept.
        cells[3] = SelectWorstValue(summary.value(SummaryKey::ISO_Rnpe), summary.value(SummaryKey::ISO_Rlpe),
                                    WorstMode::Min);
    }
    if (sections & Continuity)
        cells[5] = WorstContinuity(summary);
    if (sections & LineImpedance)
        cells[8] = ImpedancePair(summary.value(SummaryKey::ZLINE_Z), summary.value(SummaryKey::ZLINE_Isc));
    if (sections & LoopImpedance)
        cells[9] = ImpedancePair(summary.value(SummaryKey::ZLOOP_Z), summary.value(SummaryKey::ZLOOP_Isc));
    if (sections & FuseText) {
        const QString &line = summary.value(SummaryKey::Line_TyCuTi_IscLim);
        const QString &loop = summary.value(SummaryKey::Loop_TyCuTi_IscLim);
        // When line and loop both supply a fuse text, equal texts are shown once and differing
        // ones give way to the conflict text. With only one present that one is used, and with
        // none the cell is empty.
        if (!line.isEmpty() && !loop.isEmpty())
            cells[7] = line == loop ? line : LangText(QStringLiteral("Conflict_10"));
        else
            cells[7] = line.isEmpty() ? loop : line;
        // Tested on the chosen text, and only at its start, so whatever follows the filler is
        // dropped with it.
        if (cells[7].startsWith(Filler))
            cells[7].clear();
    }
    if (sections & Rcd)
        fillRcdCells(row, summary);
}

void ProtocolDataBuilder::fillRcdCells(TBlock_MPE_FR_PrVal &row, const WorstValueCollector &summary)
{
    auto &cells = row.Cells;
    // Cell 11 is not written here because rowFor has put the RCD's name there.
    cells[12] = summary.value(SummaryKey::RCD_Typ);
    cells[15] = summary.value(SummaryKey::RCD_I);
    cells[16] = summary.value(SummaryKey::RCD_t_X1);
    cells[17] = summary.value(SummaryKey::RCD_t_X5);
    cells[10] = summary.value(SummaryKey::RCD_Uc);
    cells[14] = summary.value(SummaryKey::RCD_Idn);
}

void ProtocolDataBuilder::fillLightningRodRow(TLightnRod_PrVal &row, const StructTreeItem *rowItem, unsigned sections)
{
    if (!(sections & (Insulation | Continuity | Earth)))
        return;
    const WorstValueCollector summary = summaryOf(rowItem);
    auto &cells = row.Cells;
    if (sections & Insulation) {
        // A rod row has one insulation cell where a fuse row has two, so all three resistances are
        // reduced to the lowest.
        const QString lineAndNeutral = SelectWorstValue(summary.value(SummaryKey::ISO_Rln),
                                                        summary.value(SummaryKey::ISO_Rnpe), WorstMode::Min);
        cells[3] = SelectWorstValue(summary.value(SummaryKey::ISO_Rlpe), lineAndNeutral, WorstMode::Min);
    }
    if (sections & Continuity)
        cells[2] = WorstContinuity(summary);
    if (sections & Earth) {
        cells[6] = summary.value(SummaryKey::ERTH_Loop);
        cells[7] = summary.value(SummaryKey::ERTH);
    }
}

void BuildProtocolData(const StructureDocument &document, StructTreeItem *item, StructTreeItem *changedConnection,
                       int number, const QString &mode, const QString &code)
{
    ProtocolDataBuilder builder(document);
    // Any mode text other than exactly "Create" means an update. The builder lives for this one
    // call, so the setting and the date are read afresh each time.
    builder.build(item, changedConnection, number,
                  mode == QLatin1String("Create") ? BuildMode::Create : BuildMode::Update, code);
}
