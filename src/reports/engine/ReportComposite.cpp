/*
 * Sends the layouts through one shared ReportRun in list order, skipping null entries and stopping
 * when one returns false.
 */
#include "reports/engine/ReportComposite.h"

#include "reports/engine/ReportRun.h"

ReportTrace ReportComposite::generate(PageSink &sink) const
{
    if (Prepare)
        Prepare();
    ReportTrace trace;
    ReportRun run(sink, trace);
    for (ReportLayout *layout : Reports)
        if (layout && !run.run(*layout))
            break;
    run.finish();
    return trace;
}
