#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The transfer window: progress of an exchange with the instrument and the user's Cancel
// request, which the instrument link polls between its steps. Shown non-modally.
class TfrmTransfering : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTransfering(QWidget *parent = nullptr);

    QLabel *lbDownLoading;
    QProgressBar *Gauge;
    QProgressBar *GaugeGr;   // progress of a recorded graph; hidden until a reader shows it
    QPushButton *btnCancel;

    bool CancelRequested = false;

public slots:
    void btnCancelClick();
};
