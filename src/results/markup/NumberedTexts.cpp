/*
 * Keeps the language texts "text0" to "text600" in a list indexed by number, where an empty list
 * means not loaded yet.
 */
#include "results/markup/NumberedTexts.h"

#include "common/LangText.h"

void NumberedTexts::load(const std::function<QString(const QString &key)> &lookup)
{
    m_texts.clear();
    m_texts.reserve(LastNumber + 1);
    for (int n = 0; n <= LastNumber; ++n)
        m_texts.append(lookup(QStringLiteral("text") + QString::number(n)));
}

void NumberedTexts::loadFromLanguage()
{
    load([](const QString &key) { return LangText(key); });
}

void NumberedTexts::setText(int number, const QString &text)
{
    if (number < 0 || number > LastNumber)
        return;
    // Pads to all 601 entries first, so a single text set on the program's table makes isLoaded()
    // true and program() then skips the language file.
    while (m_texts.size() <= LastNumber)
        m_texts.append(QString());
    m_texts[number] = text;
}

QString NumberedTexts::text(int number) const
{
    if (number < 0 || number >= m_texts.size())
        return QString();
    return m_texts.at(number);
}

// While no language file is chosen, the table is returned unfilled and the next call tries again.
NumberedTexts &NumberedTexts::program()
{
    static NumberedTexts table;
    // Filled from the language file once one is chosen, unless the program filled it first.
    if (!table.isLoaded() && !LanguageFile().isEmpty())
        table.loadFromLanguage();
    return table;
}
