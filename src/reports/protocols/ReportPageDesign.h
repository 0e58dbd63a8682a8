#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <span>

// The design of the four form pages of the PRO report (object, block/MPE,
// lightning rod, floor plan): every label, edit box and check box with its tag,
// design position and caption key, and the rules that place them across the
// page whatever the length of the language texts. The screen pages and the
// print forms both build from this table.

enum class ReportControlKind { Label, Edit, CheckBox };

namespace ReportControlStyle {
enum : unsigned {
    Title = 1,      // title row: bold and larger
    Bold = 2,
    Underline = 4,
    Wrap = 8,       // fixed width, the caption wraps
    Hidden = 16,
};
}

struct ReportControlDesign
{
    const char *name;        // "OO_Label3", "BB_Edit6", "SS_CheckBox12"
    ReportControlKind kind;
    int tag;                 // the report field it shows: the number its name ends with
    int top;
    int left;                // design left; the layout rules move most controls
    int width;               // design width; 0: a label as wide as its caption
    int height;
    const char *captionKey;  // labels only
    unsigned style;

    QString prefix() const { return QString::fromLatin1(name, 2); }
};

// The controls of a form page kind (0 object, 1 block/MPE, 2 lightning rod,
// 3 floor plan) in reading order; empty for other kinds.
std::span<const ReportControlDesign> ReportPageControls(int pageKind);
// The page prefix of a form page kind ("OO", "BB", "SS", "TT"); empty for others.
QString ReportPagePrefix(int pageKind);

// Where the layout puts the controls of one page: name -> rectangle, and the
// panel's width. Labels start as wide as their caption as the measurer says.
struct PageGeometry
{
    QHash<QString, QRect> boxes;
    int width = 0;

    int left(const QString &name) const { return boxes.value(name).left(); }
    int right(const QString &name) const;
    int widthOf(const QString &name) const { return boxes.value(name).width(); }
};

using CaptionWidth = std::function<int(const ReportControlDesign &)>;

// The design rectangles of a page kind, label widths from the measurer.
PageGeometry DesignGeometry(int pageKind, const CaptionWidth &captionWidth);

// LayoutReportPage: places the controls of a form page kind, starting from the
// panel width `startWidth`, and sizes the panel to its content (one extra pass
// at most). Kinds other than 0 to 3 change nothing. Returns the panel width.
int LayoutReportPage(int pageKind, int startWidth, PageGeometry &geometry);

using CaptionHeight = std::function<int(const ReportControlDesign &, int width)>;

// GrowLabelsToTexts: after the layout, every label of the page kind that needs
// more height for its caption at its laid-out width than its design gives it
// grows to that height; when it would then reach the next control below it,
// every control below moves down as far as needed to keep them apart.
void GrowLabelsToTexts(int pageKind, PageGeometry &geometry, const CaptionHeight &captionHeight);

// The width of a comment page panel in a report window `windowWidth` wide.
int CommentPanelWidth(int windowWidth);

// Page margin of the layout.
constexpr int ReportPageMargin = 20;
