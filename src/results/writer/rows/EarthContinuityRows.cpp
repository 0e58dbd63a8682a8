/*
 * Writes the rows of function code 17: a title, the resistance rows, a limit or the overcurrent
 * device rows, and the System row. The record's Mode picks the title text in MethodText and the
 * rows in WriteEarthContinuity, so the two switches have to be kept in step.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

using F = TFunct_ERTCONT;

QString MethodText(std::uint8_t mode)
{
    switch (mode) {
    case 0: return QStringLiteral("#K555");
    case 1: return QStringLiteral("#K556");
    case 2: return QStringLiteral("#K557");
    case 3: return QStringLiteral("#K558");
    case 4: return QStringLiteral("#K557-Fast");
    default: return QString();
    }
}

void PolarityRows(RowBuilder &b, const F &r)
{
    b.field("X#PR#L2R: ", r.R).field("X#PR#L3R+: ", r.Rplus).field("X#PR#L3R-: ", r.Rminus);
}

// The overcurrent device the limit was derived from, under its heading.
void DeviceRows(RowBuilder &b, const F &r)
{
    // Only the exact text "Fuse" is replaced by a label; other breaker types are written as
    // stored.
    const QString device = r.BreakerType == QLatin1String("Fuse") ? LangText("text585") : r.BreakerType;
    b.row(QStringLiteral("X#PL#L3") + LangText("text561") + QStringLiteral(": ") + device)
        .row(QStringLiteral("X#PL#L3") + LangText("text562") + QStringLiteral(": "))
        .field(QStringLiteral("X#PL#L3  ") + LangText("text563") + QStringLiteral(": "), r.CrossSection)
        .field(QStringLiteral("X#PL#L3  ") + LangText("text564") + QStringLiteral(": "), r.NominalCurrent)
        .field("X#PL#L3  Re_lim: ", r.ReLim);
}

void WriteEarthContinuity(RowWriterContext &context)
{
    const F &r = context.results().Funct_ERTCONT;
    RowBuilder b(context);
    b.title(QStringLiteral("#K317: ") + MethodText(r.Mode), r.Status);
    switch (r.Mode) {
    case 0:
        // The low test current shows the resistance alone.
        if (r.TestCurrent.Value == QLatin1String("7"))
            b.field("X#PR#L2R: ", r.R);
        else if (r.TestCurrent.Value == QLatin1String("200"))
            PolarityRows(b, r);
        // Runs for every test current: a value other than "7" or "200" gets no resistance row but
        // still reaches this row and the limit.
        b.field(QStringLiteral("X#PL#L3") + LangText("text560") + QStringLiteral(": "), r.TestCurrent, UnlessDash)
            .limit(r.Lim);
        break;
    case 1:
    case 3:
        PolarityRows(b, r);
        b.limit(r.Lim);
        break;
    case 2:
    case 4:
        PolarityRows(b, r);
        // These modes do not call limit(): their limit is the Re_lim row among the device rows, so
        // an empty breaker type drops it as well.
        if (!r.BreakerType.isEmpty())
            DeviceRows(b, r);
        break;
    // An unknown mode still gets its title, without a method text, and the System row.
    default:
        break;
    }
    b.system(r.System);
}

}

RowWriterEntries EarthContinuityRowWriters()
{
    return {{"17", WriteEarthContinuity}};
}
