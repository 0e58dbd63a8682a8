/*
 * Keeps one shared table of service pointers and passes decoding work through it. The table starts
 * out with the do-nothing defaults, and both setters put a default back in place of a null
 * pointer, so a pointer taken from Services() can be used without a check. The table holds bare
 * pointers, so an installed service has to live until it is replaced.
 */
#include "document/DocumentServices.h"

#include "common/StructItem.h"
#include "document/StructureDocument.h"

namespace {

ResultDecoding g_defaultDecoding;
ResultPresentation g_defaultPresentation;
GraphParsing g_defaultGraphs;
ReportUpkeep g_defaultReports;

DocumentServices g_services{&g_defaultDecoding, &g_defaultPresentation, &g_defaultGraphs,
                            &g_defaultReports};

}

void ResultDecoding::decodeResultRecord(StructureDocument &document, const QString &line, int,
                                        TStructItemData &)
{
    if (!line.startsWith(QLatin1Char('F')))
        return;
    // The code is the text after "F;" up to the next ";"; empty when there is no ";".
    // Nothing else is decoded here, so only the code is cleared.
    document.ResultsData.Code.clear();
    if (!line.startsWith(QLatin1String("F;")))
        return;
    // The search starts behind "F;": "F;201;x" gives end 5 and the code "201", while "F;;" gives
    // end 2 and an empty code.
    const qsizetype end = line.indexOf(QLatin1Char(';'), 2);
    if (end >= 0)
        document.ResultsData.Code = line.mid(2, end - 2);
}

QString DecodeStoredLine(StructureDocument &document, const QString &line, int protVer, TStructItemData &item)
{
    // Must come before the decoding, which finds the variant in ResultsContext.
    document.ResultsContext.VariantName = document.InstrumentData.VariantName;
    Services().decoding->decodeResultRecord(document, line, protVer, item);
    return document.ResultsData.Code;
}

const DocumentServices &Services()
{
    return g_services;
}

void SetDocumentServices(ResultDecoding *decoding, ResultPresentation *presentation,
                         GraphParsing *graphs, ReportUpkeep *reports)
{
    g_services.decoding = decoding ? decoding : &g_defaultDecoding;
    g_services.presentation = presentation ? presentation : &g_defaultPresentation;
    g_services.graphs = graphs ? graphs : &g_defaultGraphs;
    g_services.reports = reports ? reports : &g_defaultReports;
}

void SetGraphParsing(GraphParsing *graphs)
{
    g_services.graphs = graphs ? graphs : &g_defaultGraphs;
}
