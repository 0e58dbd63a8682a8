#pragma once

#include <QString>

// Language, help file and logo of this run, as the main window's creation decides
// them from the settings key and the edition's main INI.
struct LanguageState
{
    QString LanguageName;        // language of this run
    QString ChosenLanguageName;  // language of the next start (the language dialog changes it)
    QString LanguageFileName;    // file name in the program folder
    QString HelpFileName;        // full path
};

struct StartupSettings
{
    LanguageState language;
    QString logoFileName;
    bool settingsKeyOpened = false;

    // Reads (and on a first run writes) the language settings. programFolder holds the
    // main INI, the language files and the help files.
    static StartupSettings load(const QString &programFolder);
};
