#pragma once

#include "reports/engine/ReportElement.h"

#include <QColor>
#include <QFont>

// A one-line text. With AutoSize its width follows the caption (measured at
// 96 dpi), as a self-sizing label does; the alignment places the text inside
// the label's width.
class ReportLabel : public ReportElement
{
public:
    explicit ReportLabel(const QString &name, const QString &caption = QString());

    QFont Font;
    QColor Color = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool AutoSize = true;

    const QString &Caption() const { return m_caption; }
    // Sets the caption; an auto-sized label takes the text's width and height.
    void setCaption(const QString &caption);
    void setFont(const QFont &font);

    void print(ReportRun &run, const QPointF &bandOrigin) override;

protected:
    // The text drawn (the caption; a page number draws its number).
    virtual QString printedText(const ReportRun &run) const;

private:
    void fitToText();
    QString m_caption;
};
