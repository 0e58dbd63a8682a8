#pragma once

#include "reports/engine/ReportElement.h"

#include <QImage>

// A picture. Stretch scales it to the element's box (KeepAspect keeps its
// proportions, Center centres it in the box); without Stretch it is drawn
// at one device pixel per picture pixel at 96 dpi, i.e. one unit per pixel.
class ReportImage : public ReportElement
{
public:
    explicit ReportImage(const QString &name) : ReportElement(name) {}

    QImage Picture;
    bool Stretch = true;
    bool KeepAspect = true;
    bool Center = true;

    // Where the picture lands inside the element, in units relative to the band.
    QRectF pictureRect() const;
    void print(ReportRun &run, const QPointF &bandOrigin) override;
};
