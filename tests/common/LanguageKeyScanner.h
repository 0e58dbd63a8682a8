#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// Finds the UI text keys that source code looks up with a literal: the first
// argument of LangText("...") and the literal given to any function with a
// text parameter whose name ends in `Key` (captionKey, hintKey ...), such as
// UserMessages::question, or named `key` when the function hands it on to
// LangText or another such function.
// Functions of the platform stand-ins (INI and settings access), functions
// whose own name holds "Key" (addSplitKey, deleteKey) and a few parameter
// names of other kinds of key (splitKey, appKey ...) do not count.
class LanguageKeyScanner
{
public:
    struct KeyUse
    {
        QString key;
        QString file;
        int line = 0;
    };

    // First pass: every source file, so that helpers are known before uses are read.
    void addSource(const QString &fileName, const QString &text, bool isPlatform);
    // Second pass over what addSource collected.
    std::vector<KeyUse> keyUses() const;
    // Helper name -> positions of its key parameters.
    QHash<QString, QSet<int>> resolvedHelpers() const;

    // The text with comments blanked out (line ends kept), string literals intact.
    static QString withoutComments(const QString &text);

private:
    // A function with a text parameter named `key`; it counts as a helper
    // once its body passes that parameter on to one.
    struct Candidate
    {
        QString name;
        int index = 0;
        QString parameter;
        QString body;
    };

    void collectHelpers(const QString &code, bool isPlatform);
    static bool passesOn(const Candidate &candidate, const QHash<QString, QSet<int>> &helpers);

    struct Source
    {
        QString fileName;
        QString code;
    };
    std::vector<Source> m_sources;
    QHash<QString, QSet<int>> m_helpers;
    std::vector<Candidate> m_candidates;
    QSet<QString> m_platformFunctions;
};
