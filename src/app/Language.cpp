/*
 * Builds the language dialog once, with one radio button for each language that LanguageChoice
 * offers, and preselects the stored one. The button ids run from 0 in the order of LanguageList,
 * so selectedIndex can be used directly as an index into that list. Nothing is saved here: OK and
 * Cancel only end the dialog with accept or reject.
 */
#include "app/Language.h"

#include "app/EditionConstants.h"
#include "app/LanguageChoice.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "platform/IniFile.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Also the step by which the dialog grows: three languages give a height of 130 + 2 * 20 = 170.
constexpr int ItemHeight = 20;
constexpr int DesignWidth = 250;
constexpr int DesignHeight = 130; // with one radio item
}

// Members are initialised in the order of their declaration, so rgLanguage must stay declared
// before m_itemLayout, which is built on it.
TfrmLanguage::TfrmLanguage(const LanguageState &language, const QString &programFolder, QWidget *parent)
    : QDialog(parent)
    , rgLanguage(new QGroupBox(this))
    , btnOK(new QPushButton(this))
    , btnCancel(new QPushButton(this))
    , m_items(new QButtonGroup(this))
    , m_itemLayout(new QVBoxLayout(rgLanguage))
{
    setObjectName(QStringLiteral("frmLanguage"));
    rgLanguage->setObjectName(QStringLiteral("rgLanguage"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // No gaps between the items, so that each one adds exactly ItemHeight.
    m_itemLayout->setSpacing(0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgLanguage, 1);
    layout->addLayout(buttons);

    // A missing file only sets the flag and the constructor runs on to its end; whoever creates
    // the dialog has to ask terminateRequested.
    if (!QFileInfo(programFolder + QLatin1Char('/') + language.LanguageFileName).isFile()) {
        UserMessages::information(QStringLiteral("Language Error !"));
        m_terminateRequested = true;
    }

    setWindowTitle(LangText(QStringLiteral("frmLanguage_25")));
    rgLanguage->setTitle(QStringLiteral("  ") + LangText(QStringLiteral("rgLang_15")) + QStringLiteral("  "));
    btnOK->setText(LangText(QStringLiteral("btnOK_8")));
    btnCancel->setText(LangText(QStringLiteral("btnCancel_8")));

    const IniFile mainIni(programFolder + QLatin1Char('/') + Edition::MainIniName);
    const LanguageChoice::LanguageList list = LanguageChoice::availableLanguages(
        mainIni, language.LanguageName, programFolder, LangText(QStringLiteral("rgLangEn_15")));
    LanguageList = list.names;
    // All items must be in before the size and the selection below, as both use itemCount.
    for (const QString &caption : list.displayNames)
        addItem(caption);
    // The design holds one item; each further item grows the dialog, no item shrinks it.
    setFixedSize(DesignWidth, DesignHeight + (itemCount() - 1) * ItemHeight);
    if (!list.currentSectionFound)
        UserMessages::information(LangText(QStringLiteral("msgLangError_30")));

    // Without a section for the current language the list is only the ENGLISH fallback, so the
    // stored index is not consulted and item 0 is taken.
    selectIndex(list.currentSectionFound
                    ? LanguageChoice::initialSelection(LanguageChoice::storedLanguageIndex(), itemCount())
                    : 0);
}

void TfrmLanguage::addItem(const QString &caption)
{
    auto *item = new QRadioButton(caption, rgLanguage);
    item->setFixedHeight(ItemHeight);
    // itemCount is read before the button joins the group, which gives the ids 0, 1, 2 and so on.
    // Without an explicit id QButtonGroup would assign negative ones.
    m_items->addButton(item, itemCount());
    m_itemLayout->addWidget(item);
}

int TfrmLanguage::itemCount() const
{
    return static_cast<int>(m_items->buttons().size());
}

int TfrmLanguage::selectedIndex() const
{
    // Gives -1 while no item is checked.
    return m_items->checkedId();
}

void TfrmLanguage::selectIndex(int index)
{
    // An index without a button, such as the -1 for an empty list, leaves the selection as it is.
    if (QAbstractButton *item = m_items->button(index))
        item->setChecked(true);
}
