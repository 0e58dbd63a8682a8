#pragma once

#include "reports/engine/ReportElement.h"

#include <QColor>

// A filled rectangle (rules, bars and shaded boxes).
class ReportShape : public ReportElement
{
public:
    explicit ReportShape(const QString &name) : ReportElement(name) {}

    QColor Brush = Qt::black;

    void print(ReportRun &run, const QPointF &bandOrigin) override;
};
