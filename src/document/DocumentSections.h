#pragma once

#include "common/InstrumentData.h"
#include "common/OperatorData.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>

// The section lines of a document file, and the numbered lines of its header
// sections: element k is the field of line "k+1: ". Old-format files list the
// same fields in this order without numbers.
namespace DocumentSections {

// The line that ends every section before the structure items.
inline constexpr QLatin1StringView SectionEnd("------");

// Every section header of the file, in file order.
inline constexpr std::array<QLatin1StringView, 10> Headers = {
    QLatin1StringView("$InstrumentData%"),   QLatin1StringView("$HeaderOperator%"),
    QLatin1StringView("$HeaderInstrData%"),  QLatin1StringView("$EndTableData%"),
    QLatin1StringView("$ReportComments%"),   QLatin1StringView("$ReportComments_1%"),
    QLatin1StringView("$ReportComments_2%"), QLatin1StringView("$ReportComments_3%"),
    QLatin1StringView("$ReportComments_4%"), QLatin1StringView("$StructureItems%")};

// True when the line is one of the section headers.
inline bool isHeader(QStringView line)
{
    for (QLatin1StringView header : Headers) {
        if (line == header)
            return true;
    }
    return false;
}

// How a text keeps its line breaks on its one numbered line.
enum class LineBreaks {
    Blanks,       // a one-line text: each CR and LF becomes a blank
    CrSeparated,  // a text of several lines: its lines stay, separated by CR
};

struct NumberedLine
{
    QString *text;
    LineBreaks breaks = LineBreaks::Blanks;
};

// "$InstrumentData%": lines 1 to 11.
inline std::array<NumberedLine, 11> instrumentLines(TInstrumentData &id)
{
    return {{{&id.FamilyCode},
             {&id.InstrName},
             {&id.Model},
             {&id.FwVersion},
             {&id.HwVersion},
             {&id.Line06},
             {&id.SerialNumber},
             {&id.FirmData, LineBreaks::CrSeparated},
             {&id.UserData, LineBreaks::CrSeparated},
             {&id.DocVersion},
             {&id.CalDate}}};
}

// "$HeaderOperator%": lines 1 to 7 (old format: the first five, in a cycle).
inline std::array<NumberedLine, 7> operatorLines(TOperatorData &op)
{
    return {{{&op.Operator1}, {&op.Operator2}, {&op.TestSite1}, {&op.TestSite2}, {&op.Footer}, {&op.Operator3},
             {&op.TestSite3}}};
}

// "$HeaderInstrData%": lines 1 to 4 (old format: the same four in a cycle).
inline std::array<NumberedLine, 4> summaryLines(TInstrumentData &id)
{
    return {{{&id.InstrName}, {&id.Model}, {&id.SerialNumber}, {&id.FirmData, LineBreaks::CrSeparated}}};
}

}
