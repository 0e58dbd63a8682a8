#pragma once

#include <QComboBox>

// A drop-down list that announces when it is about to open, so that its
// owner can rebuild the entries first (new adapters appear at once).
class RefreshingComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void aboutToShowPopup();
};
