/*
 * Turns a high-voltage tester's binary record into an "F" line and a measurement name.
 * SplitGraphText cuts a recorded curve off the block and has to run before DecodeHvRecord, which
 * reads quantities up to the end of what it is given. The function number picks the code, the name
 * and the field count; each quantity then goes to the field that its letter and index select, with
 * its unit shortened to suit the code. An unknown function ends the decoding with a message, while
 * a refused quantity is reported and the loop goes on.
 */
#include "link/download/HvRecordDecoder.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/download/BinaryRecordFields.h"

#include <QStringList>

#include <optional>

using namespace BinaryRecordFields;

namespace HvRecordDecoder {

namespace {

struct HvFunction
{
    int code;
    const char *nameKey;
    // Equals the position of the code's 'D' quantity, its last field, so the line can be laid out
    // in full before quantities are read.
    int fieldCount;
};

// Numbers 2 and 3 share a code, as do 4 and 5, so the finished line no longer tells them apart.
std::optional<HvFunction> HvFunctionCode(int number)
{
    switch (number) {
    case 1: return HvFunction{201, "Funct_VOLTAGE", 8};
    case 2: case 3: return HvFunction{202, "Funct_INSUL-RES", 14};
    case 4: case 5: return HvFunction{204, "Funct_DIAGN-TEST", 21};
    case 6: return HvFunction{206, "Funct_STEP-VOLT", 27};
    case 7: return HvFunction{207, "Funct_WITH-VOLT", 14};
    default: return std::nullopt;
    }
}

struct PositionPair
{
    int index;
    int position;
};

// 0 can stand for "not found" because the positions in the lists start at 4.
int Lookup(std::initializer_list<PositionPair> pairs, int index)
{
    for (const PositionPair &pair : pairs) {
        if (pair.index == index)
            return pair.position;
    }
    return 0;
}

// Field position of a quantity; 0 when the pair has none.
int HvQuantityPosition(int code, char letter, int index)
{
    switch (code) {
    case 201:
        if (letter == 'D') return 8;
        if (letter == 'T') return 7;
        if (letter == 'R') return Lookup({{0, 4}, {48, 5}, {49, 6}}, index);
        return 0;
    case 202:
        if (letter == 'D') return 14;
        if (letter == 'T') return 13;
        if (letter == 'P') return Lookup({{64, 11}, {66, 12}}, index);
        // Indexes 0 to 6 fill fields 4 to 10 in order.
        if (letter == 'R') return index >= 0 && index <= 6 ? index + 4 : 0;
        return 0;
    case 204:
        if (letter == 'D') return 21;
        if (letter == 'T') return 20;
        if (letter == 'P') return Lookup({{64, 15}, {66, 16}, {67, 17}, {68, 18}, {69, 19}}, index);
        // The last three indexes do not follow the field order: 12 goes to field 14, 13 to 12 and
        // 14 to 13.
        if (letter == 'R')
            return Lookup({{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {7, 9}, {8, 10}, {9, 11}, {12, 14}, {13, 12}, {14, 13}},
                          index);
        return 0;
    case 206:
        if (letter == 'D') return 27;
        if (letter == 'T') return 26;
        if (letter == 'P') return Lookup({{64, 19}, {66, 20}, {70, 21}, {71, 22}, {72, 23}, {73, 24}, {74, 25}}, index);
        if (letter == 'R') {
            if (index >= 0 && index <= 4)
                return index + 4;
            // Indexes 17 to 26 fill fields 9 to 18, right after the five fields of indexes 0 to 4.
            return index >= 17 && index <= 26 ? index - 8 : 0;
        }
        return 0;
    case 207:
        if (letter == 'D') return 14;
        if (letter == 'T') return 13;
        if (letter == 'P') return Lookup({{80, 7}, {81, 8}, {82, 12}, {83, 9}, {84, 10}, {85, 11}}, index);
        if (letter == 'R') return Lookup({{0, 4}, {32, 5}, {33, 6}}, index);
        return 0;
    default:
        return 0;
    }
}

// No value means an unknown unit, which the caller reports; an empty text is a valid unit that the
// field does not write.
std::optional<QString> HvUnitText(int code, int unit)
{
    // The unit byte is the index here, so the order is fixed. The null entry at 15 keeps the later
    // places right and counts as unknown.
    static const char *const units[] = {"",   "V",  "kOhm", "MOhm", "GOhm", "TOhm", "mA",  "uA", "uF",
                                        "nF", "pF", "min",  "Ohm",  "kV",   "nA",   nullptr, "Hz", "s"};
    if (unit < 0 || unit >= int(std::size(units)) || !units[unit])
        return std::nullopt;
    const QString base = QLatin1String(units[unit]);
    // The multiplier that the field's own unit needs.
    auto multiplier = [&](bool emptyForVolt, bool emptyForSeconds) -> QString {
        switch (unit) {
        case 0: return QString();
        case 1: return emptyForVolt ? QString() : base;
        case 17: return emptyForSeconds ? QString() : base;
        // Only the prefix is written, since the field implies the unit itself: "kOhm" and "kV"
        // both leave "k".
        case 2: case 13: return QStringLiteral("k");
        case 3: return QStringLiteral("M");
        case 4: return QStringLiteral("G");
        case 5: return QStringLiteral("T");
        case 6: return QStringLiteral("m");
        case 7: case 8: return QStringLiteral("u");
        case 9: case 14: return QStringLiteral("n");
        default: return base;
        }
    };
    switch (code) {
    // This code keeps full unit texts except for Hz, which is dropped.
    case 201: return unit == 0 || unit == 16 ? QString() : base;
    case 202: case 204: return multiplier(true, true);
    case 206: return multiplier(true, false);
    case 207:
        if (unit == 0 || unit == 1 || unit == 9 || unit == 17) return QString();
        if (unit == 6) return QStringLiteral("m");
        if (unit == 13) return QStringLiteral("k");
        return base;
    default: return base;
    }
}

// Field 4 of every code holds the verdict: the quantity "R" with index 0 is
// the instrument's verdict, written there only as one of the status digits
// the result decoder takes.
constexpr int StatusField = 4;

// The caller passes value and unit joined, so "1" is accepted while "1k" is not.
bool IsStatusDigit(const QString &text)
{
    static const QStringList digits = {"0", "1", "2", "3", "9"};
    return digits.contains(text);
}

void Plain(const QString &text)
{
    UserMessages::information(text);
}

// A quantity that no field of the code takes.
void QuantityFail(int code, int index)
{
    Plain(QStringLiteral("Quantity Fail FC:") + QString::number(code) + QStringLiteral(" QC:") + QString::number(index));
}

}

qsizetype GraphMarker(const QByteArray &block)
{
    // The length is given because the marker begins with a zero byte, at which a plain C string
    // would already end.
    return block.indexOf(QByteArrayView("\0G", 2), 5);
}

void SplitGraphText(QByteArray &block, QByteArray &graph)
{
    graph.clear();
    const qsizetype zero = GraphMarker(block);
    if (zero < 0)
        return;
    // Skips the two marker bytes and the two bytes after them. The graph is copied before the
    // block is cut at the marker.
    graph = block.mid(zero + 4);
    block.truncate(zero);
    const qsizetype end = graph.indexOf("*#");
    // Without the end mark "*#" the graph runs to the end of the block.
    if (end >= 0)
        graph.truncate(end);
    // Pairs are replaced before single characters, so that a two-character line break gives one
    // mark and not two.
    graph.replace("\n\r", "\x14");
    // Other line breaks take the same form, so that the graph stays on the
    // one document line the reader takes back with its breaks.
    graph.replace("\r\n", "\x14").replace('\r', '\x14').replace('\n', '\x14');
}

void DecodeHvRecord(const QByteArray &block, QString &line, QString &name)
{
    // An empty block leaves `line` and `name` as the caller had them; any other block clears both
    // first, and they stay empty when the function is unknown.
    if (block.isEmpty())
        return;
    line.clear();
    name.clear();
    const QByteArray body = block.mid(4);
    qsizetype p = 1;
    const int number = ByteAt(body, p);
    const std::optional<HvFunction> function = HvFunctionCode(number);
    if (!function) {
        Plain(QStringLiteral("Function Fail"));
        return;
    }
    name = LangText(QLatin1String(function->nameKey));
    const int code = function->code;
    // Every function number of the table has the sub-function 0.
    QStringList fields = {QStringLiteral("F"), QString::number(code), QStringLiteral("0"), QStringLiteral("1")};
    ExtendTo(fields, function->fieldCount);

    while (p < body.size()) {
        const char letter = char(ByteAt(body, p + 1));
        // For 'T' and 'D' this byte already belongs to the value, which does no harm because their
        // position does not depend on the index.
        const int index = ByteAt(body, p + 2);
        p += 2;
        const int position = HvQuantityPosition(code, letter, index);
        if (position == 0) {
            QuantityFail(code, index);
            continue;
        }
        p += 1;
        int unitByte = ByteAt(body, p);
        if (letter == 'T' || letter == 'D') {
            // A date or time follows its letter directly.
            unitByte = 0;
            // Puts p back on the letter. For other quantities p stands on the unit byte, so in
            // both cases the value starts at the next byte.
            p -= 2;
        }
        const std::optional<QString> unit = HvUnitText(code, unitByte);
        if (!unit) {
            Plain(QStringLiteral("Unit Fail"));
            continue;
        }
        const QString value = ValueText(ReadValue(body, p));
        // For code 202, quantity 'R' with index 0 goes to field 4: the value "1" with unit 0 is
        // kept, but with unit 13 it reads "1k" and is refused. The test comes after the value has
        // been read, so that the loop can go on with the next quantity.
        if (position == StatusField && !IsStatusDigit(value + *unit)) {
            // Field 4 stays a status the result decoder reads.
            QuantityFail(code, index);
            continue;
        }
        SetField(fields, position, value + *unit);
    }
    line = JoinFields(fields);
}

}
