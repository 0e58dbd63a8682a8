/*
 * Builds the report rows of a solar measurement, choosing the layout by the record's SubFunction.
 * WriteSolar creates one RowBuilder and passes it by reference to the chosen block writer, so rows
 * come out in call order. Panel, Uoc/Isc and curve records start with a table and close with the
 * shared environment and module settings; inverter records have tables without those settings, and
 * an environment record has its own rows alone. Column alignment depends on the heading texts, row
 * starts and pad widths agreeing with each other.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/writer/PadMarkupCell.h"
#include "results/writer/RowBuilder.h"

// The PV tester (code 66): STC / measured and DC / AC tables whose columns are
// aligned with PadMarkupCell and underlined by rule rows, the environment and
// module settings, and the I-U curves. The title carries no status.

namespace {

using S = TFunct_SOLAR;

QString Shown(const TResultValue &value)
{
    return ValueWithUnit(value);
}

// A table row: its start, then each value but the last padded to the width.
QString TableRow(const QString &start, std::initializer_list<const TResultValue *> values, int width)
{
    QString row = start;
    // The last cell is found by its position, not its value, so equal values do no harm. The list
    // must not be empty, since end() - 1 would then point before it. With {&r.Ustc, &r.Umeas} and
    // width 11, Ustc is padded to 11 and Umeas follows without trailing padding.
    const TResultValue *const *last = values.end() - 1;
    for (const TResultValue *const *v = values.begin(); v != values.end(); ++v)
        row += v == last ? Shown(**v) : PadMarkupCell(Shown(**v), width);
    return row;
}

// An unknown mode gives an empty text, which leaves the environment title ending in " - ".
QString EnvironmentModeText(std::uint8_t mode)
{
    switch (mode) {
    case 0: return QStringLiteral("MANUAL");
    case 1: return QStringLiteral("MEAS.");
    case 2: return QStringLiteral("SYNCH.");
    default: return QString();
    }
}

// The text carries the colon of the label as well: kind 0 makes "Tamb: " and kind 1 "Tcell: ",
// while an unknown kind leaves a bare "T" before the value.
QString TemperatureKindText(std::uint8_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("amb: ");
    case 1: return QStringLiteral("cell: ");
    default: return QString();
    }
}

// The environment rows at a level: "X#PR#L3 " rows under a measurement,
// "X#PR#L2" rows as a record of their own.
void EnvironmentRows(RowBuilder &b, const S &r, bool ownRecord)
{
    const QString title = LangText("Funct_ENV") + QStringLiteral(" - ") + EnvironmentModeText(r.EnvMode);
    // Under a measurement the title and the values share level L3, so the trailing blank in this
    // start is what indents the values. As a record of its own the title is at L1 and the values
    // at L2.
    const QString start = ownRecord ? QStringLiteral("X#PR#L2") : QStringLiteral("X#PR#L3 ");
    b.row((ownRecord ? QStringLiteral("X#PR#L1") : QStringLiteral("X#PR#L3")) + title);
    b.field(start + QStringLiteral("Irr: "), r.Irr);
    b.field(start + QStringLiteral("T") + TemperatureKindText(r.TempKind), r.Temp);
}

// The name of a setting sent as a digit: "1" the first name, "2" the second
// and so on; any other text names nothing.
QString NameOfDigit(const QString &digit, const QStringList &names)
{
    // The comparison is with the exact decimal text of the position plus one. For TestStd "2"
    // gives "IEC_60891", while "0", "02" or an empty text gives no name and the label stands
    // alone.
    for (qsizetype k = 0; k < names.size(); ++k)
        if (digit == QString::number(k + 1))
            return names[k];
    return QString();
}

void ModuleRows(RowBuilder &b, const S &r)
{
    // Puts two settings side by side in one row: the left cell is padded to 28 so that the right
    // column lines up. The blank that starts each setting indents it under the two headings.
    const auto line = [&b](const QString &left, const QString &right) {
        b.row(QStringLiteral("X#PR#L3") + PadMarkupCell(left, 28) + right);
    };
    line(QStringLiteral("Module settings: "), QStringLiteral("Measurement settings:"));
    line(QStringLiteral(" Module: ") + r.Module, QStringLiteral(" Test std: ") + NameOfDigit(r.TestStd, {QStringLiteral("CEI_82_25"), QStringLiteral("IEC_60891")}));
    line(QStringLiteral(" Pmax: ") + Shown(r.Pmax), QStringLiteral(" Irr. sens.: ") + NameOfDigit(r.IrrSensor, {QStringLiteral("Mono"), QStringLiteral("Poly"), QStringLiteral("Pyran."), QStringLiteral("PV Cell")}));
    line(QStringLiteral(" Umpp: ") + Shown(r.Umpp), QStringLiteral(" Irr. min.: ") + r.IrrMin);
    line(QStringLiteral(" Impp: ") + Shown(r.Impp), QStringLiteral(" T. sensor: ") + NameOfDigit(r.TempSensor, {LangText("Tamb_15"), LangText("Tcell_15")}));
    line(QStringLiteral(" Uoc: ") + Shown(r.Uoc), QStringLiteral(" Mod.Ser.: ") + r.ModSer);
    line(QStringLiteral(" Isc: ") + Shown(r.Isc), QStringLiteral(" Mod.Par.: ") + r.ModPar);
    // These five values have no partner on the right, so they are added as ordinary field rows
    // below the two columns.
    b.fields(r, {{"X#PR#L3 NOCT: ", &S::NOCT}, {"X#PR#L3 alfa: ", &S::alfa}, {"X#PR#L3 beta: ", &S::beta},
                 {"X#PR#L3 gamma: ", &S::gamma}, {"X#PR#L3 Rs: ", &S::Rs}});
}

// The blocks that close the panel, Uoc/Isc and I-U curve records.
void SettingsRows(RowBuilder &b, const S &r)
{
    // The rows holding just a blank set the environment block apart from the table above and from
    // the module settings below.
    b.row(QStringLiteral("X#PR#L3 "));
    EnvironmentRows(b, r, false);
    b.row(QStringLiteral("X#PR#L3 "));
    ModuleRows(b, r);
}

void BlankRows(RowBuilder &b, int count)
{
    for (int k = 0; k < count; ++k)
        b.row(QStringLiteral("X#PR#L2 "));
}

void WritePanel(RowBuilder &b, const S &r)
{
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_PANEL"));
    b.row(QStringLiteral("X#PR#L2     STC        MEAS"));
    b.row(TableRow(QStringLiteral("X#PR#L2U   "), {&r.Ustc, &r.Umeas}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2I   "), {&r.Istc, &r.Imeas}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2P   "), {&r.Pstc, &r.Pmeas}, 11));
    // Pm has a value only in the STC column and Pt only in the MEAS column. The padded blank in
    // the Pt row fills the STC cell; without it P_theo would appear under STC.
    b.row(QStringLiteral("X#PR#L2Pm  ") + PadMarkupCell(Shown(r.Pstc_max), 11));
    b.row(QStringLiteral("X#PR#L2Pt  ") + PadMarkupCell(QStringLiteral(" "), 11) + Shown(r.P_theo));
    b.row(TableRow(QStringLiteral("X#PR#L2#S276   "), {&r.Pstc_efi, &r.P_efi}, 11));
    b.row(QStringLiteral("X#PG3,2.2,25,2.2;6,1.4,6,8.2;"));
    SettingsRows(b, r);
}

void WriteOpenCircuit(RowBuilder &b, const S &r)
{
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_UoIsc"));
    // The columns here are 10 wide, not 11 as in the panel table, so the heading and the widths
    // below must be changed together.
    b.row(QStringLiteral("X#PR#L2      STC       MEAS"));
    b.row(TableRow(QStringLiteral("X#PR#L2Uoc  "), {&r.Uoc_stc, &r.Uoc_meas}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2Isc  "), {&r.Isc_stc, &r.Isc_meas}, 10));
    b.row(QStringLiteral("X#PG3,2.2,25,2.2;7,1.4,7,4.2;"));
    SettingsRows(b, r);
}

// A curve row: the count, then every voltage, every current and every power
// (plain watts), each ended by ";".
QString CurveRow(const QString &kind, const QList<TGraph_Piont> &points, qsizetype n, bool standard)
{
    // One pass fills three lists, which are joined only at the end so that the row is grouped by
    // quantity, not by point. Two points give "X#PM2;U1;U2;I1;I2;P1;P2;". An empty value still
    // adds its ";", which keeps later values in their places. The caller must keep n within the
    // size of points, as the index is not checked here.
    QString voltages, currents, powers;
    for (qsizetype k = 0; k < n; ++k) {
        const TGraph_Piont &p = points[k];
        voltages += (standard ? p.Ustc : p.U).Value + QLatin1Char(';');
        currents += (standard ? p.Istc : p.I).Value + QLatin1Char(';');
        powers += PlainValueOrUnchanged(standard ? p.Pstc : p.P) + QLatin1Char(';');
    }
    return kind + QString::number(n) + QLatin1Char(';') + voltages + currents + powers;
}

void WriteCurve(RowBuilder &b, const S &r, const TGraphData_Solar &curve)
{
    // PointCount comes with the data and need not match the stored points. With 5 points a count
    // of 8 becomes 5 and a count of -1 becomes 0, so CurveRow never indexes past the list.
    const qsizetype n = std::clamp<qsizetype>(curve.PointCount, 0, curve.Points.size());
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_UI"));
    b.row(QStringLiteral("X#PR#L2       STC       MEAS"));
    b.row(TableRow(QStringLiteral("X#PR#L2Uoc   "), {&r.Uoc_stc, &r.Uoc_meas}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2Isc   "), {&r.Isc_stc, &r.Isc_meas}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2Umpp  "), {&r.Umpp_stc, &r.Umpp_meas}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2Impp  "), {&r.Impp_stc, &r.Impp_meas}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2Pmpp  "), {&r.Pmpp_stc, &r.Pmpp_meas}, 10));
    b.row(QStringLiteral("X#PG3,2.2,26,2.2;8,1.4,8,7.2;"));
    BlankRows(b, 10);
    // The same points are written twice: "X#PM" carries the STC values and, after ten more blank
    // rows, "X#PK" the measured ones.
    b.row(CurveRow(QStringLiteral("X#PM"), curve.Points, n, true));
    BlankRows(b, 10);
    b.row(CurveRow(QStringLiteral("X#PK"), curve.Points, n, false));
    SettingsRows(b, r);
}

// Modes 0 and 1 write the DC/AC table and its efficiency, and mode 2 adds the table of the three
// phases. A mode above 2 returns before the title, so no row is added.
void WriteInverter(RowBuilder &b, const S &r)
{
    // Mode 1 carries only the DC and AC powers and the efficiency: it gets the
    // same table, whose voltage and current cells stay empty, so none of its
    // values is lost.
    if (r.InverterMode > 2)
        return;
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_INVERT"));
    b.row(QStringLiteral("X#PR#L2     DC        AC"));
    b.row(TableRow(QStringLiteral("X#PR#L2U   "), {&r.Udc, &r.Uac}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2I   "), {&r.Idc, &r.Iac}, 10));
    b.row(TableRow(QStringLiteral("X#PR#L2P   "), {&r.Pdc, &r.Pac}, 10));
    b.row(QStringLiteral("X#PG3,2.2,24,2.2;6,1.4,6,5.2;"));
    b.row(QStringLiteral("X#PR#L2 "));
    b.field("X#PR#L2#S276: ", r.Inv_efi);
    if (r.InverterMode != 2)
        return;
    b.row(QStringLiteral("X#PR#L2 "));
    b.row(QStringLiteral("X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total"));
    // Voltage and current have no total, so these rows stop after phase 3; the power rows below
    // pass a fourth value for the Total column.
    b.row(TableRow(QStringLiteral("X#PR#L2U   "), {&r.U1, &r.U2, &r.U3}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2I   "), {&r.I1, &r.I2, &r.I3}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2P   "), {&r.P1, &r.P2, &r.P3, &r.Ptot}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2Q   "), {&r.Q1, &r.Q2, &r.Q3, &r.Qtot}, 11));
    b.row(TableRow(QStringLiteral("X#PR#L2S   "), {&r.S1, &r.S2, &r.S3, &r.Stot}, 11));
    b.row(QStringLiteral("X#PG3,9.2,48,9.2;6,8.2,6,14.2;"));
    b.row(QStringLiteral("X#PR#L2 "));
    b.field("X#PR#L2#S276: ", r.Phase_efi);
}

void WriteSolar(RowWriterContext &context)
{
    const S &r = context.results().Funct_SOLAR;
    RowBuilder b(context);
    switch (r.SubFunction) {
    case 0: WritePanel(b, r); break;
    case 1: WriteOpenCircuit(b, r); break;
    case 2: WriteInverter(b, r); break;
    case 3: EnvironmentRows(b, r, true); break;
    // The curve points are held by the context's item, not by the results record, so they are
    // passed separately; the summary table above the curves still comes from r.
    case 4: WriteCurve(b, r, context.item().GraphData_Solar); break;
    // An unknown SubFunction adds no rows, not even a title.
    default: break;
    }
}

}

RowWriterEntries SolarRowWriters()
{
    return {{"66", WriteSolar}};
}
