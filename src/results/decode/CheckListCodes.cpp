// Inspection records: visual check lists (code 16), inspection schedules and
// REBT check lists (codes 22 to 24, 30 to 32, 36 to 39) and the labelled
// verdict of code 43. They carry no values with units.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

// Field 3 of code 16 counts the lists in the opposite order of ListPage.
const EnumMap &visualListPage()
{
    // Each half is mirrored on its own: 0 to 5 become 5 - n and 6 to 11 become 17 - n, so "2"
    // gives 3 and "7" gives 10.
    static const EnumMap map{{{"0", 5}, {"1", 4}, {"2", 3}, {"3", 2}, {"4", 1}, {"5", 0},
                              {"6", 11}, {"7", 10}, {"8", 9}, {"9", 8}, {"10", 7}, {"11", 6}}};
    return map;
}

FieldLayout<TFunct_VISUAL> visualLayout()
{
    using F = TFunct_VISUAL;
    using Row = FieldRow<F>;
    // Field 3 must be decoded before field 5, because the conditions on field 5 read the ListPage
    // it sets. A "2" in field 3 gives ListPage 3, so the answers go to Answers_SB. Pages n and n +
    // 6 share one text.
    return {&TResultsData::Funct_VISUAL, {
        Row::at(3).set(&F::ListPage, visualListPage()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        // The answers go to the list that ListPage names (first or second page).
        Row::at(5).when(&F::ListPage, {0, 6}).text(&F::Answers_E),
        Row::at(5).when(&F::ListPage, {1, 7}).text(&F::Answers_EE),
        Row::at(5).when(&F::ListPage, {2, 8}).text(&F::Answers_WS),
        Row::at(5).when(&F::ListPage, {3, 9}).text(&F::Answers_SB),
        Row::at(5).when(&F::ListPage, {4, 10}).text(&F::Answers_CM),
        Row::at(5).when(&F::ListPage, {5, 11}).text(&F::Answers_G),
        Row::from(6).unexpected(),
    }};
}

// Ten codes share this layout; the member pointer decides which record of TResultsData a line
// fills.
FieldLayout<TInspectionListPage> listPageLayout(TInspectionListPage TResultsData::*record)
{
    using F = TInspectionListPage;
    using Row = FieldRow<F>;
    return {record, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).text(&F::Answers),
        Row::at(6).text(&F::Page),
        Row::from(7).unexpected(),
    }};
}

FieldLayout<TFunct_VISUAL_EAS> labelledVerdictLayout()
{
    using F = TFunct_VISUAL_EAS;
    using Row = FieldRow<F>;
    // Fields 3 and 6 are accepted and dropped, while anything from field 7 on counts as
    // unexpected. The status goes through statusDigit here, not through directDigit as in the
    // other two layouts.
    return {&TResultsData::Funct_VISUAL_EAS, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).text(&F::Text),
        Row::at(6).ignore(),
        Row::from(7).unexpected(),
    }};
}

}

void RegisterInspectionCodes(CodeRegistry &r)
{
    // Only Status is zeroed before a line. ListPage keeps the previous line's value until field 3
    // replaces it.
    r.addRecord(&TResultsData::Funct_VISUAL, {&TFunct_VISUAL::Status});
    r.addLayout("16", 16, visualLayout());

    // To add a code of this form, add a pair here and the same pair in AddInspectionRecordNames.
    const std::pair<int, TInspectionListPage TResultsData::*> lists[] = {
        {22, &TResultsData::Funct_FULSCHED},   {23, &TResultsData::Funct_DOMSCHED},
        {24, &TResultsData::Funct_FUNCTION},   {30, &TResultsData::Funct_REBT_02},
        {31, &TResultsData::Funct_REBT_73},    {32, &TResultsData::Funct_REBT_75},
        {36, &TResultsData::Funct_VISUAL_DCR}, {37, &TResultsData::Funct_VISUAL_DPR},
        {38, &TResultsData::Funct_VISUAL_ICR}, {39, &TResultsData::Funct_VISUAL_IPR}};
    // Each layout needs its record registered too, since finishRegistration looks up a reset for
    // every code. The order of the two calls is free, as the linking happens after all
    // registrations.
    for (const auto &[code, record] : lists) {
        r.addRecord(record, {&TInspectionListPage::Status});
        r.addLayout(QString::number(code), code, listPageLayout(record));
    }

    r.addRecord(&TResultsData::Funct_VISUAL_EAS, {&TFunct_VISUAL_EAS::Status});
    r.addLayout("43", 43, labelledVerdictLayout());
}
