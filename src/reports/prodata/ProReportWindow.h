#pragma once

struct TPageData;
class StructureDocument;

// What the PRO report commands need of the PRO report window. The window
// installs itself; until then a window that does nothing stands in.
class ProReportWindow
{
public:
    virtual ~ProReportWindow() = default;

    // Binds the window to a document (Document).
    virtual void setDocument(StructureDocument *) {}
    // Scrolls the four page areas back to their left edge.
    virtual void scrollPagesToLeft() {}
    // ShowReportPage for one entry of the document's page list.
    virtual void showReportPage(const TPageData &) {}
    // UpdateReportNavigation from the document's page list.
    virtual void updateNavigation() {}
    // Shows the window modally; returns when it is closed.
    virtual void showModal() {}
};

// The window in use; never null.
ProReportWindow &ProReportWindowInstance();
// Installs the window; null restores the stand-in. Not owned.
void SetProReportWindow(ProReportWindow *window);
