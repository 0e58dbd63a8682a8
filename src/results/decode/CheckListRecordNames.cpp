// Field names of the inspection records: visual check lists (code 16),
// schedules and REBT lists (codes 22 to 24, 30 to 32, 36 to 39) and the
// labelled verdict of code 43.
#include "results/decode/RecordNames.h"

void AddInspectionRecordNames(RecordNameTable &table)
{
    // Byte fields are named together with their member, the texts by name alone, in the order in
    // which visualLayout lists them. The middle list stays empty for all records here.
    table.add({"16"}, &TResultsData::Funct_VISUAL,
              RecordShape<TFunct_VISUAL>{{{"ListPage", &TFunct_VISUAL::ListPage}, {"Status", &TFunct_VISUAL::Status}},
                                         {},
                                         {"Answers_E", "Answers_EE", "Answers_WS", "Answers_SB", "Answers_CM", "Answers_G"}});

    // One shape serves the ten codes below because their records are all of type
    // TInspectionListPage.
    const RecordShape<TInspectionListPage> listPage{{{"Status", &TInspectionListPage::Status}}, {}, {"Answers", "Page"}};
    // These pairs of code and record match those in RegisterInspectionCodes; a change to one list
    // needs the same change in the other, or names and decoded data part.
    table.add({"22"}, &TResultsData::Funct_FULSCHED, listPage);
    table.add({"23"}, &TResultsData::Funct_DOMSCHED, listPage);
    table.add({"24"}, &TResultsData::Funct_FUNCTION, listPage);
    table.add({"30"}, &TResultsData::Funct_REBT_02, listPage);
    table.add({"31"}, &TResultsData::Funct_REBT_73, listPage);
    table.add({"32"}, &TResultsData::Funct_REBT_75, listPage);
    table.add({"36"}, &TResultsData::Funct_VISUAL_DCR, listPage);
    table.add({"37"}, &TResultsData::Funct_VISUAL_DPR, listPage);
    table.add({"38"}, &TResultsData::Funct_VISUAL_ICR, listPage);
    table.add({"39"}, &TResultsData::Funct_VISUAL_IPR, listPage);

    // Fields 3 and 6 of this code are ignored by its layout, so they have no names.
    table.add({"43"}, &TResultsData::Funct_VISUAL_EAS,
              RecordShape<TFunct_VISUAL_EAS>{{{"Status", &TFunct_VISUAL_EAS::Status}}, {}, {"Text"}});
}
