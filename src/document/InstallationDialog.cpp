/*
 * Lets the user edit two lists of names in a grid and keeps them in the settings store. The
 * constructor builds the grid first and then fills it, with default texts when nothing is stored
 * and otherwise from the store. From then on the cells are what loading, saving and the defaults
 * button work on, and the button changes cells only. Each run of execute() ends by storing or
 * reloading, so one dialog object can be shown repeatedly. Stored values are numbered from 0 like
 * the grid rows, while the default texts are numbered from 1.
 */
#include "document/InstallationDialog.h"

#include "common/LangText.h"
#include "platform/SettingsKey.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int NameColumnWidth = 178;

// Row 0 is stored as Connect_0 although the grid labels it 1. A different numbering here would no
// longer find names already stored.
QString ConnectValue(int row) { return QStringLiteral("Connect_") + QString::number(row); }
QString LocationValue(int row) { return QStringLiteral("Location_") + QString::number(row); }

// Runs the work only when the key opens, and reports nothing either way. A caller that needs an
// answer presets it, as FillDefaultInstallationLists does with stored = false, so a failed open
// reads as nothing stored.
template<typename Work>
void WithSettingsKey(bool create, Work work)
{
    try {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), create))
            work(key);
    } catch (const std::exception &) {
        // Settings that cannot be reached are passed over without a message.
    }
}

}

TfrmInstallation::TfrmInstallation(QWidget *parent)
    : QDialog(parent)
{
    sgInstallation = new QTableWidget(RowCount, 3, this);
    sgInstallation->horizontalHeader()->hide();
    sgInstallation->verticalHeader()->hide();
    sgInstallation->setColumnWidth(ConnectionColumn, NameColumnWidth);
    sgInstallation->setColumnWidth(LocationColumn, NameColumnWidth);
    sgInstallation->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only once a cell has been chosen.
    sgInstallation->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < RowCount; ++row) {
        auto *number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        sgInstallation->setItem(row, 0, number);
        for (int column : {ConnectionColumn, LocationColumn}) {
            auto *cell = new QTableWidgetItem;
            const bool used = column == LocationColumn || row < ConnectionRows;
            // There are 25 rows but only 22 connection names, so the connection cells of rows 22
            // to 24 get no flags and cannot be selected or edited.
            cell->setFlags(used ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags);
            sgInstallation->setItem(row, column, cell);
        }
    }
    // Sized after the number items exist, because the header spacing and the grid width below both
    // read the result.
    sgInstallation->resizeColumnToContents(0);

    pnConnection = new QLabel(LangText(QStringLiteral("Connection_20")), this);
    pnLocation = new QLabel(LangText(QStringLiteral("Location_20")), this);
    btnLoadOrig = new QPushButton(LangText(QStringLiteral("LoadOrig_20")), this);
    btnOK = new QPushButton(LangText(QStringLiteral("btnOK_8")), this);
    btnCancel = new QPushButton(LangText(QStringLiteral("btnCancel_8")), this);
    btnOK->setDefault(true);
    setWindowTitle(LangText(QStringLiteral("Installation_20")));

    auto *headers = new QHBoxLayout;
    headers->addSpacing(sgInstallation->columnWidth(0));
    pnConnection->setFixedWidth(NameColumnWidth);
    headers->addWidget(pnConnection);
    headers->addWidget(pnLocation);
    headers->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnLoadOrig);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(headers);
    layout->addWidget(sgInstallation);
    layout->addLayout(buttons);
    const int gridWidth = sgInstallation->columnWidth(0) + 2 * NameColumnWidth
                          + sgInstallation->verticalScrollBar()->sizeHint().width() + 2 * sgInstallation->frameWidth();
    sgInstallation->setMinimumWidth(gridWidth);
    resize(gridWidth + 24, 480);

    // Passing false overwrites the first 19 rows even when names are stored; the store itself
    // changes only after OK.
    connect(btnLoadOrig, &QPushButton::clicked, this, [this] { FillDefaultInstallationLists(false); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Has to follow the creation of the cells, since setCellText skips a position that has no
    // item.
    if (!FillDefaultInstallationLists(true))
        LoadInstallationLists();
}

// Takes the column first, whereas QTableWidget::item takes the row first.
QString TfrmInstallation::cellText(int column, int row) const
{
    const QTableWidgetItem *cell = sgInstallation->item(row, column);
    return cell ? cell->text() : QString();
}

void TfrmInstallation::setCellText(int column, int row, const QString &text)
{
    if (QTableWidgetItem *cell = sgInstallation->item(row, column))
        cell->setText(text);
}

bool TfrmInstallation::FillDefaultInstallationLists(bool onlyWhenNothingStored)
{
    if (onlyWhenNothingStored) {
        bool stored = false;
        // One value answers for both lists, because saving writes every row of each, empty ones
        // included.
        WithSettingsKey(false, [&stored](SettingsKey &key) { stored = key.valueExists(ConnectValue(1)); });
        if (stored)
            return false;
    }
    // n = 1 fills row 0 and n = 19 fills row 18; rows 19 to 24 keep their text.
    for (int n = 1; n <= DefaultRows; ++n) {
        setCellText(ConnectionColumn, n - 1, LangText(QStringLiteral("Connect_") + QString::number(n)));
        setCellText(LocationColumn, n - 1, LangText(QStringLiteral("Location_") + QString::number(n)));
    }
    return true;
}

void TfrmInstallation::SaveInstallationLists()
{
    WithSettingsKey(true, [this](SettingsKey &key) {
        for (int row = 0; row < ConnectionRows; ++row)
            key.writeString(ConnectValue(row), cellText(ConnectionColumn, row));
        for (int row = 0; row < LocationRows; ++row)
            key.writeString(LocationValue(row), cellText(LocationColumn, row));
    });
}

void TfrmInstallation::LoadInstallationLists()
{
    WithSettingsKey(false, [this](SettingsKey &key) {
        for (int row = 0; row < ConnectionRows; ++row) {
            // A row without a stored value keeps the text it has instead of being emptied.
            if (key.valueExists(ConnectValue(row)))
                setCellText(ConnectionColumn, row, key.readString(ConnectValue(row)));
        }
        for (int row = 0; row < LocationRows; ++row) {
            if (key.valueExists(LocationValue(row)))
                setCellText(LocationColumn, row, key.readString(LocationValue(row)));
        }
    });
}

// Rejecting the dialog does not undo edits in the cells. Without the reload they would reappear at
// the next showing, and a later OK would store them.
void TfrmInstallation::execute()
{
    if (exec() == QDialog::Accepted)
        SaveInstallationLists();
    else
        LoadInstallationLists();
}
