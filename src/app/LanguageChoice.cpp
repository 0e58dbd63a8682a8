/*
 * Decides which languages can be chosen, which one is preselected and what a confirmed choice
 * writes to the settings. initialSelection and choiceToStore only calculate from the stored index
 * they are given; storedLanguageIndex and storeConfirmedChoice do the reading and writing. An
 * index here is a position in the list of offered languages, so it has meaning only together with
 * that list.
 */
#include "app/LanguageChoice.h"

#include "platform/IniFile.h"
#include "platform/SettingsKey.h"

#include <QDir>
#include <QFileInfo>

namespace LanguageChoice {

namespace {

bool languageFileExists(const QString &programFolder, const QString &fileName)
{
    // The file name comes from the main INI: it must name a file in the program folder itself.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String("..") || fileName == QLatin1String("."))
        return false;
    // A folder with this name does not count as a language file.
    return QFileInfo(QDir(programFolder).filePath(fileName)).isFile();
}

}

LanguageList availableLanguages(const IniFile &mainIni, const QString &currentLanguage,
                                const QString &programFolder, const QString &englishDisplayName)
{
    LanguageList list;
    // The fallback entry is given without looking for its file.
    if (!mainIni.sectionExists(currentLanguage)) {
        list.names = {QStringLiteral("ENGLISH")};
        list.displayNames = {englishDisplayName};
        return list;
    }
    list.currentSectionFound = true;
    QStringList sections = mainIni.sectionNames();
    if (!sections.isEmpty())
        sections.removeFirst(); // the edition's own section
    for (const QString &section : sections) {
        // A skipped section goes into neither list, so names and displayNames stay parallel.
        if (!languageFileExists(programFolder, mainIni.readString(section, QStringLiteral("file"))))
            continue;
        list.names.append(section);
        list.displayNames.append(mainIni.readString(section, QStringLiteral("dispname")));
    }
    return list;
}

int initialSelection(const std::optional<int> &storedIndex, int itemCount)
{
    if (itemCount <= 0)
        return -1;
    if (!storedIndex || *storedIndex < 0)
        return 0;
    // With 3 items a stored 5 becomes 2, and a stored 1 stays 1.
    return std::min(*storedIndex, itemCount - 1);
}

std::optional<StoredChoice> choiceToStore(const std::optional<int> &storedIndex, int selectedIndex,
                                          const QStringList &names)
{
    // Covers the -1 of a dialog without a checked item and keeps names.at below within range.
    if (selectedIndex < 0 || selectedIndex >= names.size())
        return std::nullopt;
    // Only the indexes are compared: stored 1 and selected 1 write nothing, while selecting item 0
    // with no stored index does write.
    if (storedIndex && *storedIndex == selectedIndex)
        return std::nullopt;
    return StoredChoice{selectedIndex, names.at(selectedIndex)};
}

std::optional<int> storedLanguageIndex()
{
    try {
        SettingsKey key;
        // The value is looked up only after the key has opened.
        if (key.open(SettingsKey::rootPath(), false) && key.valueExists(QStringLiteral("LangIndex")))
            return key.readInteger(QStringLiteral("LangIndex"));
    } catch (const std::exception &) {
        // not a whole number: treated as missing
    }
    return std::nullopt;
}

std::optional<StoredChoice> storeConfirmedChoice(int selectedIndex, const QStringList &names)
{
    const std::optional<StoredChoice> choice = choiceToStore(storedLanguageIndex(), selectedIndex, names);
    if (!choice)
        return std::nullopt;
    SettingsKey key;
    // A key that cannot be opened gives the same nullopt as an unchanged choice; a returned value
    // means that both writes below were reached.
    if (!key.open(SettingsKey::rootPath(), true))
        return std::nullopt;
    key.writeInteger(QStringLiteral("LangIndex"), choice->languageIndex);
    key.writeString(QStringLiteral("Language"), choice->languageName);
    return choice;
}

}
