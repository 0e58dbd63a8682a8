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

QString TakeUnitPrefix(QString &text)
{
    if (text.isEmpty() || text.startsWith(u"#S"))
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNumberCharacter(text.at(i))) {
            QString prefix = text.mid(i);
            text.truncate(i);
            return prefix;
        }
    }
    return {};
}

void StorePrefixedValue(TResultValue &value, QString text)
{
    value.Unit.prepend(TakeUnitPrefix(text));
    value.Value = text;
}
