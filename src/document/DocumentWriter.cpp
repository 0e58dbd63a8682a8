/*
 * Turns a document into the bytes of its file and, as a separate step, gives the items the numbers
 * used there. write() gathers the whole text in one TextOut: version and code page, header
 * sections, comments, then the items in tree order, and encodes it at the end. The numbers are
 * settled before the first item is written, since items refer to their parent and previous sibling
 * by them. The items keep their old IDs until applyNewIds() gets the same Output, whose item
 * pointers must still be valid then.
 */
#include "document/DocumentWriter.h"

#include "common/CrSeparatedLines.h"
#include "document/CommentLines.h"
#include "document/DocumentSections.h"
#include "document/DocumentServices.h"
#include "document/ItemSettingsRules.h"
#include "document/ReportValueList.h"
#include "document/StructureDocument.h"
#include "platform/CodePage.h"

#include <QBuffer>
#include <QImageWriter>

#include <optional>

namespace {

// Gathers the text in memory. The line end is added here as CR LF on any platform, so callers pass
// their text without one.
class TextOut
{
public:
    void line(const QString &text = QString())
    {
        m_text += text;
        m_text += QLatin1String("\r\n");
    }
    void keyLine(const char *key, const QString &value) { line(QLatin1String(key) + value); }
    // A section: header, its lines, the end line and one empty line.
    template <typename Body>
    void section(const char *header, Body body)
    {
        line(QLatin1String(header));
        body();
        line(DocumentSections::SectionEnd);
        line();
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Joins the entries 1 to last; entry 0 is left out. With last = 6 it reads edits[1] to edits[6],
// so the array needs at least last + 1 elements.
template <std::size_t N>
QString EditList(const std::array<TMyEdit, N> &edits, int last)
{
    QStringList values;
    for (int k = 1; k <= last; ++k)
        values.append(edits[k].Text);
    return ReportValueList::join(values);
}

// Counts from 1 like EditList; any value other than 0 is stored as "1".
template <std::size_t N>
QString CheckList(const std::array<std::uint8_t, N> &checks, int last)
{
    QStringList values;
    for (int k = 1; k <= last; ++k)
        values.append(checks[k] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return ReportValueList::join(values);
}

// The cells go out in the order of StoredBlockCellOrder, not by index, so reading them back needs
// the same table. A row kind without a name adds nothing, which leaves the list one value shorter.
QString BlockRowText(const TBlock_MPE_FR_PrVal &row)
{
    QStringList values;
    for (int cell : ReportValueList::StoredBlockCellOrder)
        values.append(row.Cells[cell]);
    values.append(QString::number(row.ItemIndex));
    const QString kind = ReportValueList::nameOfRowKind(row.RowKind);
    if (!kind.isEmpty())
        values.append(kind);
    return ReportValueList::join(values);
}

// Here the cells are stored in index order, and trLigRod is the one row kind that is written.
QString LightnRodRowText(const TLightnRod_PrVal &row)
{
    QStringList values(row.Cells.begin(), row.Cells.end());
    values.append(QString::number(row.ItemIndex));
    if (row.RowKind == trLigRod)
        values.append(QStringLiteral("trLigRod"));
    return ReportValueList::join(values);
}

// Stores the picture as a BMP in upper-case hex digits, 64 bytes to a line. A BMP of 150 bytes
// gives lines of 128, 128 and 44 digits between the two marker lines.
void WritePicture(TextOut &out, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    out.line(QStringLiteral("Picture:"));
    for (qsizetype at = 0; at < bytes.size(); at += 64)
        out.line(QString::fromLatin1(bytes.mid(at, 64).toHex().toUpper()));
    out.line(QStringLiteral("PictureEnd"));
}

// The function codes whose date rows the file does not keep.
bool DropsDateRows(const QString &code)
{
    bool ok = false;
    // A code that is not a number, an empty one included, counts as one whose date rows are
    // dropped.
    const int number = code.toInt(&ok);
    return !ok || number == 201 || number == 202 || number == 204 || number == 206 || number == 207;
}

// The mark-up rows that the file keeps for an item.
QStringList StoredResTextRows(StructureDocument &document, TStructItemData &item)
{
    QStringList rows;
    // Without result lines there is no function code to judge by, so all rows that begin with "X"
    // stay, date rows included.
    if (item.FP_String.isEmpty()) {
        for (const QString &row : std::as_const(item.ResText)) {
            if (row.startsWith(QLatin1Char('X')))
                rows.append(row);
        }
        return rows;
    }
    // Stays unset until the first date row turns up. The item is thus decoded at most once, from
    // its first result line, and not at all if it has no date row. The decoding writes to the
    // document's ResultsContext.
    std::optional<bool> keepDateRows;
    for (const QString &row : std::as_const(item.ResText)) {
        if (row.startsWith(QLatin1String("X#PD"))) {
            if (!keepDateRows)
                keepDateRows = !DropsDateRows(DecodeStoredLine(document, item.FP_String.first(), item.ProtVer, item));
            if (*keepDateRows)
                rows.append(row);
        } else if (row.startsWith(QLatin1String("X#PN")) || row.startsWith(QLatin1Char('D'))
                   || row.startsWith(QLatin1Char('A'))) {
            rows.append(row);
        }
    }
    return rows;
}

void WriteReportLines(TextOut &out, const TStructItemData &item)
{
    const TProtocolData &report = *item.ProtocolData;
    // Types not listed here have no lines of their own but still reach the ShowIndex part below.
    switch (item.Type) {
    case itObject:
        out.keyLine("O_Edits: ", EditList(report.ObjectData.O_Edits, 14));
        break;
    case itBlock:
    case itMPE:
        out.keyLine("B_Edits: ", EditList(report.BlockData.B_Edits, 6));
        out.keyLine("B_Checks: ", CheckList(report.BlockData.B_Checks, 29));
        for (const auto &row : report.BlockData.ProArrVals)
            out.keyLine("ProArrVals: ", BlockRowText(row));
        break;
    case itLightRod:
        out.keyLine("S_Edits: ", EditList(report.LightnRodData.S_Edits, 20));
        out.keyLine("T_Edits: ", EditList(report.LightnRodData.T_Edits, 1));
        out.keyLine("S_Checks: ", CheckList(report.LightnRodData.S_Checks, 24));
        if (report.LightnRodData.Picture)
            WritePicture(out, *report.LightnRodData.Picture);
        for (const auto &row : report.LightnRodData.ProArrVals)
            out.keyLine("ProArrVals: ", LightnRodRowText(row));
        break;
    case itFuse:
    case itRCD:
        for (const auto &row : report.BlockData.ProArrVals)
            out.keyLine("ProArrVals: ", BlockRowText(row));
        break;
    default:
        break;
    }
    // An index of 0 leaves out all three lines, so Created and Used are stored only together with
    // ShowIndex.
    if (item.ShowIndex != 0) {
        auto flag = [](std::uint8_t value) { return value ? QStringLiteral("True") : QStringLiteral("False"); };
        out.keyLine("ShowIndex: ", QString::number(item.ShowIndex));
        out.keyLine("Created: ", flag(report.Created));
        out.keyLine("Used: ", flag(report.Used));
    }
}

// A header text on its numbered line. The identity texts are the instrument's own
// bytes, so no byte of them may end or split the line. A text of several lines keeps
// them separated by CR alone, which the reader takes as part of the line, also at
// the text's very end (it drops only the CR of the line's own CR LF).
QString NumberedLineText(const DocumentSections::NumberedLine &line)
{
    switch (line.breaks) {
    case DocumentSections::LineBreaks::CrSeparated:
        return CrSeparatedLines(*line.text);
    case DocumentSections::LineBreaks::Blanks:
        break;
    }
    return ItemSettings::OneLineText(*line.text);
}

// Takes the number behind the last hyphen: "windows-1250" gives 1250. A name that does not end in
// such a number gives 1252.
int CodePageNumber(const QString &name)
{
    bool ok = false;
    const int number = name.section(QLatin1Char('-'), -1).toInt(&ok);
    return ok ? number : 1252;
}

}

DocumentWriter::Output DocumentWriter::write(StructureDocument &document)
{
    Output output;
    TextOut out;
    out.line(QStringLiteral("Version: 3"));
    out.line(QStringLiteral("CodePage: %1").arg(CodePageNumber(document.CodePageName)));
    for (int i = 0; i < 4; ++i)
        out.line();

    // Empty fields are skipped but keep their number: if only the first and third are filled, the
    // lines are "1: " and "3: ". The position in the field array therefore fixes the number, and
    // reordering the array would change the file format.
    auto numberedLines = [&out](const auto &fields) {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (!fields[k].text->isEmpty())
                out.line(QStringLiteral("%1: ").arg(k + 1) + NumberedLineText(fields[k]));
        }
    };
    out.section("$InstrumentData%", [&] { numberedLines(DocumentSections::instrumentLines(document.InstrumentData)); });
    out.section("$HeaderOperator%", [&] { numberedLines(DocumentSections::operatorLines(document.OperatorData)); });
    out.section("$HeaderInstrData%", [&] { numberedLines(DocumentSections::summaryLines(document.InstrumentData)); });
    out.section("$EndTableData%", [] {});
    out.section("$ReportComments%", [&] {
        for (const QString &line : CommentLines::fileLines(document.ProtData.CommentPages[0], document.CodePageName))
            out.line(line);
    });
    // Written without section(), because the items have no common end line; each item closes with
    // a line of its own.
    out.line(QStringLiteral("$StructureItems%"));

    QList<StructTreeItem *> items = document.tlTreeList.itemsInTreeOrder();
    // Without the root, the numbering starts at 1 with the first item below it, and the root has
    // no entry in newIds.
    if (!items.isEmpty())
        items.removeFirst();  // the root item
    output.itemsInOrder = items;
    QHash<const StructTreeItem *, int> newIds;
    for (qsizetype i = 0; i < items.size(); ++i)
        newIds.insert(items[i], int(i + 1));
    // Gives -1 for no item and for the root. If the root holds A and B, numbered 1 and 4, A gets
    // PID -1 and BID -1, and B gets PID -1 and BID 1.
    auto newIdOf = [&newIds](const StructTreeItem *item) { return item ? newIds.value(item, -1) : -1; };

    for (StructTreeItem *treeItem : std::as_const(items)) {
        TStructItemData &item = treeItem->itemData();
        const int newId = newIds.value(treeItem);
        StructTreeItem *parent = treeItem->parentItem();
        const QTreeWidgetItem *container = parent ? static_cast<QTreeWidgetItem *>(parent) : nullptr;
        const int index = container ? container->indexOfChild(treeItem) : 0;
        const StructTreeItem *previous = index > 0 ? parent->childItem(index - 1) : nullptr;

        out.keyLine("ID: ", QString::number(newId));
        out.keyLine("PID: ", QString::number(newIdOf(parent)));
        out.keyLine("BID: ", QString::number(newIdOf(previous)));
        out.keyLine("Name: ", ItemSettings::OneLineText(item.Name));  // one line, whatever it holds
        out.keyLine("Type: ", QString::number(item.Type));
        // No line is written for version 1 or lower, so a missing line stands for that.
        if (item.ProtVer > 1)
            out.keyLine("ProtVer: ", QString::number(item.ProtVer));
        for (const QString &row : StoredResTextRows(document, item))
            out.keyLine("ResText: ", row);
        if (IsMeasurementType(item.Type)) {
            // Result lines that do not begin with "F" are not stored; the decoding ignores such
            // lines as well.
            for (const QString &line : std::as_const(item.FP_String)) {
                if (line.startsWith(QLatin1Char('F')))
                    out.keyLine("FP_String: ", line);
            }
        }
        // ProtocolData is read for items of every type, so it must be set even where no report
        // exists.
        if (item.ProtocolData->Created != 0)
            WriteReportLines(out, item);
        // The number makes this line differ from SectionEnd: item 7 ends with ten hyphens and a 7.
        out.line(QStringLiteral("----------%1").arg(newId));
    }
    // The same CodePageName gave the number in the "CodePage: " line, so the two must not come
    // from different sources.
    output.bytes = CodePage::encode(out.text(), document.CodePageName);
    return output;
}

void DocumentWriter::applyNewIds(const Output &output)
{
    // Repeats the numbering of newIds in write(): index 0 becomes ID 1. If one of the two changes,
    // the IDs in memory no longer match those in the file.
    for (qsizetype i = 0; i < output.itemsInOrder.size(); ++i)
        output.itemsInOrder[i]->itemData().ID = int(i + 1);
}
