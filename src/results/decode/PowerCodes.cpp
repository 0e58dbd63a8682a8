// Power analyser record TFunct_POWER (code 65): power, energy, harmonics, scope.

#include "results/decode/ArrayCount.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/UnitPrefix.h"

namespace {

using F = TFunct_POWER;
using Row = FieldRow<F>;

enum PowerSubFunction : std::uint8_t { Power = 0, Energy = 1, Harmonics = 2, Scope = 3 };

const EnumMap &subFunctions()
{
    static const EnumMap map{{{"1", Power}, {"2", Energy}, {"3", Harmonics}, {"6", Scope}}};
    return map;
}

// Sizes a U/I list (SetHarmonicPoints, SetScopePoints); every element's units
// start again from "V" and "A".
template <class Point>
void SetPoints(QList<Point> &points, int count)
{
    points.resize(count);
    for (Point &point : points) {
        point.U.Unit = QStringLiteral("V");
        point.I.Unit = QStringLiteral("A");
    }
}

// Field 7 of a harmonics or scope line: the count, which sizes the list at once,
// so the count text and the list always agree.
template <class Point>
Row countField(std::uint8_t sub, QList<Point> F::*list, QString F::*countText)
{
    return Row::at(7).when(&F::SubFunction, {sub}).call([list, countText](DecodeLine &line, F &record, QString &text) {
        const int count = ReadArrayCount(line, 7, text);
        record.*countText = QString::number(count);
        SetPoints(record.*list, count);
    });
}

// Fields 8 on: the n voltages, then the n currents, each keeping its unit prefix.
// With an empty list field 8 is dropped and later fields are unexpected.
template <class Point>
Row listFields(std::uint8_t sub, QList<Point> F::*list)
{
    return Row::from(8).when(&F::SubFunction, {sub}).call([list](DecodeLine &line, F &record, QString &text) {
        QList<Point> &points = record.*list;
        const int n = int(points.size());
        const int index = line.field - 8;
        if (index < n)
            StorePrefixedValue(points[index].U, text);
        else if (index < 2 * n)
            StorePrefixedValue(points[index - n].I, text);
        else if (!(n == 0 && index == 0))
            line.markCorrupt();
    });
}

}

void RegisterPowerCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_POWER, {&F::Status}, [](F &record) {
        // The counts were emptied with the texts; their lists go with them.
        record.Harmonics.clear();
        record.Scope.clear();
    });
    r.addUnits({65}, &TResultsData::Funct_POWER,
               {{1, 1, "W"}, {2, 2, "VA"}, {3, 3, "Var"}, {4, 5, ""}, {6, 6, "A"}, {7, 8, "Wh"}, {9, 9, "V"},
                {10, 10, "A"}});

    r.addLayout("65", 65, FieldLayout<F>{&TResultsData::Funct_POWER, {
        Row::at(3).set(&F::SubFunction, subFunctions()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).when(&F::SubFunction, {Power}).value(&F::P),
        Row::at(6).when(&F::SubFunction, {Power}).value(&F::S),
        Row::at(7).when(&F::SubFunction, {Power}).value(&F::Q),
        Row::at(8).when(&F::SubFunction, {Power}).value(&F::PF),
        Row::at(9).when(&F::SubFunction, {Power}).value(&F::THD_U),
        Row::at(10).when(&F::SubFunction, {Power}).value(&F::THD_I),
        Row::at(5).when(&F::SubFunction, {Energy}).value(&F::P),
        Row::at(6).when(&F::SubFunction, {Energy}).value(&F::EPlus),
        Row::at(7).when(&F::SubFunction, {Energy}).value(&F::EMinus),
        Row::at(8).when(&F::SubFunction, {Energy}).text(&F::Time),
        Row::at(5).when(&F::SubFunction, {Harmonics}).value(&F::THD_U),
        Row::at(6).when(&F::SubFunction, {Harmonics}).value(&F::THD_I),
        countField(Harmonics, &F::Harmonics, &F::HarmonicCount),
        listFields(Harmonics, &F::Harmonics),
        Row::at(5).when(&F::SubFunction, {Scope}).value(&F::Uef),
        Row::at(6).when(&F::SubFunction, {Scope}).value(&F::Ief),
        countField(Scope, &F::Scope, &F::ScopeCount),
        listFields(Scope, &F::Scope),
    }});
}
