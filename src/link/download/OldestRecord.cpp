/*
 * Decodes a fixed-layout binary record into the display texts of a TRezultRec. The readers fetch
 * bytes by 1-based position through Byte, and the low three bits of byte 5 select the function,
 * which decides how the parameter in byte 7 and the mode in byte 6 are to be read. FillResultLine
 * works from the texts that DecodeRecordC stored, not from the record, so it has to run second.
 */
#include "link/download/OldestRecord.h"

#include "common/LangText.h"
#include "common/ValueText.h"

namespace OldestRecord {

namespace {

// The byte at 1-based position p; 0 beyond the record.
int Byte(const QByteArray &record, int p)
{
    // The cast keeps bytes above 127 positive, which the shifts and comparisons in the readers
    // rely on.
    return p >= 1 && p <= record.size() ? static_cast<quint8>(record.at(p - 1)) : 0;
}

int FunctionOf(const QByteArray &record)
{
    return Byte(record, 5) & 0x07;
}

int ModeOf(const QByteArray &record)
{
    return Byte(record, 6);
}

QString WithUnit(int number, const char *unit)
{
    return QString::number(number) + QLatin1String(unit);
}

}

QString UnitTextC(int unitCode)
{
    static const char *const units[] = {"", "V", "kV", "A", "mA", "Ohm", "mOhm", "MOhm", "s"};
    return unitCode >= 1 && unitCode < int(std::size(units)) ? QLatin1String(units[unitCode]) : QString();
}

QString ValueTextC(const QByteArray &record, int slot)
{
    // Function 5 has a value in slot 1 alone; the other slots stay empty whatever bytes they hold.
    if (slot < 1 || slot > 3 || (slot > 1 && FunctionOf(record) == 5))
        return QString();
    const int first = 13 + 3 * (slot - 1);
    const int x = Byte(record, first);
    const int y = Byte(record, first + 1);
    const int z = Byte(record, first + 2);
    if (x == 0 && y == 0xFF && z == 0xFF)
        return QString();
    // This pattern and the next replace the whole number. They must be tested before the digit
    // loop, which would stop at the first half-byte above 9 and show just the unit.
    if (y == 0xAA && z == 0xAA)
        return QStringLiteral("*****") + UnitTextC(x >> 3);
    if (y == 0xBB && z == 0xBB)
        return QStringLiteral("____") + UnitTextC(x >> 3);
    // The first byte packs three things: bits 0 to 2 place the point, bits 3 to 6 are the unit
    // code and bit 7 puts ">" in front. With 0x2A, 0x12, 0x34 the point code is 2 and the unit
    // code 5, giving "12.34Ohm"; 0xAA as first byte gives ">12.34Ohm".
    const int point = x & 0x07;
    const int digits[] = {y >> 4, y & 0x0F, z >> 4, z & 0x0F};
    QString text;
    if (x & 0x80)
        text += QLatin1Char('>');
    for (int d = 0; d < 4; ++d) {
        if (digits[d] > 9)
            break;
        if (point >= 1 && point <= 4 && d == 4 - point)
            text += QLatin1Char('.');
        text += QChar(u'0' + digits[d]);
    }
    return text + UnitTextC((x >> 3) & 0x0F);
}

QString DateTextC(const QByteArray &record)
{
    return BcdByteText(quint8(Byte(record, 10))) + QLatin1Char('.') + BcdByteText(quint8(Byte(record, 11)))
        + QLatin1Char('.') + BcdByteText(quint8(Byte(record, 12)));
}

QString TimeTextC(const QByteArray &record)
{
    return BcdByteText(quint8(Byte(record, 8))) + QLatin1Char(':') + BcdByteText(quint8(Byte(record, 9)));
}

QString TestParamTextC(const QByteArray &record)
{
    const int q = Byte(record, 7);
    switch (FunctionOf(record)) {
    case 1: {
        static const char *const low[] = {"1mA", "3mA", "5mA"};
        if (q <= 2)
            return QLatin1String(low[q]);
        // The two steps join without a gap: 3 to 11 give 10 to 90 mA, and from 12 on the current
        // rises by 50 from 100 mA. Only 17 gives 350, which is shown as 333 mA when the mode
        // selects 1500V.
        const int current = q <= 11 ? 10 * q - 20 : 50 * q - 500;
        if (current == 350 && (ModeOf(record) & 0x03) == 2)
            return QStringLiteral("333mA");
        return WithUnit(current, "mA");
    }
    case 2: {
        static const char *const wires[] = {"5.0V,0.50mm2", "5.0V,0.75mm2", "3.3V, 1.0mm2", "2.6V, 1.5mm2",
                                            "1.9V, 2.5mm2", "1.4V, 4.0mm2", "1.0V,>6.0mm2"};
        return q < int(std::size(wires)) ? QLatin1String(wires[q]) : QString();
    }
    case 3:
        // The step grows from 10 to 100 mOhm above 1000: 100 gives 1000, 101 gives 1100 and 109
        // gives 1900. Zero and values above 110 show "*".
        if (q >= 1 && q <= 100)
            return WithUnit(10 * q, "mOhm");
        if (q >= 101 && q <= 109)
            return WithUnit(100 * q - 9000, "mOhm");
        if (q == 110)
            return WithUnit(2000, "mOhm");
        return QStringLiteral("*mOhm");
    case 4:
        if (q == 0)
            return QStringLiteral("*MOhm");
        // 1 to 8 give 0.2 to 0.9 MOhm, 9 to 18 give 1 to 10, and from 19 on the step is 10,
        // starting at 20.
        if (q <= 8)
            return QStringLiteral("0.") + WithUnit(q + 1, "MOhm");
        return WithUnit(q <= 18 ? q - 8 : 10 * q - 170, "MOhm");
    default:
        return QString();
    }
}

QString TestVoltageTextC(const QByteArray &record, const MethodTexts &methods)
{
    const int m = ModeOf(record);
    switch (FunctionOf(record)) {
    case 1: {
        static const char *const voltages[] = {"1000V", "1250V", "1500V", ""};
        return QLatin1String(voltages[m & 0x03]);
    }
    case 4:
        return (m & 0x01) ? QStringLiteral("1000V") : QStringLiteral("500V");
    case 5:
        return (m & 0x01) ? methods.fourPoint : methods.twoPoint;
    default:
        return QString();
    }
}

QString ModeSuffixC(const QByteArray &record)
{
    if (FunctionOf(record) != 1)
        return QString();
    // The two low bits hold the voltage choice and are shifted out. Mode 5 therefore means "1250V"
    // in TestVoltageTextC and " (C)" here.
    const int mode = ModeOf(record) >> 2;
    return mode == 0 ? QStringLiteral(" (R)") : mode == 1 ? QStringLiteral(" (C)") : QString();
}

bool DecodeRecordC(const QByteArray &record, const MethodTexts &methods, TRezultRec &result)
{
    // An empty record reads as 0 here as well, so it is refused too and `result` stays untouched.
    if (Byte(record, 1) == 0)
        return false;
    result.ObjectNumber = QString::number(Byte(record, 2));
    const int function = FunctionOf(record);
    result.FunctionDigit = function >= 1 && function <= 5 ? QString::number(function) : QStringLiteral("???");
    for (int slot = 1; slot <= 3; ++slot)
        result.Values[slot - 1] = ValueTextC(record, slot);
    result.TestParameter = TestParamTextC(record);
    result.TestVoltage = TestVoltageTextC(record, methods);
    result.ModeSuffix = ModeSuffixC(record);
    result.Time = TimeTextC(record);
    result.Date = DateTextC(record);
    return true;
}

void FillResultLine(TRezultRec &result)
{
    static const char *const nameKeys[] = {"HV_16", "dU_16", "R-10A_16", "MOhm_16", "dT_16"};
    const int digit = result.FunctionDigit.toInt();
    QString line;
    result.DisplayName.clear();
    if (digit >= 1 && digit <= 5) {
        line = QStringLiteral("F;") + QString::number(300 + digit) + QLatin1Char(';');
        result.DisplayName = LangText(QLatin1String(nameKeys[digit - 1]));
    }
    // Empty texts get their semicolon too, which keeps each later field at its fixed place in the
    // line.
    for (const QString &field : {result.Values[0], result.Values[1], result.Values[2], result.TestParameter,
                                 result.TestVoltage, result.ModeSuffix})
        line += field + QLatin1Char(';');
    result.ResultLine = line;
}

}
