#pragma once

#include "reports/engine/ReportElement.h"

#include <QColor>
#include <QFont>

class QPaintDevice;

// A one-line text: a caption of several lines shows them separated by a
// blank, and is measured that way. With AutoSize its width follows the
// caption (measured at 96 dpi), as a self-sizing label does; the alignment
// places the text inside the label's width. A label with a width limit never
// draws past it: a wider text is set in a smaller size of its font, down to
// MinPointSize, and what is still too wide is cut with an ellipsis.
class ReportLabel : public ReportElement
{
public:
    explicit ReportLabel(const QString &name, const QString &caption = QString());

    static constexpr double MinPointSize = 6;

    QFont Font;
    QColor Color = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool AutoSize = true;

    const QString &Caption() const { return m_caption; }
    // Sets the caption (in its one-line form); an auto-sized label takes the
    // text's width and height.
    void setCaption(const QString &caption);
    void setFont(const QFont &font);
    // The most width the text may take, in units; 0 for no limit.
    void setMaxWidth(double width);
    double maxWidth() const { return m_maxWidth; }

    // A text as it prints within the width limit: its font and its characters.
    struct Fitted
    {
        QFont font;
        QString text;
    };
    // Measured on `device`; without one, at 96 dpi as the layout is.
    Fitted fitted(const QString &text, const QPaintDevice *device = nullptr) const;

    void print(ReportRun &run, const QPointF &bandOrigin) override;

protected:
    // The text drawn (the caption; a page number draws its number).
    virtual QString printedText(const ReportRun &run) const;

private:
    void fitToText();
    QString m_caption;
    double m_maxWidth = 0;
};
