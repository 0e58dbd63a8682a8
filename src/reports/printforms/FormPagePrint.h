#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/printforms/PrintPagePick.h"
#include "reports/printforms/ProPageHeader.h"

#include <QHash>
#include <QPointer>
#include <QSize>

class QLabel;
class QWidget;
class ReportElement;

// The print form of a PRO report form page (object, block/MPE, lightning rod,
// floor plan). It copies the screen page: every label, edit box and check box
// of the report window's page gets a print twin at the same place and in the
// same font. Each run takes the next page-list entry of its kind, fills the
// twins with the screen captions and that entry's item data, and closes up
// the rows to the printed widths.
class FormPagePrint
{
public:
    // `screenPage` holds the report window's controls of that page, laid out.
    FormPagePrint(int pageKind, const QWidget &screenPage, ProPrintContext &context);

    ReportLayout &layout() { return m_layout; }
    int pageKind() const { return m_pageKind; }
    int printFlag() const { return PrintFlag::formPage(m_pageKind); }
    // The twin of a screen control: "P_" + its name.
    ReportElement *twin(const QString &name) const;
    // How far below the page header the first sheet's content starts; a
    // continued sheet starts as far below it.
    double headerGap() const;

private:
    enum class TwinKind { None, Label, Edit, CheckBox, Picture };
    TwinKind twinKindOf(const QWidget &control) const;
    void buildTwins(const QWidget &screenPage);
    void placeEditsOnLabelLines();
    void keepHeaderGapOnContinuedSheet();
    void beforePrint(ReportRun &run);
    void fillPrintPage(const PickedPage &page);
    void fillFloorPlan(const PickedPage &page);
    void closeUpRows();

    int m_pageKind;
    ProPrintContext &m_context;
    ReportLayout m_layout;
    ReportBand *m_detail = nullptr;
    ReportBand *m_continued = nullptr;   // rows below the first sheet's bottom
    double m_sheetHeight = 0;            // room below the page header
    QHash<QString, QPointer<const QLabel>> m_screenLabels;   // twin name -> screen label
    QSize m_floorPlanBox;
};
