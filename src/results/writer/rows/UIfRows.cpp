#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/PadMarkupCell.h"
#include "results/writer/RowBuilder.h"

#include <optional>
#include <vector>

namespace {

using F = TFunct_UIf;
using Field = TResultValue F::*;

QString Shown(const TResultValue &value)
{
    return value.Value + value.Unit;
}

// The character of a reactive power or power factor: capacitive "1"/"2",
// inductive "3"/"4", none "0"; no symbol for a character the instrument does
// not define (nullopt), so that callers can tell it from "0".
std::optional<QString> SignSymbol(const QString &kind)
{
    if (kind == QLatin1String("1") || kind == QLatin1String("2"))
        return QStringLiteral("#S370");
    if (kind == QLatin1String("3") || kind == QLatin1String("4"))
        return QStringLiteral("#S371");
    if (kind == QLatin1String("0"))
        return QString();
    return std::nullopt;
}

// A row of the phase table: its head, then one padded cell per column but the
// last, which is written unpadded.
struct TableRow
{
    const char *head;
    std::vector<Field> columns;
};

void WriteTableRows(RowBuilder &b, const F &r, const std::vector<TableRow> &rows, int width)
{
    for (const TableRow &row : rows) {
        QString text = QStringLiteral("X#PR#L2") + QLatin1String(row.head);
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            const QString cell = Shown(r.*(row.columns[i]));
            text += i + 1 < row.columns.size() ? PadMarkupCell(cell, width) : cell;
        }
        b.row(text);
    }
}

// A two-column row whose values carry a sign symbol. A character without a
// symbol still shows its value, so the L2 value stays under its heading.
QString SignedPairRow(const char *head, const TResultValue &first, const QString &firstKind,
                      const TResultValue &second, const QString &secondKind)
{
    return QStringLiteral("X#PR#L2") + QLatin1String(head)
           + PadMarkupCell(Shown(first) + SignSymbol(firstKind).value_or(QString()), 12) + Shown(second)
           + SignSymbol(secondKind).value_or(QString());
}

void WriteTwoPhases(RowBuilder &b, const F &r)
{
    const auto table = [&](std::vector<TableRow> rows) { WriteTableRows(b, r, rows, 12); };
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_UIf") + QStringLiteral("  2 ") + LangText("Phase_15"))
        .row(QStringLiteral("X#PR#L2       L1          L2"));
    table({{" U    ", {&F::U1, &F::U2}}, {" I    ", {&F::I1, &F::I2}}, {"#S275u-i  ", {&F::PhiUI1, &F::PhiUI2}},
           {" P    ", {&F::P1, &F::P2}}});
    b.row(SignedPairRow(" Q    ", r.Q1, r.QKind1, r.Q2, r.QKind2));
    table({{" S    ", {&F::S1, &F::S2}}});
    b.row(SignedPairRow(" PF   ", r.PF1, r.PFKind1, r.PF2, r.PFKind2));
    table({{"DPF   ", {&F::DPF1, &F::DPF2}},
           {" #S275u   ", {&F::PhiU1, &F::PhiU2}},
           {" #S275i   ", {&F::PhiI1, &F::PhiI2}},
           {"thdU  ", {&F::ThdU1Pct, &F::ThdU2Pct}},
           {"thdU  ", {&F::ThdU1Abs, &F::ThdU2Abs}},
           {"thdI  ", {&F::ThdI1Pct, &F::ThdI2Pct}},
           {"thdI  ", {&F::ThdI1Abs, &F::ThdI2Abs}},
           {" ", {}},
           {"f:    ", {&F::Freq}},
           {"#S275u-u: ", {&F::PhiU12}},
           {"#S275i-i: ", {&F::PhiI12}}});
    b.row(QStringLiteral("X#PG3,2.2,27,2.2;8,1.4,8,16.2;"));
}

// A total with the symbol of its character; shown without a symbol when the
// character is unknown rather than left out.
QString TotalRow(const char *quantity, const char *gap, const TResultValue &total, const QString &kind)
{
    return QStringLiteral("X#PR#L2") + QLatin1String(quantity) + LangText("Total_4") + QLatin1String(gap)
           + Shown(total) + SignSymbol(kind).value_or(QString());
}

void WriteThreePhases(RowBuilder &b, const F &r)
{
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_UIf") + QStringLiteral("  3 ") + LangText("Phase_15"))
        .row(QStringLiteral("X#PR#L2       L12       L23       L31"));
    WriteTableRows(b, r,
                   {{" U    ", {&F::U12, &F::U23, &F::U31}},
                    {" I    ", {&F::I1, &F::I2, &F::I3}},
                    {" #S275u   ", {&F::PhiU12, &F::PhiU23, &F::PhiU31}},
                    {" #S275i   ", {&F::PhiI1, &F::PhiI2, &F::PhiI3}},
                    {"thdU  ", {&F::ThdU12Pct, &F::ThdU23Pct, &F::ThdU31Pct}},
                    {"thdU  ", {&F::ThdU12Abs, &F::ThdU23Abs, &F::ThdU31Abs}},
                    {"thdI  ", {&F::ThdI1Pct, &F::ThdI2Pct, &F::ThdI3Pct}},
                    {"thdI  ", {&F::ThdI1Abs, &F::ThdI2Abs, &F::ThdI3Abs}},
                    {" ", {}},
                    {"f:     ", {&F::Freq}}},
                   10);
    b.row(TotalRow("P", ":  ", r.PTotal, QStringLiteral("0")))
        .row(TotalRow("Q", ":  ", r.QTotal, r.QKindTotal))
        .row(TotalRow("S", ":  ", r.STotal, QStringLiteral("0")))
        .row(TotalRow("PF", ": ", r.PFTotal, r.PFKindTotal))
        .row(QStringLiteral("X#PG3,2.2,37,2.2;8,1.4,8,10.2;"));
}

// Code 67 carries no status suffix: its title ends with the phase text.
void WriteUIf(RowWriterContext &context)
{
    const F &r = context.results().Funct_UIf;
    RowBuilder b(context);
    if (r.Phases == 0)
        WriteTwoPhases(b, r);
    else if (r.Phases == 1)
        WriteThreePhases(b, r);
}

}

RowWriterEntries UIfRowWriters()
{
    return {{"67", WriteUIf}};
}
