#pragma once

#include <QLabel>
#include <QString>

// A label that draws its own text turned by an angle (tenths of a degree,
// counter-clockwise), used by report layouts. Its text is kept apart from the
// ordinary QLabel text, which stays empty. The turned text is placed with its
// bounding box at the label's top left, and the size hint fits that box.
class TAutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TAutoSizeLabel(QWidget *parent = nullptr);

    const QString &LabelText() const { return m_labelText; }
    quint16 Angle() const { return m_angle; }
    void SetAngle(quint16 angleTenths);

    // Number of repaints requested by text or angle changes (tests).
    int RepaintRequests() const { return m_repaintRequests; }

    friend void SetLabelText(TAutoSizeLabel &label, const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void requestRepaint();
    // Box of the turned text relative to the point it turns about.
    QRectF turnedTextBox() const;

    QString m_labelText;
    quint16 m_angle = 0;
    int m_repaintRequests = 0;
};

// Stores the text and repaints the label; an equal text does nothing.
void SetLabelText(TAutoSizeLabel &label, const QString &text);
