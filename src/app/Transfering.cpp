/*
 * Builds the progress window by hand and turns a click on Cancel into a flag. The window never
 * stops a transfer itself: it sets CancelRequested and hides, and the code running the transfer
 * has to read the flag.
 */
#include "app/Transfering.h"

#include "common/LangText.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only the title hint leaves the title bar without a close button.
TfrmTransfering::TfrmTransfering(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , lbDownLoading(new QLabel(this))
    , Gauge(new QProgressBar(this))
    , GaugeGr(new QProgressBar(this))
    , btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTransfering"));
    setModal(false);
    setFixedSize(366, 149);
    lbDownLoading->setObjectName(QStringLiteral("lbDownLoading"));
    for (QProgressBar *gauge : {Gauge, GaugeGr}) {
        gauge->setRange(0, 100);
        gauge->setValue(0);
        gauge->setTextVisible(true);
        gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: navy; }"));
    }
    Gauge->setObjectName(QStringLiteral("Gauge"));
    GaugeGr->setObjectName(QStringLiteral("GaugeGr"));
    // A hidden widget takes no room in the layout, so the second gauge leaves no gap until it is
    // shown.
    GaugeGr->hide();
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbDownLoading);
    layout->addWidget(Gauge);
    layout->addWidget(GaugeGr);
    layout->addStretch();
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);

    // FormCreate
    CancelRequested = false;
    setWindowTitle(LangText(QStringLiteral("frmTransfering_35")));
    btnCancel->setText(LangText(QStringLiteral("btnCancel_8")));
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTransfering::btnCancelClick);
}

void TfrmTransfering::btnCancelClick()
{
    CancelRequested = true;
    // Handlers run by this call may change the flag, so it is set again afterwards. Hiding keeps
    // the object and the flag, and this class does not reset it for another transfer.
    QApplication::processEvents();
    CancelRequested = true;
    hide();
}
