#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The numbered texts that "#K" + three digits insert: number n is the language
// text of the key "text" + n, for n from 0 to 600. The table is filled once (the
// program fills it at start from the language file); numbers outside it give "".
class NumberedTexts
{
public:
    static constexpr int LastNumber = 600;

    NumberedTexts() = default;

    // Fills all 601 entries from a lookup of the key "text" + n.
    void load(const std::function<QString(const QString &key)> &lookup);
    // Fills the table from the program's language file.
    void loadFromLanguage();
    void setText(int number, const QString &text);

    QString text(int number) const;
    bool isLoaded() const { return !m_texts.isEmpty(); }

    // The table of the running program, read by every parse that is given no
    // other; filled from the language file on first use once a file is chosen.
    static NumberedTexts &program();

private:
    QStringList m_texts;
};
