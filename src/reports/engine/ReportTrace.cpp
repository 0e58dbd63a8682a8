/*
 * Picks one page's entries out of the trace in the order they were recorded; a page without
 * entries gives an empty list.
 */
#include "reports/engine/ReportTrace.h"

QList<ReportTrace::Band> ReportTrace::bandsOn(int page) const
{
    QList<Band> result;
    for (const Band &band : bands)
        if (band.page == page)
            result.append(band);
    return result;
}

QStringList ReportTrace::textsOn(int page) const
{
    QStringList result;
    for (const Text &text : texts)
        if (text.page == page)
            result.append(text.text);
    return result;
}
