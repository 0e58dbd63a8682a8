/*
 * Adds one new item to a document's structure tree. The type and the panel's values first go into
 * the document's item buffer, and a copy of that buffer, with a numbered name, becomes the new
 * child; on an empty tree the buffer itself becomes the root. Only an item that was really added
 * gets an ID, cleared report data and its links, after which the display is refreshed and the
 * document marked as modified. Name numbers are handled as decimal text, so their length is not
 * bound by an integer type.
 */
#include "document/ItemAdding.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemTypeMenu.h"
#include "document/ItemTypes.h"
#include "document/ReportUpkeepRules.h"
#include "document/StructureDocument.h"

#include <algorithm>

namespace {

// The deepest level allowed: a parent at level 9 may still take a child, one at level 10 may not.
constexpr int MaxItemLevel = 10;

// Planned measurements of a new item by its type.
std::array<std::uint8_t, 5> DefaultMeasures(int type)
{
    switch (type) {
    case itFuse: return {255, 0, 0, 0, 0};
    case itRCD: return {0, 3, 0, 0, 0};
    case itElectrode: return {0, 28, 0, 0, 0};
    case itConnEl: return {0, 32, 0, 0, 0};
    case itConnMPE: return {0, 192, 0, 0, 0};
    case itEarth: return {0, 0, 1, 0, 0};
    default: return {0, 0, 0, 0, 0};
    }
}

// The number of a child name's rest as plain decimal digits: a rest of digits of any length
// keeps its value (so the next name never repeats one), other integer texts count as
// themselves, anything else as 0.
QString NameNumber(QStringView rest)
{
    const bool digitsOnly = std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A signed text ends up here: "+7" counts as 7, "-3" is raised to 0, and a text such as "2a"
    // fails to convert and gives 0.
    if (!digitsOnly)
        return QString::number(std::max(0, rest.toInt()));
    // Leading zeros must go because DecimalLess compares lengths first: "007" becomes "7" and
    // "000" becomes "0".
    qsizetype zeros = 0;
    while (zeros < rest.size() && rest[zeros] == u'0')
        ++zeros;
    return zeros == rest.size() ? QStringLiteral("0") : rest.mid(zeros).toString();
}

// Order of two texts of decimal digits without leading zeros.
bool DecimalLess(const QString &a, const QString &b)
{
    // Without leading zeros the longer text is the larger number, so "9" comes before "10"; only
    // equal lengths are compared digit by digit.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Carries from the right: "129" becomes "130". When every digit was 9 the loop runs out and a 1 is
// put in front, so "99" becomes "100".
QString DecimalPlusOne(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QLatin1Char('1') + digits;
}

void ClearCreatedFlags(TStructItemData &data)
{
    // An absent report block reads as not created already.
    if (data.ProtocolData.has_value())
        data.ProtocolData->Created = 0;
    data.ProtocolData_AN.Created = 0;
    data.ProtocolData_NCIC.Created = 0;
    data.ProtocolData_DE.Created = 0;
    if (data.ProtocolData_REBT.has_value())
        data.ProtocolData_REBT->Created = 0;
    data.ProtocolData_SINA.Created = 0;
    data.ProtocolData_HD384.Created = 0;
    data.ProtocolData_KEHE.Created = 0;
    data.ProtocolData_PV.Created = 0;
    data.ProtocolData_RS.Created = 0;
}

}

// The buffer outlives a single addition, so values from the previous item have to be overwritten
// or cleared here. Its name stays the bare type name, which NewChildName then uses as the prefix.
void FillNewItemBuffer(StructureDocument &document, int type, const EditorValues &editor)
{
    TStructItemData &buffer = document.NewItemData;
    buffer.Type = type;
    QString typeName = Host().itemTypeName(type);
    // Types without a name of their own (the second vocabulary) are named by their menu caption.
    if (typeName.isEmpty() && TypeCaptionKey(type))
        typeName = LangText(QLatin1String(TypeCaptionKey(type)));
    // A type with neither a name nor a caption leaves the buffer's previous name in place.
    if (!typeName.isEmpty())
        buffer.Name = typeName;
    const std::pair<QString *, const std::optional<QString> *> settings[] = {
        {&buffer.Phase, &editor.phase},         {&buffer.CrossSect, &editor.crossSect},
        {&buffer.Wiring, &editor.wiring},       {&buffer.Insulation, &editor.insulation},
        {&buffer.CircBreak, &editor.circBreak}, {&buffer.TripTime, &editor.tripTime},
        {&buffer.RcdType, &editor.rcdType},     {&buffer.NomCurr, &editor.nomCurr},
        {&buffer.DiffCurr, &editor.diffCurr},   {&buffer.Comment, &editor.comment}};
    for (const auto &[field, value] : settings) {
        // Clearing comes first, so a disabled control leaves an empty text rather than the
        // previous item's value.
        field->clear();
        // An Object takes over only the comment of the settings panel.
        const bool takesOver = type != itObject || field == &buffer.Comment;
        if (takesOver && value->has_value())
            *field = **value;
    }
    buffer.Number = editor.number ? QString::number(*editor.number) : QStringLiteral("1");
    buffer.Measures = DefaultMeasures(type);
    buffer.TableRow = 0;
}

// Expects the buffer to be filled for the new type. With the prefix "Fuse" and children "Fuse",
// "Fuse2", "Fuse7" and "Fuse box", the bare name is skipped, " box" counts as 0 and the result is
// "Fuse8". Gaps are not reused, and without a parent or matching children the number is 1.
QString NewChildName(const StructureDocument &document, const StructTreeItem *parent)
{
    const QString prefix = document.NewItemData.Name;
    QString highest = QStringLiteral("0");
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        const QString &text = parent->childItem(i)->itemData().Name;
        if (!text.startsWith(prefix) || text.size() == prefix.size())
            continue;
        const QString number = NameNumber(QStringView(text).mid(prefix.size()));
        if (DecimalLess(highest, number))
            highest = number;
    }
    return prefix + DecimalPlusOne(highest);
}

void ResetProtocolData_REBT(StructTreeItem *item)
{
    LazyBlock<TProtocolData_REBT> &block = item->itemData().ProtocolData_REBT;
    if (!block.has_value())
        return;  // nothing was written to it: its texts and checks are empty
    for (QString &text : block->Texts)
        text.clear();
    block->Checks.fill(0);
}

StructTreeItem *AdditionParent(const StructureTree &tree)
{
    StructTreeItem *selected = tree.selected();
    return selected ? selected : tree.root();
}

void EnableAddCommandsFor(const StructureDocument &document)
{
    Host().enableChildItemActions(AdditionParent(document.tlTreeList));
}

StructTreeItem *AddStructureItem(StructureDocument &document, int type, const EditorValues &editor)
{
    FillNewItemBuffer(document, type, editor);
    StructureTree &tree = document.tlTreeList;
    TStructItemData &buffer = document.NewItemData;
    // Each way out below has to close this update with endUpdate.
    tree.beginUpdate();
    StructTreeItem *selected = tree.selected();
    StructTreeItem *root = tree.root();
    StructTreeItem *item = nullptr;

    // On an empty tree the requested type decides neither the type nor the name; the panel values
    // already in the buffer do go into the root.
    if (!root) {
        buffer.Name = LangText(QStringLiteral("AllItems_15"));
        buffer.Type = itRoot;
        item = tree.addTopLevel(buffer, StructTreeItem::NoImage);
    } else if (type == itObject || type == itObject_AN) {
        // The number goes into a copy, so the buffer keeps the plain prefix. Objects go under the
        // root whatever is selected.
        TStructItemData data = buffer;
        data.Name = NewChildName(document, root);
        item = tree.addChild(root, data, ItemTypeImageIndex(type));
        if (!selected)
            tree.setSelected(root);
    } else {
        StructTreeItem *parent = AdditionParent(tree);
        TStructItemData data = buffer;
        data.Name = NewChildName(document, parent);
        // Checked before anything is added: a refusal uses up no ID and leaves the modified mark
        // alone, though the buffer has already been refilled.
        if (parent->level() + 1 > MaxItemLevel) {
            tree.endUpdate();
            UserMessages::information(LangText(QStringLiteral("msgMaxLevel_35")));
            return nullptr;
        }
        item = tree.addChild(parent, data, ItemTypeImageIndex(type));
    }

    if (document.HasAttachments)
        item->setSecondImageIndex(StructTreeItem::NoAttachmentImage);
    // Storing the result back in the document lets the next addition continue from this ID.
    document.NextItemID = Attachments::nextFreeId(document.NextItemID, Attachments::idsWithFiles(document));
    item->itemData().ID = document.NextItemID;
    // The parent is opened so that the new item can be seen; the root is left as it is.
    if (item->parentItem() && item->parentItem() != root)
        item->parentItem()->setExpanded(true);
    tree.endUpdate();

    TStructItemData &data = item->itemData();
    // -1 marks the top-level item, and items below it start at 0.
    data.ShowIndex = item->level() == 0 ? -1 : 0;
    // These resets work on the item's own record, so they must follow its creation; the buffer is
    // not touched.
    Services().reports->resetProtocolData(item);
    ResetProtocolData_REBT(item);
    ClearCreatedFlags(data);
    LinkNewItem(document, item);

    // Refreshed last, once the record has its ID, its cleared report data and its links.
    Services().presentation->refreshResults(document);
    Host().updateActionStates();
    document.Modified = true;
    return item;
}
