// Earth continuity record (code 17).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/LowCurrentCheck.h"
#include "results/decode/RoutedRows.h"

using namespace RoutedRows;
using LowCurrentCheck::byTestCurrent;
using LowCurrentCheck::testCurrentTexts;

namespace {

using F = TFunct_ERTCONT;
using Row = FieldRow<F>;

// Field 3: the digit is not the method ("3" is method 0).
const EnumMap &method()
{
    // The rows below test the stored number, not the digit on the line: "0" is stored as 1 and so
    // read as a WithLimit line.
    static const EnumMap map{{{"0", 1}, {"1", 2}, {"2", 3}, {"3", 0}, {"4", 4}}};
    return map;
}

const TextChoice BreakerTypeTexts{{{"0", ""}, {"1", "B"}, {"2", "C"}, {"3", "D"}, {"4", "Fuse"}}};

// The groups hold stored Mode values: LowCurrent is digit "3", WithLimit digits "0" and "2",
// WithBreaker digits "1" and "4". Each mapped mode is in exactly one group; a mode added to the
// map but to no group would have its fields 5 to 12 ignored.
constexpr std::initializer_list<int> LowCurrent = {0};
constexpr std::initializer_list<int> WithLimit = {1, 3};
constexpr std::initializer_list<int> WithBreaker = {2, 4};

FieldLayout<F> layout()
{
    const auto any = anyField<F>;
    const EnumMap &system = FieldRules::supplySystem();
    // The same value moves with the group: R is field 7 for LowCurrent, 6 for WithLimit and 9 for
    // WithBreaker. For LowCurrent, fields 8 to 10 each give byTestCurrent two rows: the first ones
    // read Rplus, Rminus and System in turn, the second ones take System from field 8 and drop 9
    // and 10.
    return {&TResultsData::Funct_ERTCONT, {
        Row::at(3).set(&F::Mode, method()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),

        Row::at(5).when(&F::Mode, LowCurrent).call(chooseText<F>(&F::TestCurrent, testCurrentTexts())),
        Row::at(5).when(&F::Mode, WithLimit).value(&F::Lim),
        Row::at(5).when(&F::Mode, WithBreaker).call(chooseText<F>(&F::BreakerType, BreakerTypeTexts)),

        Row::at(6).when(&F::Mode, LowCurrent).value(&F::Lim),
        Row::at(6).when(&F::Mode, WithLimit).value(&F::R),
        Row::at(6).when(&F::Mode, WithBreaker).value(&F::CrossSection),

        Row::at(7).when(&F::Mode, LowCurrent).value(&F::R),
        Row::at(7).when(&F::Mode, WithLimit).value(&F::Rplus),
        Row::at(7).when(&F::Mode, WithBreaker).value(&F::NominalCurrent),

        Row::at(8).when(&F::Mode, LowCurrent).call(byTestCurrent<F>(any().value(&F::Rplus), any().set(&F::System, system))),
        Row::at(8).when(&F::Mode, WithLimit).value(&F::Rminus),
        Row::at(8).when(&F::Mode, WithBreaker).value(&F::ReLim),

        Row::at(9).when(&F::Mode, LowCurrent).call(byTestCurrent<F>(any().value(&F::Rminus), any().ignore())),
        Row::at(9).when(&F::Mode, WithLimit).set(&F::System, system),
        Row::at(9).when(&F::Mode, WithBreaker).value(&F::R),

        Row::at(10).when(&F::Mode, LowCurrent).call(byTestCurrent<F>(any().set(&F::System, system), any().ignore())),
        Row::at(10).when(&F::Mode, WithBreaker).value(&F::Rplus),
        Row::at(11).when(&F::Mode, WithBreaker).value(&F::Rminus),
        Row::at(12).when(&F::Mode, WithBreaker).set(&F::System, system),

        Row::range(5, 12).ignore(),  // a field the mode does not carry
        Row::from(13).unexpected(),
    }};
}

}

void RegisterEarthContinuityCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_ERTCONT, {&F::Status, &F::System});
    // The layout has no prefixed row, so no split key is registered for these units.
    r.addUnits({17}, &TResultsData::Funct_ERTCONT,
               {{1, 4, "#S258"}, {5, 5, "mA"}, {6, 6, "mm2"}, {7, 7, "A"}, {8, 8, "#S258"}});
    r.addLayout("17", 17, layout());
}
