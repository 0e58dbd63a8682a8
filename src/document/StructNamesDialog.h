#pragma once

#include "document/StructureNames.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The "Structure Names" dialog: one box per item type, its list the type's names and its
// text the chosen name for new items. Created once at start; its creation brings the file
// and the settings store up to date. The boxes are a working copy: only OK stores them.
class TfrmStructNames : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStructNames(QWidget *parent = nullptr);
    ~TfrmStructNames() override;

    // The dialog of this run, or none before it was created.
    static TfrmStructNames *instance();

    // The box whose Tag is the item type; none for types without names.
    QComboBox *boxOfType(int type) const;

    void LoadStructureNamesIni();
    void LoadStructureNamesReg();
    void SaveStructureNamesIni();
    void SaveStructureNamesReg();
    void ShowDefaultTypeNames();

    // The Structure Names command: shows the dialog; OK stores the file and the settings.
    void execute();

    QPushButton *btnAddName = nullptr;
    QPushButton *btnDefNames = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QTabWidget *pages = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StructureNames::Boxes boxes() const;
    void setBoxes(const StructureNames::Boxes &boxes);
    void setListKeepingText(QComboBox *box, const QStringList &list);
    void NameComboEnter(QComboBox *box);
    void NameComboChange(QComboBox *box);
    void btnAddNameClick();

    std::array<QComboBox *, StructureNames::TypeCount> m_boxes{};
    QComboBox *m_current = nullptr;
};
