/*
 * Lays the names and types an instrument stores onto the nodes whose level numbers match, adding a
 * node where none does. Control runs from apply, which asks for the record count and fetches
 * records 1 to count, to readRecord, which tells two line layouts apart by their first two
 * characters and checks the line before a node is touched. The four-level layout inherits numbers
 * from m_running, so records must be taken in ascending order and apply resets that state before
 * the first one.
 */
#include "link/download/InstrumentNames.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "link/CheckedLine.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/TextQueries.h"
#include "link/download/AddressFields.h"
#include "link/download/DownloadMessages.h"
#include "link/download/StructureTypeMap.h"

namespace {

// The first reading is not counted, so a record can fail six times in one way, five of them
// repeats, before it is skipped.
constexpr int RepeatsPerRecord = 5;
constexpr int TriesWithoutReply = 3;
constexpr int AfterNamesPauseMs = 200;

// The node with these numbers (first `levels` levels), appended when there is none.
TItem_PELOV &NodeWithNumbers(QList<TItem_PELOV> &nodes, const TItem_PELOV &numbers, int levels)
{
    for (TItem_PELOV &node : nodes) {
        if (node.sameNumbers(numbers, levels))
            return node;
    }
    TItem_PELOV node;
    for (int k = 1; k <= 4; ++k)
        node.levelNo(k) = k <= levels ? numbers.levelNo(k) : 0;
    node.IsStructure = true;
    node.PID = node.BID = 0;
    // Appending may move the list's storage, so a reference returned earlier must not be used
    // after a further call.
    nodes.append(node);
    return nodes.last();
}

}

InstrumentNames::InstrumentNames(InstrumentLink &link)
    : m_link(link)
{
}

bool InstrumentNames::ModelKeepsNames(const QString &modelId)
{
    static const QStringList models = {
        QStringLiteral("VQ2735"),   QStringLiteral("VQ2718"),    QStringLiteral("VQ2719"),
        QStringLiteral("VQ2720"),   QStringLiteral("VQ2712BT"),  QStringLiteral("VQ2712HBT"),
        QStringLiteral("VQ2712HSE"), QStringLiteral("VQ2710SE"), QStringLiteral("ZD481100934"),
        QStringLiteral("VQ2710BSE"), QStringLiteral("FJ7300"),   QStringLiteral("KE3080"),
        QStringLiteral("GT320"),    QStringLiteral("NK5675"),    QStringLiteral("NK5680")};
    return models.contains(modelId);
}

void InstrumentNames::applyFixedLine(const QString &line, QList<TItem_PELOV> &nodes)
{
    const std::optional<FixedNameLine> name = ReadFixedNameLine(line);
    if (!name)
        return;
    TItem_PELOV numbers;
    numbers.LevelNo1 = name->numbers[0];
    numbers.LevelNo2 = name->numbers[1];
    numbers.LevelNo3 = name->numbers[2];
    TItem_PELOV &node = NodeWithNumbers(nodes, numbers, 3);
    node.ItemName = name->name;
    node.ItemType = InstrTypeToItemType(name->instrType).toInt();
}

void InstrumentNames::applyFourLevelLine(const QString &line, QList<TItem_PELOV> &nodes)
{
    const QStringList fields = FieldsBeforeMark(line);
    if (fields.size() <= 2)
        return;
    // Numbers and type keep the values of the line before from the first field that is no number on.
    int type = m_running.ItemType;
    // Fields 2 to 5 fill levels 1 to 4 and field 6 the type. If field 4 is no number, levels 1 and
    // 2 are new while levels 3 and 4 and the type stay as they were.
    for (int f = 2; f <= 6 && f < fields.size(); ++f) {
        const std::optional<int> value = NumberField(fields.at(f));
        if (!value)
            break;
        if (f <= 5)
            m_running.levelNo(f - 1) = *value;
        else
            type = *value;
    }
    m_running.ItemType = type;
    TItem_PELOV &node = NodeWithNumbers(nodes, m_running, 4);
    node.ItemName = fields.size() > 7 ? fields.at(7) : QString();
    node.ItemType = InstrTypeToItemType(type).toInt();
}

InstrumentNames::Reply InstrumentNames::readRecord(int k, QList<TItem_PELOV> &nodes)
{
    QString line;
    if (!TextQueries(m_link).ReadStructRecord(k, line))
        return Reply::NoReply;
    const bool fixed = line.startsWith(QLatin1String("S;"));
    if (!fixed && !line.startsWith(QLatin1String("S2")))
        return Reply::BadLine;
    if (!CheckedLineIsGood(line))
        return Reply::CrcFault;
    // applyFixedLine drops such a line without a word, so testing it here is what makes apply read
    // the record again.
    if (fixed && !ReadFixedNameLine(line))
        return Reply::BadLine;  // a number column that does not convert
    if (fixed)
        applyFixedLine(line, nodes);
    else
        applyFourLevelLine(line, nodes);
    return Reply::Good;
}

bool InstrumentNames::apply(QList<TItem_PELOV> &nodes, bool cancelReported)
{
    LinkHost &host = m_link.host();
    int count = 0;
    if (!TextQueries(m_link).ReadStructRecordCount(count)) {
        WarnDownloadNotComplete();
        return true;
    }
    if (count <= 0)
        return true;
    host.setGauge(0);
    host.setGaugeVisible(true);
    m_running = TItem_PELOV();
    m_running.ItemType = 0;
    bool result = true;
    int badLines = 0;
    int crcFaults = 0;
    int silent = 0;
    int k = 1;
    while (k <= count) {
        const Reply reply = readRecord(k, nodes);
        if (reply == Reply::NoReply) {
            // The silent count runs on across faulty replies to the same record; the third silence
            // ends the whole loop, not just this record.
            if (++silent < TriesWithoutReply)
                continue;
            result = false;
            break;
        }
        int *counter = reply == Reply::BadLine ? &badLines : reply == Reply::CrcFault ? &crcFaults : nullptr;
        if (counter && ++*counter <= RepeatsPerRecord)
            continue;  // the same name record again
        // A record that used up its repeats arrives here too, so it is passed over without
        // changing the result.
        host.setGauge(int(RoundHalfEven(100.0 / count * k)));
        host.processMessages();
        if (host.cancelRequested()) {
            // The record just read is already applied, and the result stays true because false is
            // kept for missing replies.
            m_link.writeText(QByteArrayLiteral("-\r"));
            host.processMessages();
            if (!cancelReported)
                WarnDownloadNotComplete();
            break;
        }
        badLines = crcFaults = silent = 0;
        ++k;
    }
    m_link.pause(AfterNamesPauseMs);
    return result;
}
