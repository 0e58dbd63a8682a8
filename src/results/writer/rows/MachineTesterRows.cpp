/*
 * Produces the writers of codes 301 to 305 from tables rather than from one function per code.
 * TableWriter binds a results member, a title key and a row list into a function; when that runs,
 * it fetches the record, writes the title and walks the list in order.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

#include <vector>

// The machine tester: no verdict, so no status suffix; the values carry their
// units in their own text. Every row is written, empty or not.

namespace {

// R is deduced from the first argument, so the member pointers in the list have to belong to that
// same record type.
template <class R>
RowWriter TableWriter(R TResultsData::*record, const char *titleKey, std::initializer_list<ValueRowOf<R>> rows)
{
    // The array behind the initializer list ends with the call, but the returned function lives
    // on, so the rows are copied. The title key is kept as a bare pointer and must outlive the
    // function, as a string literal does.
    const std::vector<ValueRowOf<R>> table(rows);
    return [record, titleKey, table](RowWriterContext &context) {
        // Looked up on each run, so the function reads the results of the context it is given.
        const R &r = context.results().*record;
        RowBuilder b(context);
        b.row(QStringLiteral("X#PR#L1") + LangText(QString::fromLatin1(titleKey)));
        for (const ValueRowOf<R> &row : table)
            b.field(QString::fromLatin1(row.start), r.*(row.field), row.unless);
    };
}

}

RowWriterEntries MachineTesterRowWriters()
{
    using HV = TFunct_HV_MT;
    using DU = TFunct_dU_MT;
    using RA = TFunct_R10A_MT;
    using MO = TFunct_MOhm_MT;
    using DT = TFunct_dt_MT;
    return {
        {"301", TableWriter(&TResultsData::Funct_HV_MT, "HV_16",
                            {{"X#PR#L2I: ", &HV::I}, {"X#PR#L2U: ", &HV::U}, {"X#PR#L3Un: ", &HV::Un},
                             {"X#PR#L3Imax: ", &HV::Imax}})},
        {"302", TableWriter(&TResultsData::Funct_dU_MT, "dU_16",
                            {{"X#PR#L2dU: ", &DU::dU}, {"X#PR#L2I: ", &DU::I}, {"X#PR#L2U: ", &DU::U},
                             {"X#PR#L3dUmax: ", &DU::dUmax}})},
        {"303", TableWriter(&TResultsData::Funct_R10A_MT, "R-10A_16",
                            {{"X#PR#L2R: ", &RA::R}, {"X#PR#L2I: ", &RA::I}, {"X#PR#L2U: ", &RA::U},
                             {"X#PR#L3Rmax: ", &RA::Rmax}})},
        {"304", TableWriter(&TResultsData::Funct_MOhm_MT, "MOhm_16",
                            {{"X#PR#L2R: ", &MO::R}, {"X#PR#L3Un: ", &MO::Un}, {"X#PR#L3Rmin: ", &MO::Rmin}})},
        {"305", TableWriter(&TResultsData::Funct_dt_MT, "dT_16",
                            {{"X#PR#L2t: ", &DT::t}, {"X#PR#L3Syst: ", &DT::Syst}})},
    };
}
