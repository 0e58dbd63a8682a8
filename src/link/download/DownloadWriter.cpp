/*
 * Writes downloaded nodes as text lines of a document. WriteHead puts down the empty sections, and
 * WriteNodes writes one block per node: its ids, a body and a numbered end line. A structure node
 * gets a name and item type taken from the node itself, its level numbers or its address, while a
 * result node gets its result texts and record lines. The settings choose between a short and a
 * full form of both bodies. Nothing is remembered between calls, so the caller passes the same
 * settings for the whole list.
 */
#include "link/download/DownloadWriter.h"

#include "common/LangText.h"
#include "link/download/AddressFields.h"
#include "link/download/DownloadFile.h"
#include "link/download/DownloadLayout.h"

#include <array>
#include <optional>
#include <string_view>

namespace DownloadWriter {

namespace {

// A name and type line pair.
struct NamedType
{
    QString name;
    int type;
};

// A row of the fallback names of structure nodes: the node's level and key
// (its instrument type), the name (a language text key, or with a leading
// "=" a text as it stands), what stands between name and number, the number
// (the node's number at its level, less `subtract`, at least 0; none without
// `withNumber`) and the item type.
struct FallbackRow
{
    int level;
    int key;
    const char *nameKey;
    const char *between;
    bool withNumber;
    int subtract;
    int type;
    // Such a row is passed over unless the download has four levels, so keys 23 and 24 give no
    // name with three.
    bool fourLevelsOnly;
};

// The count must follow the rows: with too few rows the rest would be filled with zeros and null
// names.
constexpr std::array<FallbackRow, 22> FallbackRows = {{
    {1, 1, "labObject_15", "", true, 0, 1, false},
    {1, 2, "labObject_15", "", true, 0, 30, false},
    {1, 16, "labObject_15", " ", true, 0, 1, false},
    {2, 3, "labBlock_15", "", true, 0, 2, false},
    {2, 4, "labDistBoard_15", "", true, 0, 31, false},
    {2, 17, "labLocation_15", "1  ", true, 0, 12, false},
    {2, 19, "labInverter_15", "", true, 0, 15, false},
    {2, 23, "=DUT", "", true, 0, 2, true},
    {3, 5, "labFuse_15", "", true, 0, 5, false},
    {3, 6, "labCicuit_15", "", true, 8, 33, false},
    {3, 7, "labEarthElectr_15", "", false, 0, 42, false},
    {3, 8, "labEarthCond_15", "", false, 0, 34, false},
    {3, 9, "labWaterServ_15", "", false, 0, 36, false},
    {3, 10, "labOilServ_15", "", false, 0, 37, false},
    {3, 11, "labLightProt_15", "", false, 0, 38, false},
    {3, 12, "labGasServ_15", "", false, 0, 39, false},
    {3, 13, "labStructSteel_15", "", false, 0, 40, false},
    {3, 14, "labOtherServ_15", "", false, 0, 41, false},
    {3, 18, "labLocation_15", "2  ", true, 0, 13, false},
    {3, 20, "labPanel_15", "", true, 0, 16, false},
    {3, 21, "labString_15", "", true, 0, 17, false},
    {3, 24, "=LINE", "", true, 0, 5, true},
}};

QString NameText(const char *nameKey)
{
    return nameKey[0] == '=' ? QString::fromLatin1(nameKey + 1) : LangText(QLatin1String(nameKey));
}

// Name and number: the language text followed directly by the number.
QString Numbered(const char *nameKey, int number)
{
    return NameText(nameKey) + QString::number(number);
}

// The first fitting row decides. An empty result leaves the node's block without "Name" and "Type"
// lines.
std::optional<NamedType> Fallback(const TItem_PELOV &node, int level, int key, int levels)
{
    for (const FallbackRow &row : FallbackRows) {
        if (row.level != level || row.key != key || (row.fourLevelsOnly && levels != 4))
            continue;
        QString name = NameText(row.nameKey) + QLatin1String(row.between);
        // For the row that subtracts 8, level number 10 gives 2, and 8 or less gives 0 instead of
        // a negative number.
        if (row.withNumber)
            name += QString::number(std::max(0, node.levelNo(level) - row.subtract));
        return NamedType{name, row.type};
    }
    return std::nullopt;
}

// Both parts are needed: a name with the type -1 does not count, and the node goes on to the
// generated names.
bool IsNamed(const TItem_PELOV &node)
{
    return !node.ItemName.isEmpty() && node.ItemType != -1;
}

std::optional<NamedType> Named(const TItem_PELOV &node)
{
    return NamedType{node.ItemName, node.ItemType};
}

// A level-4 node of a four-level download.
std::optional<NamedType> LevelFourNode(const TItem_PELOV &node, const Settings &settings)
{
    // Tested before the node's own name, so type 20 is always written as a numbered panel of type
    // 16.
    if (node.ItemType == 20)
        return NamedType{Numbered("labPanel_15", node.LevelNo4), 16};
    if (IsNamed(node))
        return Named(node);
    if (settings.variantName == QLatin1String("WELDONIAN")) {
        // Two neighbouring numbers share one connection: 1 and 2 give 1, 3 and 4 give 2, by
        // whole-number division.
        const int pair = (node.LevelNo4 + 1) / 2;
        if (node.ItemType == 22)
            return NamedType{Numbered("labConnection_15", pair), 14};
        if (node.ItemType == 33)
            return NamedType{Numbered("labFixConnection_15", pair), 14};
        // For this variant the other item types stay without a name.
        return std::nullopt;
    }
    if (node.ItemType == 22)
        return NamedType{Numbered("labConnection_15", node.LevelNo4), 14};
    return std::nullopt;
}

std::optional<NamedType> FullStructureNode(const TItem_PELOV &node, const Settings &settings)
{
    if (settings.levels != 3 && settings.levels != 4)
        return std::nullopt;
    // This stands before the test for an own name, so with three levels a node that has numbers at
    // both level 3 and level 4 gets no name even if it carries one.
    if (settings.levels == 3 && node.LevelNo3 != 0 && node.LevelNo4 != 0)
        return std::nullopt;
    const int level = DownloadLayout::NodeLevel(node, settings.levels);
    if (level == 4)
        return LevelFourNode(node, settings);
    if (IsNamed(node))
        return Named(node);
    // With four levels the node's own item type serves as the key of the fallback rows, even
    // though the node counts as unnamed here.
    if (settings.levels == 4)
        return Fallback(node, level, node.ItemType, settings.levels);
    // Three levels: keyed by the instrument type of the node's level in its address.
    const std::optional<int> key = FixedColumnType(node.AddressLine, level);
    return key ? Fallback(node, level, *key, settings.levels) : std::nullopt;
}

// The level numbers are tested from the top, and the first lower level that is 0 decides; the
// node's own name is not used. With numbers 2, 3, 0 the node becomes block 3 of type 2, or light
// rod 3 of type 3 for family "53". A node with numbers at both level 3 and level 4 gets no name.
std::optional<NamedType> ShortStructureNode(const TItem_PELOV &node, const Settings &settings)
{
    const bool rodInstrument = settings.familyCode == QLatin1String("53");
    if (node.LevelNo2 == 0 && node.LevelNo3 == 0)
        return NamedType{Numbered("labObject_15", node.LevelNo1), 1};
    if (node.LevelNo3 == 0)
        return rodInstrument ? NamedType{Numbered("labLightRod_15", node.LevelNo2), 3}
                             : NamedType{Numbered("labBlock_15", node.LevelNo2), 2};
    if (node.LevelNo4 == 0)
        return rodInstrument ? NamedType{Numbered("labElectrode_15", node.LevelNo3), 7}
                             : NamedType{Numbered("labFuse_15", node.LevelNo3), 5};
    return std::nullopt;
}

// The two lines are written together or not at all.
void WriteNamedType(DownloadFile &file, const std::optional<NamedType> &named)
{
    if (!named)
        return;
    file.writeLine(QLatin1String("Name: ") + named->name);
    file.writeLine(QLatin1String("Type: ") + QString::number(named->type));
}

// A recorded curve that follows the insulation and step-voltage results is
// split off the first line after the given count of ";".
struct GraphSplit
{
    const char *head;
    int semicolons;
};

// The ";" after the leading "F" counts too. A line "F;202;2..." is cut after its 16th ";" in all,
// and the rest becomes the graph with "202;" put in front again.
constexpr std::array<GraphSplit, 3> GraphSplits = {{{"202;2", 16}, {"204;2", 22}, {"206;2", 28}}};

void WriteFullResultNode(DownloadFile &file, const TItem_PELOV &node)
{
    // Works on a copy, because the first line may be shortened below and the node has to keep its
    // full record.
    QStringList lines = node.RecordLines;
    QString graph;
    int type = 23;
    if (!lines.isEmpty()) {
        QString &first = lines.first();
        // Skips the leading "F;" so that the comparisons start at the function code.
        const QStringView code = QStringView(first).mid(2);
        if (code.startsWith(QLatin1String("66;5")))
            type = 24;
        for (const GraphSplit &split : GraphSplits) {
            if (!code.startsWith(QLatin1String(split.head)))
                continue;
            // The type is set before the separators are counted, so it stays 24 when the line is
            // too short to hold a graph.
            type = 24;
            qsizetype at = -1;
            for (int n = 0; n < split.semicolons; ++n) {
                at = first.indexOf(QLatin1Char(';'), at + 1);
                // With fewer separators than asked for, `at` stays negative and the line is kept
                // whole.
                if (at < 0)
                    break;
            }
            if (at >= 0) {
                // The graph has to be copied out before the line is cut. The part that stays ends
                // with its last ";".
                graph = QLatin1String(split.head).left(4) + first.mid(at + 1);
                first.truncate(at + 1);
            }
        }
    }
    file.writeLine(QLatin1String("Name: ") + node.ItemName);
    file.writeLine(QLatin1String("Type: ") + QString::number(type));
    if (node.ProtVer > 1)
        file.writeLine(QLatin1String("ProtVer: ") + QString::number(node.ProtVer));
    // This line is written even when the result text is empty; the automatic text follows under
    // the same tag only when there is one.
    file.writeLine(QLatin1String("ResText: ") + node.ResLine);
    if (!node.AutoLine.isEmpty())
        file.writeLine(QLatin1String("ResText: ") + node.AutoLine);
    for (const QString &line : std::as_const(lines))
        file.writeLine(QLatin1String("FP_String: ") + line);
    if (!graph.isEmpty())
        file.writeLine(QLatin1String("GraphString: ") + graph);
}

// The short form always has type 23. It splits off no graph and writes neither the protocol
// version nor the automatic text.
void WriteShortResultNode(DownloadFile &file, const TItem_PELOV &node)
{
    file.writeLine(QLatin1String("Name: ") + node.ItemName);
    file.writeLine(QStringLiteral("Type: 23"));
    file.writeLine(QLatin1String("ResText: ") + node.ResLine);
    for (const QString &line : node.RecordLines)
        file.writeLine(QLatin1String("FP_String: ") + line);
}

}

void WriteHead(DownloadFile &file, bool withStructureItems, HeadForm form)
{
    const bool oldest = form == HeadForm::Oldest;
    // The oldest form starts with an empty line where the other form has its version line followed
    // by an empty one.
    file.writeLine(oldest ? QString() : QStringLiteral("Version: 3"));
    if (!oldest)
        file.writeLine(QString());
    for (const char *section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%",
                                "$ReportComments%"}) {
        // The break also drops the sections listed after this one, so the order of the list
        // matters. The string_view compares the characters; two plain pointers would compare
        // addresses.
        if (oldest && section == std::string_view("$EndTableData%"))
            break;
        file.writeLine(QLatin1String(section));
        file.writeLine(QStringLiteral("------"));
        file.writeLine(QString());
    }
    if (withStructureItems)
        file.writeLine(QStringLiteral("$StructureItems%"));
}

bool UsesShortWriter(const QString &modelId)
{
    // Built on the first call and kept; an id must match exactly, so "VQ2735" is not covered.
    static const QStringList models = {
        QStringLiteral("VQ2731H"), QStringLiteral("VQ2731"), QStringLiteral("VQ2732"),
        QStringLiteral("VQ2733"),  QStringLiteral("KE3040"), QStringLiteral("KE3045"),
        QStringLiteral("NK5140"),  QStringLiteral("NK5340"), QStringLiteral("NK5440")};
    return models.contains(modelId);
}

void WriteNodes(DownloadFile &file, const QList<TItem_PELOV> &nodes, const Settings &settings)
{
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const TItem_PELOV &node = nodes.at(i);
        file.writeLine(QLatin1String("ID: ") + QString::number(node.ID));
        file.writeLine(QLatin1String("PID: ") + QString::number(node.PID));
        file.writeLine(QLatin1String("BID: ") + QString::number(node.BID));
        if (!node.IsStructure && settings.shortWriter) {
            WriteShortResultNode(file, node);
        } else if (!node.IsStructure) {
            WriteFullResultNode(file, node);
        } else {
            // A structure node without a name still keeps its ids and its end line, so the block
            // count equals the node count.
            WriteNamedType(file, settings.shortWriter ? ShortStructureNode(node, settings)
                                                      : FullStructureNode(node, settings));
        }
        // The number is the place in the list, not the node's ID.
        file.writeLine(QLatin1String("----------") + QString::number(i + 1));
        // Runs once the block is complete. The function is tested first because calling an empty
        // std::function throws. It must not change `nodes`, which the loop is still walking by
        // index.
        if (!node.IsStructure && !settings.shortWriter && settings.afterResultNode)
            settings.afterResultNode();
    }
}

}
