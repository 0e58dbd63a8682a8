/*
 * Lets the user edit the names of the item types, one combo box per type; execute stores them only
 * after OK. The boxes share one index with StructureNames::Types() and with the lists and texts of
 * StructureNames::Boxes, the form in which names pass between the widgets and the file or
 * settings. Lists come from the ini file and then texts from the settings, both at creation and at
 * every showing. m_current remembers the box that the add button works on.
 */
#include "document/StructNamesDialog.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A QPointer turns null when the dialog is destroyed, so instance() then returns null instead of a
// dangling pointer.
QPointer<TfrmStructNames> g_instance;

// Types shown on the installation page, in its order; floor, room and table go on the
// general page; the object sits above both.
constexpr int InstallationPageTypes[] = {itBlock,     itFuse,    itConnection, itRCD,  itLightRod,
                                         itElectrode, itConnEl,  itMPE,        itConnMPE, itEarth,
                                         itInverter,  itPanel,   itString};
constexpr int GeneralPageTypes[] = {itFloor, itRoom, itTable};

QString LabelText(int index)
{
    return StructureNames::Capitalised(StructureNames::DefaultName(index) + QStringLiteral(" :"));
}

}

TfrmStructNames::TfrmStructNames(QWidget *parent)
    : QDialog(parent)
{
    using namespace StructureNames;
    setWindowTitle(LangText(QStringLiteral("frmStructNames_30")));
    // A type name is a key of the file: no "=", not starting with ";" or "[".
    const QRegularExpression fits(QStringLiteral("^[^=;\\[\\x00-\\x1f][^=\\x00-\\x1f]*$"));
    for (int i = 0; i < TypeCount; ++i) {
        auto *box = new QComboBox(this);
        box->setEditable(true);
        // Pressing Enter leaves the list alone; a typed name gets into it through btnAddName.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setProperty("Tag", Types()[i].type);
        box->lineEdit()->setMaxLength(MaxTypeNameLength);
        box->lineEdit()->setValidator(new QRegularExpressionValidator(fits, box));
        box->setMinimumWidth(160);
        m_boxes[i] = box;
    }
    auto addRow = [this](QFormLayout *form, int type) {
        // The index is used unchecked, so every type in the page lists must be known to
        // IndexOfType. A type that gets no row would leave its box in the dialog outside any
        // layout.
        const int index = IndexOfType(type);
        form->addRow(new QLabel(LabelText(index)), m_boxes[index]);
    };

    auto *top = new QFormLayout;
    addRow(top, itObject);
    pages = new QTabWidget(this);
    auto *installation = new QWidget;
    auto *installationForm = new QFormLayout(installation);
    for (int type : InstallationPageTypes)
        addRow(installationForm, type);
    auto *general = new QWidget;
    auto *generalForm = new QFormLayout(general);
    for (int type : GeneralPageTypes)
        addRow(generalForm, type);
    pages->addTab(installation, LangText(QStringLiteral("tsInstalation_15")));
    pages->addTab(general, LangText(QStringLiteral("tsGeneral_15")));

    btnAddName = new QPushButton(LangText(QStringLiteral("btnAddName_10")), this);
    btnDefNames = new QPushButton(LangText(QStringLiteral("btnDefNames_15")), this);
    btnOK = new QPushButton(LangText(QStringLiteral("btnOK_8")), this);
    btnCancel = new QPushButton(LangText(QStringLiteral("btnCancel_8")), this);
    btnOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAddName);
    buttons->addWidget(btnDefNames);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    connect(btnAddName, &QPushButton::clicked, this, &TfrmStructNames::btnAddNameClick);
    connect(btnDefNames, &QPushButton::clicked, this, &TfrmStructNames::ShowDefaultTypeNames);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Focus can arrive at the box or at its line edit, so both are watched.
    for (QComboBox *box : m_boxes) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        connect(box, &QComboBox::editTextChanged, this, [this, box] { NameComboChange(box); });
    }
    btnAddName->setEnabled(false);

    // updateFile has to come before LoadStructureNamesIni, which reads the file anew.
    IniFile file(FilePath());
    file.load();
    InitIni(file);
    file.updateFile();
    InitReg();
    setBoxes({});
    LoadStructureNamesIni();
    LoadStructureNamesReg();
    g_instance = this;
}

TfrmStructNames::~TfrmStructNames() = default;

TfrmStructNames *TfrmStructNames::instance()
{
    return g_instance.data();
}

QComboBox *TfrmStructNames::boxOfType(int type) const
{
    const int index = StructureNames::IndexOfType(type);
    return index < 0 ? nullptr : m_boxes[index];
}

StructureNames::Boxes TfrmStructNames::boxes() const
{
    StructureNames::Boxes result;
    for (int i = 0; i < StructureNames::TypeCount; ++i) {
        for (int row = 0; row < m_boxes[i]->count(); ++row)
            result.lists[i].append(m_boxes[i]->itemText(row));
        result.texts[i] = m_boxes[i]->currentText();
    }
    return result;
}

void TfrmStructNames::setListKeepingText(QComboBox *box, const QStringList &list)
{
    // Filling an empty box would make its first entry the text.
    const QString text = box->currentText();
    // Without the blocker, clearing and refilling would run NameComboChange, which changes
    // m_current and the add button.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(list);
    box->setEditText(text);
}

void TfrmStructNames::setBoxes(const StructureNames::Boxes &boxes)
{
    for (int i = 0; i < StructureNames::TypeCount; ++i) {
        setListKeepingText(m_boxes[i], boxes.lists[i]);
        // setListKeepingText has put the old text back, so the new one is set after it.
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->setEditText(boxes.texts[i]);
    }
}

void TfrmStructNames::LoadStructureNamesIni()
{
    IniFile file(StructureNames::FilePath());
    file.load();
    StructureNames::Boxes loaded;
    StructureNames::LoadIni(file, loaded);
    for (int i = 0; i < StructureNames::TypeCount; ++i)
        setListKeepingText(m_boxes[i], loaded.lists[i]);
}

void TfrmStructNames::LoadStructureNamesReg()
{
    // LoadReg is handed the current boxes, lists included, which is why the lists are loaded
    // first; only the texts are taken back.
    StructureNames::Boxes loaded = boxes();
    StructureNames::LoadReg(loaded);
    for (int i = 0; i < StructureNames::TypeCount; ++i) {
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->setEditText(loaded.texts[i]);
    }
}

void TfrmStructNames::SaveStructureNamesIni()
{
    IniFile file(StructureNames::FilePath());
    file.load();
    StructureNames::SaveIni(file, boxes());
    file.updateFile();
}

void TfrmStructNames::SaveStructureNamesReg()
{
    StructureNames::SaveReg(boxes());
}

void TfrmStructNames::ShowDefaultTypeNames()
{
    // Signals are not blocked here, so NameComboChange runs for each box whose text changes. The
    // lists stay as they are, and nothing is stored before OK.
    for (int i = 0; i < StructureNames::TypeCount; ++i)
        m_boxes[i]->setEditText(StructureNames::Capitalised(StructureNames::DefaultName(i)));
}

void TfrmStructNames::execute()
{
    // After Cancel the edited texts stay in the boxes until showEvent loads them afresh.
    if (exec() != QDialog::Accepted)
        return;
    SaveStructureNamesIni();
    SaveStructureNamesReg();
}

void TfrmStructNames::showEvent(QShowEvent *event)
{
    // Edits of an earlier showing that ended with Cancel are dropped.
    LoadStructureNamesIni();
    LoadStructureNamesReg();
    m_current = nullptr;
    btnAddName->setEnabled(false);
    QDialog::showEvent(event);
}

bool TfrmStructNames::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QComboBox *box : m_boxes) {
            if (watched == box || watched == box->lineEdit())
                NameComboEnter(box);
        }
    }
    // The event is only observed; the box still gets it.
    return QDialog::eventFilter(watched, event);
}

void TfrmStructNames::NameComboEnter(QComboBox *box)
{
    // A box entered with an unlisted text keeps the button off until its text changes. Focus
    // moving to the button is not watched, so m_current still names the box when the button is
    // clicked.
    btnAddName->setEnabled(false);
    m_current = box;
}

void TfrmStructNames::NameComboChange(QComboBox *box)
{
    m_current = box;
    bool listed = false;
    for (int row = 0; row < box->count() && !listed; ++row)
        listed = box->itemText(row) == box->currentText();
    // A name can be added when the list already has an entry, the text differs from each entry and
    // the file can hold it. The comparison is case-sensitive: with "Fuse" listed, "fuse" counts as
    // new.
    btnAddName->setEnabled(box->count() > 0 && !listed && StructureNames::FitsFile(box->currentText()));
}

void TfrmStructNames::btnAddNameClick()
{
    if (m_current) {
        const QString text = m_current->currentText();
        const QSignalBlocker quiet(m_current);
        // The name goes to the top of the working list and reaches the file only when the dialog
        // is accepted.
        m_current->insertItem(0, text);
        m_current->setEditText(text);
    }
    btnAddName->setEnabled(false);
}
