#pragma once

#include <QString>

// User-visible texts by key from the language file chosen at start
// (section "Language"). A missing file or key gives "**"; every "§" of a
// text becomes a line feed.
QString LangText(const QString &key);

// True when the language file holds the key (lists numbered past their texts
// show only the items that have one).
bool HasLangText(const QString &key);

// Chooses the language file for the rest of the run (absolute path) and
// drops what was read from the previous one.
void SetLanguageFile(const QString &absolutePath);

// Grows with every choice of language file: what was made from the texts of
// an earlier generation may be stale.
quint64 LanguageGeneration();

// The language file in use (empty until SetLanguageFile is called).
QString LanguageFile();
