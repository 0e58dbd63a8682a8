/*
 * Converts a module to and from its line of fields, each closed by ";". Building frames each
 * field's text and scales alfa down by 1000; parsing starts from RawLine, cuts off the check part,
 * assigns fields by position and scales alfa up again. Both directions rely on the same field
 * order, so a change in one needs the same change in the other.
 */
#include "link/pv/PvModuleLines.h"

#include "common/Rounding.h"
#include "common/ValueText.h"
#include "link/CheckedLine.h"

#include <cmath>

namespace {

// Field 9 travels in thousandths of the catalogue's unit, followed by its unit letter.
constexpr double AlfaScale = 1000.0;
// After the division by 1000, six decimals still hold three decimals of the catalogue's unit:
// 45.123 becomes 0.045123.
constexpr int AlfaDecimals = 6;

double NumberOr(const QString &text, double fallback)
{
    try {
        return TextToNumber(text);
    } catch (const ValueConversionError &) {
        return fallback;
    }
}

QString FixedText(double value, int decimals)
{
    return QString::number(RoundHalfEven(value, decimals), 'f', decimals);
}

}

QString CommasToPoints(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

void RemoveEmptyModules(PvModuleList &modules)
{
    modules.removeIf([](const TPV_Modul &m) { return m.RawLine.isEmpty(); });
}

QString PvModuleLine(const TPV_Modul &module)
{
    const QString alfa = FixedText(NumberOr(module.Alfa, 0) / AlfaScale, AlfaDecimals);
    const QStringList fields = {QStringLiteral("M"), module.Name, module.Pmax, QStringLiteral("12"),
                                module.Noct, module.Umpp, module.Impp, module.Isc, module.Uoc, alfa,
                                module.Beta, module.Gamma, module.Rs};
    QString line;
    for (const QString &field : fields)
        line += FramedFieldText(field) + QLatin1Char(';');
    return line;
}

void ParsePvModuleLine(TPV_Modul &module)
{
    const QString &raw = module.RawLine;
    if (!raw.startsWith(QLatin1Char('M')) || raw.section(QLatin1Char(';'), 0, 0) != QLatin1String("M"))
        return;
    const qsizetype checkMark = raw.indexOf(QStringLiteral(";!"));
    // Keeps the ";" before the check mark and drops the leading "M;": "M;A;250;!xx" becomes
    // "A;250;", which splits into "A", "250" and an empty last part.
    const QString body = (checkMark < 0 ? raw : raw.left(checkMark + 1)).mid(2);
    QStringList fields = body.split(QLatin1Char(';'));
    fields.removeLast();  // text after the last ";" has no closing ";"
    // The index is the field's position after "M"; nullptr skips the constant "12". Members whose
    // field is absent keep their value, and surplus fields are ignored.
    QString *const targets[] = {&module.Name, &module.Pmax, nullptr, &module.Noct, &module.Umpp, &module.Impp,
                                &module.Isc, &module.Uoc, &module.Alfa, &module.Beta, &module.Gamma, &module.Rs};
    for (qsizetype i = 0; i < fields.size() && i < qsizetype(std::size(targets)); ++i) {
        if (targets[i])
            *targets[i] = fields.at(i);
    }
    if (module.Name.isEmpty())
        module.Name = QStringLiteral("UNKNOWN");
    if (fields.size() > 8) {
        // Alfa: without its unit letter, back in the catalogue's unit.
        const QString wire = fields.at(8).chopped(qMin<qsizetype>(1, fields.at(8).size()));
        // A received 0.045000 with its unit letter becomes 45.000000; text that is no number
        // counts as 0.
        module.Alfa = FixedText(NumberOr(wire, 0) * AlfaScale, AlfaDecimals);
    }
}
