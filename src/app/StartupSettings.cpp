/*
 * Decides the language, language file, help file and logo for this run from three sources: the
 * settings key, the main INI in the program folder and the edition constants. The key names the
 * language, and that name then serves as the INI section holding its file entries. Only the branch
 * for an open key without a language writes to the store.
 */
#include "app/StartupSettings.h"

#include "app/EditionConstants.h"
#include "platform/IniFile.h"
#include "platform/SettingsKey.h"

#include <QDir>

namespace {

const QString FileKey = QStringLiteral("file");
const QString HelpFileKey = QStringLiteral("helpfile");
const QString LanguageValue = QStringLiteral("Language");
const QString LanguageIndexValue = QStringLiteral("LangIndex");
const QString LogoValue = QStringLiteral("LogoImage");

QString inFolder(const QString &folder, const QString &fileName)
{
    return folder + QLatin1Char('/') + fileName;
}

void storeLanguage(SettingsKey &key, const QString &name, int index)
{
    key.writeString(LanguageValue, name);
    key.writeInteger(LanguageIndexValue, index);
}

}

StartupSettings StartupSettings::load(const QString &programFolder)
{
    StartupSettings result;
    LanguageState &lang = result.language;
    const IniFile mainIni(inFolder(programFolder, Edition::MainIniName));
    const QString editionHelp = inFolder(programFolder, Edition::HelpFileName);

    SettingsKey key;
    result.settingsKeyOpened = key.open(SettingsKey::rootPath(), true);
    if (result.settingsKeyOpened && key.valueExists(LanguageValue)) {
        lang.LanguageName = key.readString(LanguageValue);
        // The fallback does not depend on the stored name: a language with no "file" entry in the
        // INI loads the first-run language file.
        lang.LanguageFileName = mainIni.readString(lang.LanguageName, FileKey, Edition::FirstRunLanguageFile);
        lang.HelpFileName = inFolder(programFolder, mainIni.readString(lang.LanguageName, HelpFileKey));
    } else if (result.settingsKeyOpened) {
        // First run: the English entry is written first and then replaced by the edition's
        // default language, so a store that keeps only the first write still has a language.
        storeLanguage(key, Edition::FirstRunLanguage, Edition::FirstRunLanguageIndex);
        storeLanguage(key, Edition::DefaultLanguage, Edition::DefaultLanguageIndex);
        lang.LanguageName = Edition::DefaultLanguage;
        lang.LanguageFileName = mainIni.readString(Edition::DefaultLanguage, FileKey, Edition::DefaultLanguageFile);
        lang.HelpFileName = editionHelp;
    } else {
        // Without the key nothing can be stored, so the run uses the first-run language, not the
        // edition's default, and leaves no trace for the next start.
        lang.LanguageName = Edition::FirstRunLanguage;
        lang.LanguageFileName = mainIni.readString(Edition::FirstRunLanguage, FileKey, Edition::FirstRunLanguageFile);
        lang.HelpFileName = editionHelp;
    }
    if (result.settingsKeyOpened && key.valueExists(LogoValue))
        result.logoFileName = key.readString(LogoValue);
    // Both names start equal in all three branches, so an untouched choice means the next start
    // keeps this language.
    lang.ChosenLanguageName = lang.LanguageName;
    return result;
}
