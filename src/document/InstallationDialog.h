#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The "Installation Names" dialog: up to 22 connection names and 25 location names, kept
// per user in the settings store. The grid is the working copy: OK stores it, Cancel
// reloads the stored values.
class TfrmInstallation : public QDialog
{
    Q_OBJECT
public:
    static constexpr int RowCount = 25;
    static constexpr int ConnectionRows = 22;
    static constexpr int LocationRows = 25;
    static constexpr int DefaultRows = 19;
    static constexpr int ConnectionColumn = 1;
    static constexpr int LocationColumn = 2;

    explicit TfrmInstallation(QWidget *parent = nullptr);

    // Fills rows 0 to 18 with the default texts; with `onlyWhenNothingStored` nothing is
    // filled once the lists were stored. True when it filled them.
    bool FillDefaultInstallationLists(bool onlyWhenNothingStored);
    void SaveInstallationLists();
    void LoadInstallationLists();

    // The Installation command: shows the dialog; OK stores, Cancel reloads.
    void execute();

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);

    QTableWidget *sgInstallation = nullptr;
    QLabel *pnConnection = nullptr;
    QLabel *pnLocation = nullptr;
    QPushButton *btnLoadOrig = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};
