// The status evaluation may take an item's verdicts from when the document was
// read instead of decoding its lines again. That holds only while the verdict
// of a line depends on the line alone: the record whose verdict byte decides a
// code's status must be the record that a line of the code resets and writes,
// whatever an earlier line left in it.

#include "common/results/ResultsData.h"
#include "document/ItemStatus.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeResultRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr TVerdictRecord AllRecords[] = {
    TVerdictRecord::VOLT, TVerdictRecord::ISO, TVerdictRecord::CONT, TVerdictRecord::ZLINE,
    TVerdictRecord::ZLOOP, TVerdictRecord::RCD, TVerdictRecord::EARTH, TVerdictRecord::CURRENT,
    TVerdictRecord::SENSOR, TVerdictRecord::IMD, TVerdictRecord::ISFL, TVerdictRecord::VISUAL,
    TVerdictRecord::ERTCONT, TVerdictRecord::POLAR, TVerdictRecord::CorrCONN, TVerdictRecord::FOLTLOOP,
    TVerdictRecord::FULSCHED, TVerdictRecord::DOMSCHED, TVerdictRecord::FUNCTION, TVerdictRecord::RING,
    TVerdictRecord::CONTAT, TVerdictRecord::VARISTOR, TVerdictRecord::LOOP_Re, TVerdictRecord::REBT_02,
    TVerdictRecord::REBT_73, TVerdictRecord::REBT_75, TVerdictRecord::INC_NEUTR, TVerdictRecord::RPE,
    TVerdictRecord::Zs, TVerdictRecord::VISUAL_EAS, TVerdictRecord::SOCKET, TVerdictRecord::POWER,
    TVerdictRecord::SOLAR, TVerdictRecord::UIf, TVerdictRecord::CONTVOLT, TVerdictRecord::STEPVOLT,
    TVerdictRecord::RES_MICRO,
};

// The verdict byte of the code's record after decoding `line` over a result
// whose every verdict byte holds `leftover`.
int VerdictAfter(const QString &line, int code, std::uint8_t leftover)
{
    TResultsContext context;
    for (TVerdictRecord record : AllRecords)
        VerdictByte(context.ResultsData, record) = leftover;
    DecodeResultRecord(context, line, 2, nullptr);
    return VerdictByte(context.ResultsData, VerdictRecordOfCode(code));
}

TEST(VerdictOfLine, EveryVerdictCodeDecidesFromItsOwnLine)
{
    int codes = 0;
    for (const QString &text : DecodeRegistry().codes()) {
        const int code = text.toInt();
        if (VerdictRecordOfCode(code) == TVerdictRecord::None)
            continue;
        ++codes;
        for (const char *status : {"0", "1", "2"}) {
            const QString line = QStringLiteral("F;%1;0;%2;").arg(code).arg(QLatin1String(status));
            EXPECT_EQ(VerdictAfter(line, code, 0), VerdictAfter(line, code, 7)) << line.toStdString();
        }
    }
    EXPECT_GT(codes, 40);
}

}
