#pragma once

#include <QLocale>
#include <QString>

// Qt's own texts (dialog buttons, file dialogs, calendar) and the locale of dates and
// numbers follow the language choice; the language file's texts do not pass through here.
namespace QtLanguage {

// The locale that goes with a language of the main INI ("NEDERLANDS", "ENGLISH");
// the system's locale for a language this edition does not know. Its numbers have no
// thousands separators.
QLocale localeOf(const QString &languageName);

// Installs Qt's translation of the language (none for English) in place of the one
// installed before, makes the language's locale the default and hands it to the open
// windows that have no locale of their own. False when the translation file was
// expected but could not be loaded (Qt's texts then stay English).
bool apply(const QString &languageName);

}
