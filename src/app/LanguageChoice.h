#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class IniFile;

// The languages the language dialog offers and what confirming a choice stores.
namespace LanguageChoice {

struct LanguageList
{
    // The main INI has a section for the language of this run.
    bool currentSectionFound = false;
    QStringList names;        // section names, stored as "Language"
    QStringList displayNames; // "dispname" values shown in the dialog
};

// Every language section after the first section of the main INI whose "file" names an
// existing file in programFolder. Without a section for currentLanguage: only "ENGLISH",
// shown as englishDisplayName.
LanguageList availableLanguages(const IniFile &mainIni, const QString &currentLanguage,
                                const QString &programFolder, const QString &englishDisplayName);

// Item to select when the dialog is created: the stored "LangIndex" (beyond the list: the
// last item), else the first item; -1 for an empty list.
int initialSelection(const std::optional<int> &storedIndex, int itemCount);

// What confirming the dialog with the given item stores: nullopt when the stored
// "LangIndex" already names that item (a missing or unreadable index counts as different).
struct StoredChoice
{
    int languageIndex = 0;
    QString languageName;
};
std::optional<StoredChoice> choiceToStore(const std::optional<int> &storedIndex, int selectedIndex,
                                          const QStringList &names);

// The stored "LangIndex" (nullopt when the key or value is missing or no whole number).
std::optional<int> storedLanguageIndex();

// Confirming the dialog: compares with the stored "LangIndex" and, when it differs,
// writes "LangIndex" and "Language". Returns what was stored.
std::optional<StoredChoice> storeConfirmedChoice(int selectedIndex, const QStringList &names);

}
