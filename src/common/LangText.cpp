#include "common/LangText.h"

#include "platform/IniFile.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

const QString MissingText = QStringLiteral("**");
const QString LanguageSection = QStringLiteral("Language");

// The language file read once; keys are compared without regard to case.
struct LanguageTexts
{
    QMutex mutex;
    QString fileName;
    bool loaded = false;
    QHash<QString, QString> texts; // lower-case key -> text with line feeds
    // Keys as the code spells them, found before: most lookups repeat a few
    // hundred keys, and then need no lower-case copy of the key.
    QHash<QString, QString> askedKeys;
    std::atomic<quint64> generation = 0;
};

constexpr qsizetype MaxAskedKeys = 16384;

LanguageTexts &languageTexts()
{
    static LanguageTexts texts;
    return texts;
}

void loadTexts(LanguageTexts &state)
{
    state.loaded = true;
    state.texts.clear();
    state.askedKeys.clear();
    if (state.fileName.isEmpty() || !QFileInfo(state.fileName).isFile())
        return;
    const IniFile file(state.fileName);
    for (auto &[key, value] : file.keyValues(LanguageSection)) {
        const QString lowered = key.toLower();
        if (state.texts.contains(lowered))
            continue; // the first of duplicate keys holds
        value.replace(u'§', u'\n');
        state.texts.insert(lowered, value);
    }
}

}

QString LangText(const QString &key)
{
    LanguageTexts &state = languageTexts();
    QMutexLocker lock(&state.mutex);
    if (!state.loaded)
        loadTexts(state);
    if (const auto asked = state.askedKeys.constFind(key); asked != state.askedKeys.constEnd())
        return *asked;
    const QString text = state.texts.value(key.toLower(), MissingText);
    if (state.askedKeys.size() >= MaxAskedKeys)
        state.askedKeys.clear();
    state.askedKeys.insert(key, text);
    return text;
}

bool HasLangText(const QString &key)
{
    LanguageTexts &state = languageTexts();
    QMutexLocker lock(&state.mutex);
    if (!state.loaded)
        loadTexts(state);
    return state.texts.contains(key.toLower());
}

void SetLanguageFile(const QString &absolutePath)
{
    LanguageTexts &state = languageTexts();
    QMutexLocker lock(&state.mutex);
    state.fileName = absolutePath;
    ++state.generation;
    state.loaded = false;
    state.texts.clear();
    state.askedKeys.clear();
}

quint64 LanguageGeneration()
{
    return languageTexts().generation.load();
}

QString LanguageFile()
{
    LanguageTexts &state = languageTexts();
    QMutexLocker lock(&state.mutex);
    return state.fileName;
}
