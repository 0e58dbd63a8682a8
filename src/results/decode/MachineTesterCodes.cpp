// Machine-tester records (codes 301 to 305): values only, no verdict, no units.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

// Registers five records and, for each, one layout that copies chosen fields from 3 to 8 of a line
// into the record. Each block pairs a code with its own record type, so the aliases F and Row can
// be redefined without clashing. No row has a condition, so the fields do not depend on each
// other. The empty lists given to addRecord and the absence of status rows go together: no verdict
// is decoded.
void RegisterMachineTesterCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_HV_MT, {});
    r.addRecord(&TResultsData::Funct_dU_MT, {});
    r.addRecord(&TResultsData::Funct_R10A_MT, {});
    r.addRecord(&TResultsData::Funct_MOhm_MT, {});
    r.addRecord(&TResultsData::Funct_dt_MT, {});

    {
        using F = TFunct_HV_MT;
        using Row = FieldRow<F>;
        // The current comes first here, in field 3, and the voltage in field 5. Codes 302 and 303
        // have them in fields 4 and 5, so the rows cannot be shared.
        r.addLayout("301", 301, FieldLayout<F>{&TResultsData::Funct_HV_MT, {
            Row::at(3).value(&F::I),
            Row::at(4).ignore(),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::Imax),
            Row::at(7).value(&F::Un),
            Row::at(8).ignore(),
        }});
    }
    {
        using F = TFunct_dU_MT;
        using Row = FieldRow<F>;
        r.addLayout("302", 302, FieldLayout<F>{&TResultsData::Funct_dU_MT, {
            Row::at(3).value(&F::dU),
            Row::at(4).value(&F::I),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::dUmax),
            Row::range(7, 8).ignore(),
        }});
    }
    {
        using F = TFunct_R10A_MT;
        using Row = FieldRow<F>;
        r.addLayout("303", 303, FieldLayout<F>{&TResultsData::Funct_R10A_MT, {
            Row::at(3).value(&F::R),
            Row::at(4).value(&F::I),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::Rmax),
            Row::range(7, 8).ignore(),
        }});
    }
    {
        using F = TFunct_MOhm_MT;
        using Row = FieldRow<F>;
        // Field 6 is a lower limit here, while codes 301 to 303 store a maximum from the same
        // position.
        r.addLayout("304", 304, FieldLayout<F>{&TResultsData::Funct_MOhm_MT, {
            Row::at(3).value(&F::R),
            Row::range(4, 5).ignore(),
            Row::at(6).value(&F::Rmin),
            Row::at(7).value(&F::Un),
            Row::at(8).ignore(),
        }});
    }
    {
        using F = TFunct_dt_MT;
        using Row = FieldRow<F>;
        // Syst is taken over as a value like the time, without the supply-system map that other
        // records use for their System member.
        r.addLayout("305", 305, FieldLayout<F>{&TResultsData::Funct_dt_MT, {
            Row::at(3).value(&F::t),
            Row::range(4, 6).ignore(),
            Row::at(7).value(&F::Syst),
            Row::at(8).ignore(),
        }});
    }
}
