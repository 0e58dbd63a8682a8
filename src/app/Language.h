#pragma once

#include "app/StartupSettings.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// The language dialog: the languages of the edition's main INI whose language file
// exists. Created once at start and reused; its list is not rebuilt.
class TfrmLanguage : public QDialog
{
    Q_OBJECT
public:
    TfrmLanguage(const LanguageState &language, const QString &programFolder, QWidget *parent = nullptr);

    QGroupBox *rgLanguage;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QStringList LanguageList; // section names, parallel to the radio items

    int selectedIndex() const;
    void selectIndex(int index);
    int itemCount() const;
    // The current language file does not exist: the program must end.
    bool terminateRequested() const { return m_terminateRequested; }

private:
    void addItem(const QString &caption);

    QButtonGroup *m_items;
    QVBoxLayout *m_itemLayout;
    bool m_terminateRequested = false;
};
