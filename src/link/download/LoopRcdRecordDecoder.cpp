/*
 * Translates a record block into one line of text fields, addressed by 1-based position.
 * DecodeLoopRcdRecord skips the first six bytes, turns the function number and instrument family
 * into a code, sub-function and name, and presets the fields for that code. It then walks the
 * quantities: a letter and an index give the field, a unit byte gives the unit text, and the value
 * follows. Failed lookups in that walk clear the success flag but keep the fields gathered so far,
 * so a false result can still come with a filled line.
 */
#include "link/download/LoopRcdRecordDecoder.h"

#include "common/LangText.h"
#include "link/download/BinaryRecordFields.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>
#include <optional>

using namespace BinaryRecordFields;

namespace LoopRcdRecordDecoder {

namespace {

// Stands in subPosition for a function without a sub-function; the decoder compares with 3, so for
// this value it writes no number into field 3.
constexpr int NoField = -2;

struct Function
{
    int code = 0;
    QString name;
    int subFunction = 0;
    int subPosition = 3;
};

// One row covers the instrument's function numbers `first` to `last`, both included, which share a
// code and a name.
struct FunctionRow
{
    int first;
    int last;
    int code;
    const char *nameKey;
    int firstSub;  // sub-function of `first`; the next numbers count up
    int subPosition;
};

// No two ranges overlap, so the row order is free. Numbers 2, 12, 15 and 140 to 151 are settled in
// LoopRcdFunctionCode before this table is searched, and a row for one of them would have no
// effect.
constexpr FunctionRow FunctionRows[] = {
    {6, 6, 106, "Funct_RCD-Uc", 3, 3},     {7, 7, 106, "Funct_RCD-t", 0, 3},
    {8, 8, 106, "Funct_RCD-I", 1, 3},      {9, 9, 106, "Funct_RCD-Auto", 2, 3},
    {11, 11, 108, "Funct_EARTH", 0, 3},    {16, 18, 102, "Funct_R-ISO", 12, 3},
    {21, 21, 109, "Funct_CURRENT", 0, 3},  {28, 28, 105, "Funct_Z-LOOP", 0, 3},
    {30, 30, 104, "Funct_Z-LINE", 0, 3},   {33, 33, 101, "Funct_PHASEROT", 0, NoField},
    {34, 34, 103, "Funct_CONT", 0, 3},     {36, 37, 125, "Funct_CONT", 5, 3},
    {38, 39, 127, "Funct_CONT", 4, 3},     {56, 56, 105, "Funct_ZsRCD", 3, 3},
    {57, 57, 113, "Funct_ILLUM", 0, NoField}, {61, 61, 104, "Funct_R-LINE", 0, 3},
    {62, 62, 105, "Funct_R-LOOP", 0, 3},   {63, 63, 101, "Funct_VOLT", 0, NoField},
    {64, 64, 115, "Funct_ISFL", 0, NoField}, {65, 65, 114, "Funct_IMD-CHECK", 0, NoField},
    {66, 66, 116, "Funct_R_DIAGN", 0, NoField}, {100, 109, 102, "Funct_R-ISO", 20, 3},
    {120, 125, 104, "Funct_Z-LINE", 10, 3}, {130, 132, 105, "Funct_Z-LOOP", 10, 3},
    {135, 137, 105, "Funct_ZsRCD", 13, 3},
};

// RCD functions that come in threes: (Uc, t, I, Auto) x three current ranges.
constexpr const char *RcdNameKeys[] = {"Funct_RCD-Uc", "Funct_RCD-t", "Funct_RCD-I", "Funct_RCD-Auto"};

bool IsOneOf(const QString &text, std::initializer_list<const char *> list)
{
    for (const char *entry : list) {
        if (text == QLatin1String(entry))
            return true;
    }
    return false;
}

// Numbers 2 and 15 depend on the family: 2 is code 103, sub-function 1 for families 20 and 26, but
// code 125, sub-function 4 for 24 and 25. With another family these two numbers give no function.
std::optional<Function> LoopRcdFunctionCode(int number, const QString &family)
{
    const bool families20 = IsOneOf(family, {"20", "26"});
    const bool families24 = IsOneOf(family, {"24", "25"});
    auto named = [](int code, const char *key, int sub, int position = 3) {
        return Function{code, LangText(QLatin1String(key)), sub, position};
    };
    if (number == 2) {
        if (families20)
            return named(103, "Funct_R-LowOhm", 1);
        if (families24)
            return named(125, "Funct_CONT", 4);
        return std::nullopt;
    }
    if (number == 15) {
        if (families20 || families24)
            return named(102, "Funct_R-ISO", families20 ? 0 : 11);
        return std::nullopt;
    }
    if (number == 12) {
        return Function{108, LangText(QStringLiteral("Funct_EARTH")) + QLatin1Char(' ') + LangText(QStringLiteral("text342")),
                        2, 3};
    }
    if (number >= 140 && number <= 151) {
        // 140 to 143 Uc, t, I, Auto of the first range; 144 to 147 the second; 148 to 151 the third.
        const int kind = (number - 140) % 4;
        const int range = (number - 140) / 4;
        // Number 146 has kind 2 and range 1, so it is named "Funct_RCD-I" and gets sub-function 10
        // + 3 * 2 + 1 = 17. The sub-functions 10 to 21 thus run by kind first, then by range.
        return named(106, RcdNameKeys[kind], 10 + 3 * kind + range);
    }
    for (const FunctionRow &row : FunctionRows) {
        // Number 122 falls in the row 120 to 125 and gets sub-function 10 + 122 - 120 = 12.
        if (number >= row.first && number <= row.last)
            return named(row.code, row.nameKey, row.firstSub + number - row.first, row.subPosition);
    }
    return std::nullopt;
}

// Sets what the line shows for quantities the instrument does not send. It must run before the
// quantities are read, because they overwrite these texts; codes without a case get the "3" in
// field 4 alone.
void InitLoopRcdRecordFields(int code, QStringList &fields)
{
    SetField(fields, 4, QStringLiteral("3"));
    auto preset = [&](int count, std::initializer_list<std::pair<int, const char *>> values) {
        // The list has to reach the highest preset position first, since the loop below indexes it
        // directly.
        ExtendTo(fields, count);
        for (const auto &[position, text] : values)
            fields[position - 1] = QLatin1String(text);
    };
    switch (code) {
    case 101: preset(7, {{6, "0"}, {7, "0"}}); break;
    case 102: preset(6, {{6, "-"}}); break;
    case 103: case 108: case 109: case 113: case 115: preset(5, {{5, "-"}}); break;
    case 104: preset(8, {{5, "*F"}, {8, "-"}}); break;
    case 105: preset(9, {{6, "*F"}, {9, "-"}}); break;
    case 114: preset(6, {{5, "2"}, {6, "-"}}); break;
    default: break;
    }
}

bool InSet(int index, std::initializer_list<int> set)
{
    for (const int member : set) {
        if (member == index)
            return true;
    }
    return false;
}

// Indices that several codes map as one group. The letter decides the field: for code 102, index
// 50 goes to field 6 with "M" and to field 7 with "R".
bool InS(int index)
{
    return InSet(index, {1, 4, 22, 26, 28, 50, 53, 57});
}

// Field position of a quantity; 0 when the pair has none.
int LoopRcdQuantityPosition(int code, int sub, char letter, int i)
{
    if (letter == 'M') {
        switch (code) {
        case 102: return InS(i) ? 6 : 0;
        case 103: case 108: return InS(i) ? 5 : 0;
        case 104: return InSet(i, {8, 9, 22, 74}) ? 8 : 0;
        case 105: return InSet(i, {8, 9, 22, 74}) ? 9 : 0;
        case 106:
            if (i == 22)
                return 11;
            // The sub-functions 0 and 13 to 15 are those given to "Funct_RCD-t" (numbers 7, 141,
            // 145 and 149); for them this quantity belongs in field 9, next to field 8 used by the
            // other RCD tests.
            if (i == 31)
                return InSet(sub, {0, 13, 14, 15}) ? 9 : 8;
            return 0;
        case 109: case 115: return i == 74 ? 5 : 0;
        case 113: return i == 95 ? 5 : 0;
        case 114: return i == 74 ? 6 : 0;
        case 125: return InS(i) ? 11 : 0;
        case 127: return InS(i) ? 6 : 0;
        default: return 0;
        }
    }
    if (letter == 'P') {
        switch (code) {
        case 101: return i == 0 ? 5 : 0;
        case 102: return i == 0 ? 13 : i == 90 ? 5 : 0;
        case 103: return i == 0 ? 12 : 0;
        case 104: return i == 0 ? 18 : i == 240 ? 5 : i == 241 ? 6 : i == 242 ? 7 : 0;
        case 105: return i == 0 ? 5 : i == 240 ? 6 : i == 241 ? 7 : i == 242 ? 8 : 0;
        case 106: return i == 0 ? 5 : i == 87 ? 6 : i == 88 ? 8 : (i == 89 || i == 91) ? 7 : 0;
        case 108: return i == 0 ? 10 : 0;
        case 109: case 113: return i == 0 ? 7 : 0;
        case 114: return i == 0 ? 11 : 0;
        case 115: return i == 0 ? 9 : 0;
        case 116: return i == 0 ? 11 : i == 90 ? 10 : 0;
        case 125: case 127: return i == 0 ? 10 : 0;
        default: return 0;
        }
    }
    if (letter != 'R')
        return 0;
    // For index 0 it matters just that the answer is not zero, as DecodeLoopRcdRecord then chooses
    // the field by the unit byte.
    if (i == 0)
        return 4;
    switch (code) {
    case 101:
        if (i == 16) return 7;
        if (InSet(i, {17, 244, 247})) return 8;
        if (InSet(i, {18, 245, 248})) return 9;
        if (InSet(i, {19, 246, 249})) return 10;
        return i == 243 ? 11 : 0;
    case 102: return (InS(i) || InSet(i, {100, 101, 102})) ? 7 : i == 5 ? 8 : 0;
    case 103: return InS(i) ? 6 : i == 2 ? 7 : i == 3 ? 8 : 0;
    case 104: return (InS(i) || InSet(i, {20, 24})) ? 9 : InSet(i, {21, 25, 29}) ? 10 : 0;
    case 105:
        if (InS(i) || i == 215) return 12;
        if (InSet(i, {20, 24, 214})) return 10;
        if (InSet(i, {21, 25, 29, 216})) return 11;
        return i == 217 ? 13 : 0;
    case 106:
        if (InSet(i, {30, 36, 40, 220})) return 9;
        if (InSet(i, {32, 33, 38, 41, 218})) return 10;
        if (InSet(i, {35, 39, 42, 221})) return 11;
        if (InSet(i, {43, 219})) return 12;
        return i == 44 ? 13 : i == 45 ? 14 : i == 46 ? 15 : 0;
    case 108: return InS(i) ? 6 : InSet(i, {51, 55, 59}) ? 7 : InSet(i, {52, 56, 60}) ? 8 : 0;
    case 109: return InSet(i, {8, 9}) ? 6 : 0;
    case 113: return i == 95 ? 6 : 0;
    case 114: return i == 224 ? 7 : i == 225 ? 8 : i == 218 ? 9 : i == 219 ? 10 : 0;
    case 115: return i == 222 ? 6 : i == 223 ? 7 : 0;
    case 116: return (i >= 250 && i <= 254) ? i - 245 : 0;
    case 125: return InS(i) ? 5 : i == 96 ? 6 : i == 97 ? 7 : i == 2 ? 8 : i == 3 ? 9 : 0;
    case 127: return InSet(i, {98, 99}) ? 7 : i == 2 ? 8 : i == 3 ? 9 : 0;
    default: return 0;
    }
}

// The quantities of index 0 go by what they carry, whatever their letter: the
// verdict word (unit byte 0) into the status field 4, which the result
// decoder reads as the verdict, and the supply system (any other unit byte)
// into the code's supply-system field, the position of "P" 0.
constexpr int VerdictField = 4;

// The position differs widely between codes: field 5 for code 105, but field 18 for code 104.
int SupplySystemField(int code, int sub)
{
    return LoopRcdQuantityPosition(code, sub, 'P', 0);
}

// Byte 0 is a known unit with empty text, while a byte missing from the table, such as 30, gives
// no value at all. Callers must keep the two apart, because the second counts as a failed lookup.
std::optional<QString> UnitOfByte(int unit)
{
    static const QHash<int, QString> units = {
        {0, QString()}, {1, "V"}, {3, "A"}, {4, "mA"}, {5, "Ohm"}, {6, "mOhm"}, {7, "MOhm"}, {8, "s"},
        {9, "mA"}, {10, "ms"}, {11, "Ohmm"}, {12, "m"}, {13, "%"}, {14, "W"}, {15, "kW"}, {16, "VA"},
        {17, "kVA"}, {18, "VAR"}, {19, "kVAR"}, {20, "PF"}, {21, "kOhm"}, {22, "kOhmm"}, {23, "Hz"},
        {24, "kA"}, {25, "mWh"}, {26, "Wh"}, {27, "kWh"}, {28, "h"}, {29, "min"},
        {32, QStringLiteral("0\u00B0")}, {33, QStringLiteral("180\u00B0")}, {34, "AC_General"},
        {35, "AC_Selective"}, {36, "lux"}, {37, "klux"}, {60, "General_Pulse"}, {61, "Selective_Pulse"},
        {62, "TN/TT"}, {63, "IT"}, {64, "REDUCED 55V"}, {65, "REDUCED 63V"}, {66, "GOhm"}, {67, "General_B"},
        {68, "Selective_B"}, {69, "F_Pulse"}, {70, "F_Selective_Pulse"}, {71, "B+_B"}, {72, "B+_Selective_B"},
        {73, "AC"}, {74, "Pulse"}, {75, "B"}};
    const auto it = units.constFind(unit);
    if (it == units.constEnd())
        return std::nullopt;
    return it.value();
}

// Shortens the unit to what must stand behind the number when the field has a base unit of its
// own. For code 105, byte 5 ("Ohm") becomes empty and byte 24 ("kA") becomes "k". A known unit in
// neither list stays whole, so byte 6 gives "mOhm" there.
std::optional<QString> LoopRcdUnitText(int code, int unit)
{
    const std::optional<QString> base = UnitOfByte(unit);
    if (!base)
        return base;
    auto reduce = [&](std::initializer_list<int> empty, std::initializer_list<std::pair<int, const char *>> prefixes)
        -> QString {
        if (InSet(unit, empty))
            return QString();
        for (const auto &[byte, prefix] : prefixes) {
            if (byte == unit)
                return QLatin1String(prefix);
        }
        return *base;
    };
    switch (code) {
    case 101: return reduce({1, 23}, {});
    case 102: case 116: return reduce({1}, {{7, "M"}, {66, "G"}});
    case 103: case 125: case 127: return reduce({5}, {});
    case 104: case 105: return reduce({3, 5, 8}, {{10, "m"}, {24, "k"}});
    case 106: return reduce({1, 5}, {{4, "m"}, {10, "m"}});
    case 108: return reduce({5}, {{21, "k"}});
    case 109: return reduce({3}, {{4, "m"}, {24, "k"}});
    case 113: return reduce({36}, {{37, "k"}});
    case 114: case 115: return reduce({3, 5}, {{4, "m"}, {21, "k"}});
    default: return base;
    }
}

// The RCD type cell: symbol of the trip characteristic, then the type letters.
QString RcdTypeCell(const QString &unit, QString field, int sub)
{
    const QString zero = QStringLiteral("0\u00B0");
    const QString half = QStringLiteral("180\u00B0");
    if (field.isEmpty())
        field = zero;
    auto symbols = [&](const char *atZero, const char *atHalf) {
        if (field == zero)
            field = QLatin1String(atZero);
        else if (field == half)
            field = QLatin1String(atHalf);
    };
    if (unit.isEmpty() || IsOneOf(unit, {"General", "Selective", "AC_General", "AC_Selective", "AC"})) {
        symbols("#S330", "#S331");
    } else if (IsOneOf(unit, {"General_Pulse", "Pulse", "Selective_Pulse", "F_Pulse", "F_Selective_Pulse"})) {
        symbols("#S332", "#S333");
    } else if (IsOneOf(unit, {"General_B", "B", "Selective_B", "B+_B", "B+_Selective_B"})) {
        symbols("#S322", "#S321");
        // For these two sub-functions the B types share one symbol, whichever angle was stored.
        if (sub == 2 || sub == 3)
            field = QStringLiteral("#S323");
    }
    const bool general = unit.contains(QLatin1String("General"));
    field += !general && unit.contains(QLatin1String("Selective")) ? QStringLiteral("S") : QStringLiteral(" ");
    // The order of these tests matters: "F_Pulse" and "F_Selective_Pulse" also contain "Pulse" and
    // would be marked "A " if that test came before the one for "F_".
    if (unit.contains(QLatin1String("B+_")))
        field.prepend(QStringLiteral("B+"));
    else if (unit.contains(QLatin1String("F_")))
        field.prepend(QStringLiteral("F "));
    else if (unit.contains(QLatin1String("AC")))
        field.prepend(QStringLiteral("AC"));
    else if (unit.contains(QLatin1String("Pulse")))
        field.prepend(QStringLiteral("A "));
    else if (IsOneOf(unit, {"General_B", "Selective_B", "B"}))
        field.prepend(QStringLiteral("B "));
    return field;
}

// The number written for a value that no table maps.
constexpr int UnknownNumber = -1;

}

int PassFailWord(const QByteArray &text)
{
    // Whole words are compared because a fail word can contain a pass word, as "NO PASA" contains
    // "PASA". The entries written as escapes match raw instrument bytes, so the text must be
    // passed in before any conversion to Unicode.
    static const QByteArrayList failWords = {
        "Fail!", "NEIN!", "NO PASA", "Nevyhovuje", "Fejl", "Nem jo", "ZLY!", "MAUVAIS", "Fout", "Fallito", "Fel",
        "Nao Passo", "\xCD\xE5 \xF1\xEE\xEE\xF2\xE2.!", "Virhe!", "Nevyhovuje!"};
    static const QByteArrayList passWords = {"Pass", "JA", "PASA", "Vyhovuje", "Rendben", "BON", "DOBRY",
                                             "Goed", "Buono", "OK", "Passa", "\xD1\xEE\xEE\xF2\xE2.", "Ohitus"};
    if (failWords.contains(text))
        return 1;
    if (passWords.contains(text))
        return 0;
    return -1;
}

void SupplySystemCode(int unitByte, int &number)
{
    if (unitByte >= 62 && unitByte <= 65)
        number = unitByte - 61;
}

void PhaseOrderCode(const QByteArray &text, int &number)
{
    if (text == "1.2.3")
        number = 1;
    else if (text == "2.1.3")
        number = 2;
}

bool DecodeLoopRcdRecord(const QByteArray &block, const QString &familyCode, QString &line, QString &name)
{
    if (block.isEmpty())
        return true;
    // Cleared before the lookups, so that a block of six bytes or fewer, or an unknown function,
    // does not leave the texts of an earlier record behind.
    line.clear();
    name.clear();
    const QByteArray body = block.mid(6);
    if (body.isEmpty())
        return false;
    // p is 1-based and rests on the last byte used, here the function number; the next letter is
    // therefore at p + 1.
    qsizetype p = 1;
    const std::optional<Function> function = LoopRcdFunctionCode(ByteAt(body, p), familyCode);
    if (!function)
        return false;
    name = function->name;
    const int code = function->code;
    QStringList fields = {QStringLiteral("F"), QString::number(code)};
    ExtendTo(fields, 3);
    if (function->subPosition == 3)
        fields[2] = QString::number(function->subFunction);
    InitLoopRcdRecordFields(code, fields);
    const int supplyField = SupplySystemField(code, function->subFunction);

    bool ok = true;
    while (p < body.size()) {
        const char letter = char(ByteAt(body, p + 1));
        const int index = ByteAt(body, p + 2);
        p += 2;
        int position = LoopRcdQuantityPosition(code, function->subFunction, letter, index);
        // A pair without a field uses up two bytes and no more. The walk goes on with the byte
        // after the index as a new letter, so it can find the next known pair by itself.
        if (position == 0) {
            ok = false;
            continue;
        }
        const int unitByte = ByteAt(body, p + 1);
        if (index == 0)
            position = unitByte == 0 ? VerdictField : supplyField;
        p += 1;
        std::optional<QString> unit = LoopRcdUnitText(code, unitByte);
        // The value has not been read at this point, so its bytes are tried as letters and indices
        // next.
        if (!unit) {
            ok = false;
            continue;
        }
        const QByteArray rawValue = ReadValue(body, p);
        QString value = ValueText(rawValue);
        ExtendTo(fields, position);
        if (code == 106 && index == 91) {
            // The type text is built from the old content of the field and passed on as the unit,
            // because the assignment at the end of the loop would otherwise lose the stored angle.
            unit = RcdTypeCell(*unit, fields.at(position - 1), function->subFunction);
        } else if (code == 101 && index == 16) {
            int number = UnknownNumber;
            PhaseOrderCode(rawValue, number);
            value = QString::number(number);
            unit = QString();
        } else if (code == 101 && (index == 17 || index == 18 || index == 19)) {
            // Field 7 is the one that index 16 fills with the phase order. Whichever of these
            // quantities comes later in the block decides what remains there. The list is long
            // enough, as indices 17 to 19 have positions 8 to 10.
            fields[6] = QStringLiteral("3");
        }
        if (index == 0 && unitByte == 0) {
            const int verdict = PassFailWord(rawValue);
            if (verdict == UnknownNumber)
                continue;  // no verdict the result decoder takes: field 4 keeps its pre-set one
            value = QString::number(verdict);
            unit = QString();
        } else if (index == 0) {
            // Preset because SupplySystemCode leaves the number alone for other bytes: unit byte
            // 63 writes "2", while unit byte 1 writes "-1".
            int number = UnknownNumber;
            SupplySystemCode(unitByte, number);
            value = QString::number(number);
            unit = QString();
        }
        // A quantity that maps to a field already filled replaces its text, so the last one in the
        // block wins.
        fields[position - 1] = value + *unit;
    }
    // The result decoder takes no empty supply system: one that the instrument
    // did not report is written as such ("0").
    if (supplyField > 0 && fields.size() >= supplyField && fields.at(supplyField - 1).isEmpty())
        fields[supplyField - 1] = QStringLiteral("0");
    // Joined even after failed quantities; the caller gets the partial line together with false.
    line = JoinFields(fields);
    return ok;
}

}
