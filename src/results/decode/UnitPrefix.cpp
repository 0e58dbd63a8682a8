/*
 * Cuts a value text at its first non-numeric character, so that a prefix such as "k" can join the
 * unit.
 */
#include "results/decode/UnitPrefix.h"

namespace {

bool isNumberCharacter(QChar c)
{
    switch (c.unicode()) {
    case ' ': case ',': case '-': case '.': case '<': case '=': case '>':
        return true;
    default:
        return c >= u'0' && c <= u'9';
    }
}

}

qsizetype UnitPrefixStart(QStringView text)
{
    // Without this test "#S258" would be cut at the "#", leaving an empty value.
    if (text.isEmpty() || text.startsWith(u"#S"))
        return text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNumberCharacter(text.at(i)))
            return i;
    }
    return text.size();
}

QString TakeUnitPrefix(QString &text)
{
    const qsizetype start = UnitPrefixStart(text);
    if (start == text.size())
        return {};
    QString prefix = text.mid(start);
    text.truncate(start);
    return prefix;
}

void StorePrefixedValue(TResultValue &value, QString text)
{
    // The call also shortens text, so it has to come before text is stored.
    value.Unit.prepend(TakeUnitPrefix(text));
    value.Value = text;
}
