// Feeds arbitrary text to both graph-string grammars and draws what they read
// into the R(t) chart's and the measurement table's content. A first byte below
// 0x80 picks the instrument's grammar, any other the second one. Parsing and
// drawing must end and never crash, whatever the counts, ranges and times.
#include "graphs/charts/InsulationChart.h"
#include "graphs/charts/MeasurementTable.h"
#include "graphs/data/GraphStrings.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TGraphData graph;
    if (data[0] < 0x80)
        ParseHvGraphString(text, graph);
    else
        ParseGraphString(text, graph);
    BuildInsulationChart(graph, (data[0] & 1) != 0);
    BuildMeasurementTable(graph);
    return 0;
}
