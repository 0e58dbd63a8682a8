#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class ReportRun;

// One printable element of a band: a label, memo, image, shape or page
// number. Positions are in layout units relative to the band's top left.
class ReportElement
{
public:
    explicit ReportElement(const QString &name) : Name(name) {}
    virtual ~ReportElement() = default;
    ReportElement(const ReportElement &) = delete;
    ReportElement &operator=(const ReportElement &) = delete;

    QString Name;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Enabled = true;

    // Print event: runs just before the element is drawn; it may change the
    // element or draw on the run's page painter itself. For a band cut over
    // pages it runs on every page, with the run's current part telling which
    // part of the band the page shows; the element itself is drawn only with
    // the part that holds its top.
    std::function<void(ReportElement &, ReportRun &)> OnPrint;

    // The height the element needs for its content (a stretching memo grows).
    virtual double contentHeight() const { return Height; }
    QRectF rect() const { return QRectF(Left, Top, Width, Height); }

    // Draws the element with its top left at band origin + (Left, Top).
    virtual void print(ReportRun &run, const QPointF &bandOrigin) = 0;
};
