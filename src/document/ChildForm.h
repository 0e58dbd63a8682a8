#pragma once

#include <QWidget>

// The document window: one installation structure with its results.
class TfrmChildForm : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmChildForm(QWidget *parent = nullptr);
};
