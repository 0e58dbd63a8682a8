/*
 * Writes the record Funct_POWER in one of four forms chosen by the sub-function. Power and energy
 * are plain lists of values. Harmonics and scope first settle how many points to use and then
 * build semicolon-separated rows for the drawing next to the readable ones.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/ValueText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

#include <QLocale>

#include <algorithm>

// The power analyser (code 65): power, energy, harmonics with their bar chart
// and the scope with its waveforms. The title carries no status.

namespace {

using P = TFunct_POWER;

// The number of harmonics or samples to write: the decoder keeps the count
// text equal to the list's length; a missing or odd count writes no data rows.
template <class T>
qsizetype PointCount(const QString &countText, const QList<T> &points)
{
    // The smaller of count and list length is used: a count of 50 with 32 points gives 32, and 0
    // or a negative count gives 0. The type is spelled out for std::min because the two lengths
    // have different integer types.
    const std::optional<qint32> count = ParseWholeNumber(countText);
    return count && *count > 0 ? std::min<qsizetype>(*count, points.size()) : 0;
}

// The harmonic currents in amperes when every one was sent in milliamperes;
// a value that is no number is kept as sent.
QString HarmonicCurrents(const QList<THarmonic_Piont> &harmonics, qsizetype n)
{
    // n must not exceed the list length, since the end iterator is formed by adding it; PointCount
    // ensures that. One value in another unit is enough to leave the whole list as sent, so
    // amperes and milliamperes are never scaled apart.
    const bool allMilli = std::all_of(harmonics.cbegin(), harmonics.cbegin() + n,
                                      [](const THarmonic_Piont &h) { return h.I.Unit == QLatin1String("mA"); });
    QString row;
    for (qsizetype k = 0; k < n; ++k) {
        QString value = harmonics[k].I.Value;
        if (allMilli) {
            try {
                // 250 and 1200 mA become "0.25;1.2;". The shortest format writes just the digits
                // needed to read the same number back. The exception is caught per value, before
                // the assignment takes place, so one text that is no number stays as it was and
                // the others are still converted.
                value = QString::number(TextToNumber(value) / 1000, 'g', QLocale::FloatingPointShortest);
            } catch (const ValueConversionError &) {
            }
        }
        row += value + QLatin1Char(';');
    }
    return row;
}

void WritePower(RowBuilder &b, const P &r)
{
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_POWER"));
    b.fields(r, {{"X#PR#L2P: ", &P::P}, {"X#PR#L3S: ", &P::S}, {"X#PR#L3Q: ", &P::Q}, {"X#PR#L3PF: ", &P::PF},
                 {"X#PR#L3THD_U: ", &P::THD_U}, {"X#PR#L3THD_I: ", &P::THD_I}});
}

void WriteEnergy(RowBuilder &b, const P &r)
{
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_ENERGY"));
    b.fields(r, {{"X#PR#L2E+: ", &P::EPlus}, {"X#PR#L2E-: ", &P::EMinus}, {"X#PR#L3P: ", &P::P}});
    b.text(QStringLiteral("X#PR#L3Time: "), r.Time);
}

void WriteHarmonics(RowBuilder &b, const P &r)
{
    // One n serves the table and both chart rows, so they cover the same harmonics.
    const qsizetype n = PointCount(r.HarmonicCount, r.Harmonics);
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_HARMONICS"));
    b.field("X#PR#L2THD_U: ", r.THD_U).field("X#PR#L2THD_I: ", r.THD_I);
    b.row(QStringLiteral("X#PR#L3 h    Uh    Ih"));
    QString voltages;
    for (qsizetype k = 0; k < n; ++k) {
        const THarmonic_Piont &h = r.Harmonics[k];
        // Numbers below 10 get an extra blank so that the columns line up with two-digit ones. The
        // list starts at harmonic 0.
        b.row((k < 10 ? QStringLiteral("X#PR#L3 ") : QStringLiteral("X#PR#L3")) + QString::number(k) + QStringLiteral("   ")
              + ValueWithUnit(h.U) + QStringLiteral("  ") + ValueWithUnit(h.I));
        voltages += h.U.Value + QLatin1Char(';');
    }
    // This fixed row comes before the voltage and current rows and is written even when there are
    // no points.
    b.row(QStringLiteral("X#PG5,4.2,23,4.2;9,3.4,9,16.2;"));
    b.row(QStringLiteral("X#PU") + voltages);
    b.row(QStringLiteral("X#PI") + HarmonicCurrents(r.Harmonics, n));
}

void WriteScope(RowBuilder &b, const P &r)
{
    const qsizetype n = PointCount(r.ScopeCount, r.Scope);
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_SCOPE"));
    b.field("X#PR#L2Uef: ", r.Uef).field("X#PR#L2Ief: ", r.Ief);
    // Blank rows between the effective values and the waveform rows; their number does not depend
    // on the number of samples.
    for (int line = 0; line < 18; ++line)
        b.row(QStringLiteral("X#PR#L2 "));
    QString voltages, currents;
    for (qsizetype k = 0; k < n; ++k) {
        voltages += r.Scope[k].U.Value + QLatin1Char(';');
        currents += r.Scope[k].I.Value + QLatin1Char(';');
    }
    b.row(QStringLiteral("X#PW") + voltages);
    b.row(QStringLiteral("X#PY") + currents);
    // Both lists again in one row, voltages first. Every value ends in a semicolon, so "1;2;" and
    // "3;4;" join to "1;2;3;4;" with no extra separator.
    b.row(QStringLiteral("X#PQ") + voltages + currents);
}

void WritePowerAnalyser(RowWriterContext &context)
{
    const P &r = context.results().Funct_POWER;
    RowBuilder b(context);
    // An unknown sub-function writes no rows, not even a title.
    switch (r.SubFunction) {
    case 0: WritePower(b, r); break;
    case 1: WriteEnergy(b, r); break;
    case 2: WriteHarmonics(b, r); break;
    case 3: WriteScope(b, r); break;
    default: break;
    }
}

}

RowWriterEntries PowerRowWriters()
{
    return {{"65", WritePowerAnalyser}};
}
