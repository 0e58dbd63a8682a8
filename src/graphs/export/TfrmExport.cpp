/*
 * Builds a dialog with two radio groups and OK and Cancel buttons, and turns the checked button of
 * each group into an enum value. The link between the two sides is the button id, which is the
 * item's index in the list given to radioGroup. The order of those lists and the id tests in
 * delimiter() and lineEnd() must therefore change together. The radio buttons themselves hold the
 * choices.
 */
#include "graphs/export/TfrmExport.h"

#include "common/LangText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A radio group captioned " text " with one button per item; item 0 is checked.
QGroupBox *radioGroup(const QString &caption, const QStringList &items, QButtonGroup *&buttons, QWidget *parent)
{
    auto *box = new QGroupBox(QLatin1Char(' ') + caption + QLatin1Char(' '), parent);
    // A child of the box, so it is deleted with it. It tracks the radio buttons but does not own
    // them; the box does.
    buttons = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    // An empty item list has no button 0, so callers must pass at least one item.
    buttons->button(0)->setChecked(true);
    return box;
}

}

TfrmExport::TfrmExport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(LangText(QStringLiteral("frmExport_25")));
    // Setting the flags as a whole drops each hint not named here, such as the minimize and
    // maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    rgDelimiter = radioGroup(LangText(QStringLiteral("rgDelim_15")),
                             {LangText(QStringLiteral("DelimTAB_10")), LangText(QStringLiteral("DelimSem_15"))},
                             delimiterButtons, this);
    rgDelimiter->setObjectName(QStringLiteral("rgDelimiter"));
    rgEOLSign = radioGroup(LangText(QStringLiteral("rgEOLSign_15")),
                           {LangText(QStringLiteral("EOLSignCRLF_10")), LangText(QStringLiteral("EOLSignCR_5")),
                            LangText(QStringLiteral("EOLSignLF_5"))},
                           lineEndButtons, this);
    rgEOLSign->setObjectName(QStringLiteral("rgEOLSign"));

    btnOK = new QPushButton(LangText(QStringLiteral("btnOK_8")), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(LangText(QStringLiteral("btnCancel_8")), this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *choices = new QHBoxLayout;
    choices->addWidget(rgDelimiter);
    choices->addWidget(rgEOLSign);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint: the user can't resize it, and longer language
    // texts widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

DelimitedExport::Delimiter TfrmExport::delimiter() const
{
    // Id 1 is the second caption given to radioGroup. Id 0, and the -1 of a group with nothing
    // checked, give TAB.
    return delimiterButtons->checkedId() == 1 ? DelimitedExport::Delimiter::Semicolon : DelimitedExport::Delimiter::Tab;
}

DelimitedExport::LineEnd TfrmExport::lineEnd() const
{
    switch (lineEndButtons->checkedId()) {
    case 1: return DelimitedExport::LineEnd::Cr;
    case 2: return DelimitedExport::LineEnd::Lf;
    // Id 0, or -1 when nothing is checked.
    default: return DelimitedExport::LineEnd::CrLf;
    }
}
