/*
 * Lets the user pick a port and rate by hand or have PortAutoFinder search for them. m_choice
 * holds the state and the widgets mirror it: takeChoice copies from the widgets, showChoice copies
 * back, and most operations take, act and show in that order. The search works on m_choice
 * directly and runs inside the button's handler, so the dialog depends on messages being processed
 * meanwhile. Settings are saved when the dialog is accepted.
 */
#include "link/TfrmCOM_Port.h"

#include "common/LangText.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/PortAutoFinder.h"
#include "link/PortList.h"
#include "link/RefreshingComboBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The same lister serves the drop-down list and the search. The controls must exist before
// FormCreate, which reads and fills them.
TfrmCOM_Port::TfrmCOM_Port(InstrumentLink &link, QWidget *parent, PortLister listPorts)
    : QDialog(parent)
    , m_link(link)
    , m_listPorts(listPorts ? std::move(listPorts) : PortLister(&PortList::availablePorts))
{
    buildControls();
    FormCreate();
}

TfrmCOM_Port::~TfrmCOM_Port() = default;

void TfrmCOM_Port::buildControls()
{
    setObjectName(QStringLiteral("frmCOM_Port"));
    auto *outer = new QVBoxLayout(this);
    pnComPort = new QFrame(this);
    outer->addWidget(pnComPort);
    auto *layout = new QVBoxLayout(pnComPort);

    rgComPort = new QGroupBox(pnComPort);
    auto *portLayout = new QVBoxLayout(rgComPort);
    cbCOMPort = new RefreshingComboBox(rgComPort);
    cbCOMPort->setMaxVisibleItems(7);
    cbCOMPort->setMinimumContentsLength(16);
    portLayout->addWidget(cbCOMPort);
    layout->addWidget(rgComPort);

    rgBaudRate = new QGroupBox(pnComPort);
    auto *baudLayout = new QVBoxLayout(rgBaudRate);
    baudButtons = new QButtonGroup(this);
    for (int i = 0; i < ComPortChoice::BaudRateCount; ++i) {
        auto *button = new QRadioButton(QString::number(ComPortChoice::baudRate(i)), rgBaudRate);
        // The button's id is the rate index, which takeChoice and showChoice use without
        // conversion.
        baudButtons->addButton(button, i);
        baudLayout->addWidget(button);
    }
    // One button is checked from the start, so checkedId() gives a valid index the first time
    // takeChoice runs.
    baudButtons->button(0)->setChecked(true);
    layout->addWidget(rgBaudRate);

    GroupBox1 = new QFrame(pnComPort);
    GroupBox1->setFrameShape(QFrame::HLine);
    layout->addWidget(GroupBox1);
    auto *modelRow = new QHBoxLayout;
    lbInstrModel1 = new QLabel(pnComPort);
    lbInstrModel = new QLabel(pnComPort);
    modelRow->addWidget(lbInstrModel1);
    modelRow->addWidget(lbInstrModel, 1);
    layout->addLayout(modelRow);
    lbAutoFinding = new QLabel(pnComPort);
    lbAutoFinding->setVisible(false);
    layout->addWidget(lbAutoFinding);
    Memo1 = new QPlainTextEdit(pnComPort);
    Memo1->setReadOnly(true);
    Memo1->setVisible(false);
    layout->addWidget(Memo1);

    auto *buttons = new QHBoxLayout;
    btnAutoFind = new QPushButton(pnComPort);
    btnOK = new QPushButton(pnComPort);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(pnComPort);
    btnCancelAF = new QPushButton(pnComPort);
    btnCancelAF->setVisible(false);
    buttons->addWidget(btnAutoFind);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnCancelAF);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmCOM_Port::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCOM_Port::reject);
    connect(btnAutoFind, &QPushButton::clicked, this, &TfrmCOM_Port::AutoFindPort);
    // The click only sets flags; the search ends at its next check of them. Outside a search
    // m_finder is null and there is nothing to stop.
    connect(btnCancelAF, &QPushButton::clicked, this, [this] {
        CancelAutoFind = true;
        if (m_finder)
            m_finder->CancelAutoFind = true;
    });
    connect(cbCOMPort, &RefreshingComboBox::aboutToShowPopup, this, &TfrmCOM_Port::FillComPortList);
}

// The list is filled before the settings are loaded, so that the loading has ports to work with,
// and the result goes to the link last.
void TfrmCOM_Port::FormCreate()
{
    FillComPortList();
    LoadPortSettings();
    ApplyPortSettings();
    setWindowTitle(LangText(QStringLiteral("frmCOMPort_35")));
    rgComPort->setTitle(QLatin1Char(' ') + LangText(QStringLiteral("rgComPort_10")) + QLatin1Char(' '));
    rgBaudRate->setTitle(QLatin1Char(' ') + LangText(QStringLiteral("rgBaudRate_15")) + QLatin1Char(' '));
    btnOK->setText(LangText(QStringLiteral("btnOK_8")));
    btnCancel->setText(LangText(QStringLiteral("btnCancel_8")));
    btnCancelAF->setText(LangText(QStringLiteral("btnCancel_8")));
    btnAutoFind->setText(LangText(QStringLiteral("btnAutoFind_12")));
    lbAutoFinding->setText(LangText(QStringLiteral("AutoFinding_50")));
    lbInstrModel1->setText(LangText(QStringLiteral("InstrModel_25")));
}

void TfrmCOM_Port::showChoice()
{
    // Clearing and refilling the list would otherwise signal index changes that the user did not
    // make.
    const QSignalBlocker block(cbCOMPort);
    cbCOMPort->clear();
    cbCOMPort->addItems(m_choice.ports());
    cbCOMPort->setCurrentIndex(m_choice.selected());
    // A rate index without a button gives null, and the button checked before stays checked.
    if (QAbstractButton *button = baudButtons->button(m_choice.baudIndex()))
        button->setChecked(true);
}

void TfrmCOM_Port::takeChoice()
{
    m_choice.select(cbCOMPort->currentIndex());
    m_choice.setBaudIndex(baudButtons->checkedId());
}

void TfrmCOM_Port::FillComPortList()
{
    // Takes over the user's present selection first, because showChoice rebuilds the widgets from
    // m_choice and would lose it.
    takeChoice();
    m_choice.FillComPortList(m_listPorts());
    showChoice();
}

void TfrmCOM_Port::LoadPortSettings()
{
    takeChoice();
    m_choice.LoadPortSettings();
    showChoice();
}

void TfrmCOM_Port::ApplyPortSettings()
{
    takeChoice();
    m_choice.ApplyPortSettings(m_link);
}

void TfrmCOM_Port::SavePortSettings()
{
    takeChoice();
    m_choice.SavePortSettings(m_link);
}

QString TfrmCOM_Port::selectedModelText() const
{
    const QString id = m_link.host().checkedModelId();
    // No checked model and the "AutoFind" entry share one text.
    if (id.isEmpty() || id == QLatin1String("AutoFind"))
        return LangText(QStringLiteral("mmInstrModelAutoFind_15"));
    if (id == QLatin1String("GT310B"))
        return QStringLiteral("GARSTEN GT 310 / 310 B");
    if (id == QLatin1String("GT320"))
        return QStringLiteral("GARSTEN GT 320");
    return m_link.host().checkedModelCaption();
}

// Lists the ports and loads the settings anew whenever the dialog appears, so that it does not
// show edits left from an earlier, cancelled use.
void TfrmCOM_Port::showEvent(QShowEvent *event)
{
    lbAutoFinding->setVisible(false);
    FillComPortList();
    LoadPortSettings();
    lbInstrModel->setText(selectedModelText());
    QDialog::showEvent(event);
}

// Saving happens before the dialog closes; reject() is not overridden and saves nothing.
void TfrmCOM_Port::accept()
{
    SavePortSettings();
    QDialog::accept();
}

// Swaps the two cancel buttons and locks the rest. Disabling btnAutoFind matters because messages
// are processed during the search, and a second click could otherwise start another one inside it.
void TfrmCOM_Port::setSearching(bool searching)
{
    lbAutoFinding->setVisible(searching);
    cbCOMPort->setEnabled(!searching);
    rgComPort->setEnabled(!searching);
    rgBaudRate->setEnabled(!searching);
    btnCancel->setVisible(!searching);
    btnOK->setEnabled(!searching);
    btnCancelAF->setVisible(searching);
    btnAutoFind->setEnabled(!searching);
}

void TfrmCOM_Port::AutoFindPort()
{
    setSearching(true);
    // Lets the changed controls be painted before the search takes over the thread.
    QApplication::processEvents();
    // The finder's first pass starts from m_choice, so the widgets' current port and rate must be
    // in it by now.
    takeChoice();
    CancelAutoFind = false;
    PortAutoFinder finder(m_link, m_choice, m_listPorts);
    // Lets the Cancel button reach the running search. The finder is a local object, so the
    // pointer must be cleared before this method returns.
    m_finder = &finder;
    finder.AutoFindPort();
    m_finder = nullptr;
    Memo1->setPlainText(finder.probeLog().join(QLatin1Char('\n')));
    // An empty label means that no model was recognised, and the text shown before stays.
    if (!finder.modelLabel().isEmpty())
        lbInstrModel->setText(finder.modelLabel());
    // The search changed only m_choice. Without this the next takeChoice would overwrite the port
    // and rate it found with the widgets' old values.
    showChoice();
    setSearching(false);
}
