#pragma once

#include "reports/engine/ReportBand.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <functional>
#include <memory>
#include <vector>

class ReportRun;

// One report design: page size and margins, the bands and the events that
// feed it with data. Sizes are layout units (1/96 inch).
class ReportLayout
{
public:
    explicit ReportLayout(const QString &name);
    ReportLayout(const ReportLayout &) = delete;
    ReportLayout &operator=(const ReportLayout &) = delete;

    QString Name;
    bool Frame = false;                 // a rule around the printable area of every page
    bool PrintFirstPageHeader = true;   // the page header also on the first page
    bool PrintLastPageFooter = true;    // the page footer also on the last page
    // Detail bands printed when NeedData is not set.
    int DetailCount = 1;

    // Events of a run: BeforePrint once at its start, NeedData before every
    // detail band (false: no more records), StartPage at every new page,
    // AfterPrint once at its end.
    std::function<void(ReportRun &)> BeforePrint;
    std::function<bool(ReportRun &)> NeedData;
    std::function<void(ReportRun &)> StartPage;
    std::function<void(ReportRun &)> AfterPrint;

    void setPage(QPageSize::PageSizeId size, QPageLayout::Orientation orientation);
    // Margins in millimetres.
    void setMarginsMillimetres(double left, double top, double right, double bottom);
    QPageLayout pageLayout() const;
    double pageWidth() const;
    double pageHeight() const;
    const QMarginsF &margins() const { return m_margins; }
    // Width of every band: the page between the margins, rounded.
    int bandWidth() const;

    // Adds a band the layout owns; bands of one kind print in the order added.
    ReportBand *addBand(const QString &name, BandKind kind, double height);
    // The first band of that kind, or none.
    ReportBand *band(BandKind kind) const;
    // A band (children included) or an element of any band by name, or none.
    ReportBand *findBand(const QString &name) const;
    ReportElement *findElement(const QString &name) const;
    template <typename Element>
    Element *element(const QString &name) const
    {
        return dynamic_cast<Element *>(findElement(name));
    }
    // Every element of every band and child band, in band order.
    std::vector<ReportElement *> allElements() const;

private:
    QPageSize m_pageSize{QPageSize::A4};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
};
