#pragma once

#include <QImage>
#include <QWidget>

// The floor-plan picture of the floor-plan page: stretched to the box with
// its proportions kept, centred.
class FloorPlanView : public QWidget
{
public:
    using QWidget::QWidget;

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
