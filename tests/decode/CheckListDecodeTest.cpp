// Decoding corpus of the inspection records: visual check lists (code 16),
// schedules and REBT lists (codes 22 to 24, 30 to 32, 36 to 39) and the
// labelled verdict of code 43.

#include "decode/DecodeCorpus.h"

#include <gtest/gtest.h>

TEST(InspectionDecode, VisualListCorpus)
{
    ExpectCorpus({
        // Field 3 counts the lists backwards: "3" is the first page of list WS.
        {"F;16;3;5;1120;", "ListPage=2 | Status=5 | Answers_WS=1120"},
        {"F;16;11;0;1120;", "ListPage=6 | Status=0 | Answers_E=1120"},
        {"F;16;0;1;12;", "ListPage=5 | Status=1 | Answers_G=12"},
        // An unknown list number keeps the previous page; the answers go to its list.
        {"F;16;12;1;0011;", "ListPage=2 | Status=1 | Answers_WS=0011", true, {"F;16;3;5;1120;"}},
        {"F;16;0;5;12;x;", "ListPage=5 | Status=5 | Answers_G=12", true},
        {"F;16;5;7;;", "ListPage=0 | Status=0", true},
    });
}

TEST(InspectionDecode, ScheduleAndVerdictCorpus)
{
    std::vector<CorpusCase> cases = {
        {"F;22;0;6;11215;2;", "Status=6 | Answers=11215 | Page=2"},
        {"F;38;0;7;11;1;", "Status=0 | Answers=11 | Page=1", true},
        {"F;24;0;1;11;1;x;", "Status=1 | Answers=11 | Page=1", true},
        // A page without a page number does not show the previous page's number.
        {"F;22;0;1;112;", "Status=1 | Answers=112", false, {"F;22;0;6;11215;2;"}},
        {"F;23;0;5;;", "Status=5"},
        // Code 43 maps its status digit; field 6 is accepted and dropped.
        {"F;43;0;1;abc;x;", "Status=5 | Text=abc"},
        {"F;43;0;1;abc;x;y;", "Status=5 | Text=abc", true},
        {"F;43;0;4;abc;", "Status=0 | Text=abc", true},
    };
    for (const char *code : {"22", "23", "24", "30", "31", "32", "36", "37", "38", "39"})
        cases.push_back({QStringLiteral("F;%1;any;5;10;1;").arg(QLatin1String(code)), "Status=5 | Answers=10 | Page=1"});
    ExpectCorpus(cases);
}
