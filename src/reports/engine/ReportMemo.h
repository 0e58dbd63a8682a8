#pragma once

#include "reports/engine/ReportElement.h"

#include <QColor>
#include <QFont>
#include <QStringList>

// Several lines of text. With WordWrap each line is wrapped to the memo's
// width (measured at 96 dpi); with AutoStretch the memo, and so its band,
// grows to show every line.
class ReportMemo : public ReportElement
{
public:
    explicit ReportMemo(const QString &name);

    QFont Font;
    QColor Color = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool WordWrap = true;
    bool AutoStretch = true;
    QStringList Lines;

    // The lines as printed, after wrapping.
    QStringList printedLines() const;
    double contentHeight() const override;

    void print(ReportRun &run, const QPointF &bandOrigin) override;
};
