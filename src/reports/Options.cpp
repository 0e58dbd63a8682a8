/*
 * Builds an options dialog from tabs of radio groups, one check box and a pair of buttons. The
 * constructor assembles it with two local helpers, whose widgets start without a parent and are
 * adopted by the layout or tab widget they are put into. The check box does not wait for OK: each
 * toggle goes straight to SetLoadLastUsedContents. showOptions runs the dialog and goes on only
 * when it was accepted.
 */
#include "reports/Options.h"

#include "common/LangText.h"
#include "platform/SettingsKey.h"
#include "reports/prodata/LastUsedValues.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A radio group: a titled box of choices, the first one chosen.
QGroupBox *RadioGroup(const QString &name, const QString &title, const QStringList &items)
{
    // Has no parent yet; adding it to a tab's layout gives it one, and with it an owner.
    auto *group = new QGroupBox(title);
    group->setObjectName(name);
    auto *layout = new QVBoxLayout(group);
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, group);
        // The layout is empty only for the first item, so just that button is checked. The test
        // has to come before addWidget, or no button would start checked. Radio buttons with the
        // same parent exclude each other, so each group keeps its own choice.
        button->setChecked(layout->count() == 0);
        layout->addWidget(button);
    }
    return group;
}

// Stacks the groups from top to bottom in the order given. The page is returned without a parent,
// and addTab hands it to the tab widget.
QWidget *Tab(const QString &name, std::initializer_list<QGroupBox *> groups)
{
    auto *tab = new QWidget;
    tab->setObjectName(name);
    auto *layout = new QVBoxLayout(tab);
    for (QGroupBox *group : groups)
        layout->addWidget(group);
    // Takes up the spare height, so on a page shorter than the tallest one the groups stay
    // together at the top.
    layout->addStretch();
    return tab;
}

}

TfrmOptions::TfrmOptions(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(LangText(QStringLiteral("frmOptions_25")));
    const QString photovoltaic = QStringLiteral("PhotoVoltaic report");
    // Shared by the radio groups of the last three tabs; the first tab has a fixed title of its
    // own.
    const QString certificateType = QStringLiteral(" %1 ").arg(LangText(QStringLiteral("rgCertType_REBT_25")));
    const QString tabCaption = LangText(QStringLiteral("tsGenREBT_25"));

    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(QStringLiteral("pcOptions"));
    pcOptions->addTab(
        Tab(QStringLiteral("tsNICEICReport"),
            {RadioGroup(QStringLiteral("rgCertifType_NCIC_PV"), QStringLiteral(" Certificate type "),
                        {QStringLiteral("Electrical  Installation  Certificate     (ICR3)"),
                         QStringLiteral("Domestic  Electrical  Installation  Certificate     (DCR6)"),
                         QStringLiteral("Electrical installation condition report     (IPR3)"),
                         QStringLiteral("Domestic electrical installation condition report     (DPR5)"),
                         QStringLiteral("Minor Electrical Installation works certificate     (IMR3)"), photovoltaic}),
             RadioGroup(QStringLiteral("rgPrintForm"), QStringLiteral(" Certificate printing  "),
                        {QStringLiteral("NICEIC  Form    (red)"), QStringLiteral("Sample    (green)")})}),
        QStringLiteral("PRO Plus Report"));
    pcOptions->addTab(Tab(QStringLiteral("tsGeneral_REBT"),
                          {RadioGroup(QStringLiteral("rgCertType_REB_GEN"), certificateType,
                                      {LangText(QStringLiteral("CertType_REBT_25")),
                                       LangText(QStringLiteral("CertType_GENERAL_25")), photovoltaic})}),
                      tabCaption);
    pcOptions->addTab(Tab(QStringLiteral("tsZVEH_SiNa"),
                          {RadioGroup(QStringLiteral("rgCertType_ZVEH_SINA_OVE"), certificateType,
                                      {QStringLiteral("gem. ZVEH    (Deutschland)"),
                                       QStringLiteral("gem. SiNa      (Schweiz)"),
                                       QStringLiteral("gem. ÖVE       (Österreich)"), photovoltaic})}),
                      tabCaption);
    pcOptions->addTab(Tab(QStringLiteral("tsGeneral_PV"),
                          {RadioGroup(QStringLiteral("rgCertType_GEN_PV"), certificateType,
                                      {QStringLiteral("General instalaton report"), photovoltaic,
                                       QStringLiteral("Greek ELOT HD384"), QStringLiteral("Greek KEHE"),
                                       QStringLiteral("Russian GOST R 50571 report")})}),
                      tabCaption);

    cbLoadTextFields = new QCheckBox(LangText(QStringLiteral("LoadLastCont_35")), this);
    cbLoadTextFields->setObjectName(QStringLiteral("cbLoadTextFields"));
    // Set before the signal is connected, so showing the stored state does not write it back.
    cbLoadTextFields->setChecked(LoadLastUsedContents());
    // New report pages read the box whenever they are created, whichever button closed the dialog.
    connect(cbLoadTextFields, &QCheckBox::toggled, this, [](bool on) { SetLoadLastUsedContents(on); });

    auto *buttons = new QDialogButtonBox(this);
    // The ampersand makes the caption's first character the button's Alt shortcut, whatever the
    // language.
    QPushButton *ok = buttons->addButton(QStringLiteral("&") + LangText(QStringLiteral("btnOK_8")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    QPushButton *cancel = buttons->addButton(QStringLiteral("&") + LangText(QStringLiteral("btnCancel_8")),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // The box turns the buttons' roles into these two signals, so the buttons need no connections
    // of their own. The result set by accept or reject is what exec() returns in showOptions.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcOptions);
    layout->addWidget(cbLoadTextFields);
    layout->addWidget(buttons);
    loadOptions();
}

void TfrmOptions::showOptions()
{
    // Blocks until the dialog closes. Cancel, Escape and the window's close button all end here
    // with Rejected.
    if (exec() != QDialog::Accepted)
        return;
    // The certificate types configure national report windows this program does not have.
    saveOptions();
}

void TfrmOptions::loadOptions()
{
    SettingsKey key;
    key.open(SettingsKey::rootPath(), false);  // no option is stored
}

void TfrmOptions::saveOptions()
{
    SettingsKey key;
    // Passing true creates the key when it is missing, while loadOptions passes false and only
    // opens an existing one.
    key.open(SettingsKey::rootPath(), true);  // no option is stored
}
