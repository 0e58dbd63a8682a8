#pragma once

#include "reports/engine/ReportElement.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ReportRun;

// Where a band prints.
enum class BandKind {
    PageHeader,    // top of every page
    Title,         // once, on the first page of its layout
    ColumnHeader,  // every page, after the page header and title
    Detail,        // once per data record
    Summary,       // once after the last record
    PageFooter,    // bottom of every page
    Child,         // right after its parent band
};

// A horizontal strip of the page holding elements. Its height grows with
// stretching memos; a child band prints right after it, on the same page
// when it fits. A band that says where it may be cut continues over pages
// when it is taller than a page.
class ReportBand
{
public:
    ReportBand(const QString &name, BandKind kind, double height);
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    QString Name;
    BandKind Kind;
    double Height;
    bool Enabled = true;
    QColor Color;            // background; invalid for none
    bool LineTop = false;    // a rule along the top edge
    bool LineBottom = false; // a rule along the bottom edge
    // The height of the band that must print on the same page right after
    // this one (0: none); of a next band that will be cut over pages, its part
    // before the first cut. When this band fits on the page but the two do
    // not, the page ends before this band, unless the two would not fit
    // together on a new page either. A next band that may be cut and does not
    // fit a page's body below this one is cut over pages (ReportRun::cutsOverPages).
    double KeepWithNextHeight = 0;

    // For a band that may be taller than a page: where it may be cut, as
    // offsets from its top in units (between its text lines, say). Asked just
    // before a band prints that is taller than the room a new page gives its
    // body, or than that room less the band before it that is kept with it;
    // the band then starts where it falls and continues on the next pages,
    // each page taking it up to the last offset that fits. Unset or empty:
    // the band prints whole.
    std::function<QList<double>(ReportBand &, ReportRun &)> BreakOffsets;

    // Runs before the band prints; setting `print` to false skips it this time.
    std::function<void(ReportBand &, bool &print)> BeforePrint;

    // Adds an element the band owns.
    template <typename Element, typename... Args>
    Element *add(Args &&...args)
    {
        auto element = std::make_unique<Element>(std::forward<Args>(args)...);
        Element *raw = element.get();
        m_elements.push_back(std::move(element));
        return raw;
    }
    const std::vector<std::unique_ptr<ReportElement>> &elements() const { return m_elements; }
    // The element of that name (searched in this band only), or none.
    ReportElement *find(const QString &name) const;

    // The child band, created on first use.
    ReportBand *addChild(const QString &name, double height);
    ReportBand *child() const { return m_child.get(); }

    // Height as printed: the design height, grown by the most a stretching memo outgrows its own.
    double printHeight() const;
    // Height of this band and its enabled children.
    double chainHeight() const;

private:
    std::vector<std::unique_ptr<ReportElement>> m_elements;
    std::unique_ptr<ReportBand> m_child;
};
