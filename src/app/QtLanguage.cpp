/*
 * Switches Qt's own translation and the default locale together. A small table maps a language
 * name to both, and apply keeps the one installed translator in a function-local static so that
 * the next call can remove it.
 */
#include "app/QtLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <array>
#include <memory>

namespace {

struct LanguageEntry
{
    const char *languageName; // section of the main INI
    const char *qtTranslation; // base name of Qt's .qm file; empty: Qt's own English
    QLocale::Language language;
    QLocale::Territory territory;
};

constexpr std::array<LanguageEntry, 2> Languages = {{
    {"NEDERLANDS", "qtbase_nl", QLocale::Dutch, QLocale::Netherlands},
    {"ENGLISH", "", QLocale::English, QLocale::UnitedKingdom},
}};

// Ignores case, so "English" finds the ENGLISH row; an unknown name gives null.
const LanguageEntry *entryOf(const QString &languageName)
{
    for (const LanguageEntry &entry : Languages)
        if (languageName.compare(QLatin1String(entry.languageName), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

std::unique_ptr<QTranslator> &installedTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}

namespace QtLanguage {

QLocale localeOf(const QString &languageName)
{
    const LanguageEntry *entry = entryOf(languageName);
    QLocale locale = entry ? QLocale(entry->language, entry->territory) : QLocale::system();
    // Numbers are written without thousands separators, whatever the language.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

bool apply(const QString &languageName)
{
    std::unique_ptr<QTranslator> &installed = installedTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }

    // Stays true when no translation file is expected, as for English or an unknown language.
    bool loaded = true;
    const LanguageEntry *entry = entryOf(languageName);
    if (entry && *entry->qtTranslation) {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(QLatin1String(entry->qtTranslation),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (loaded) {
            QCoreApplication::installTranslator(translator.get());
            // Qt doesn't take ownership of an installed translator, so it must be kept alive here.
            installed = std::move(translator);
        }
    }

    // Must come before the loop, since unsetLocale makes a window take the current default. It
    // also runs after a failed load, so dates and numbers still follow the language.
    QLocale::setDefault(localeOf(languageName));
    // Windows made before take the new locale; their children follow them.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    return loaded;
}

}
