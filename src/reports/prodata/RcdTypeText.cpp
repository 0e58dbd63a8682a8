#include "reports/prodata/RcdTypeText.h"

#include <QStringList>

namespace {

bool ContainsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

// Symbol codes of the oldest code: the type letters of the symbols found.
QString SymbolCodeType(const QString &s)
{
    QString type;
    if (ContainsAny(s, {"S308", "S309", "S318", "S330", "S331"}))
        type = QStringLiteral("AC");
    else if (ContainsAny(s, {"S310", "S311", "S319", "S332", "S333"}))
        type = QStringLiteral("A");
    else if (ContainsAny(s, {"S321", "S322", "S323", "S326", "S327"}))
        type = QStringLiteral("B");
    else
        return s;
    if (s.contains(QLatin1String("S317")))
        type += QStringLiteral(" / S");
    return type;
}

// The type letters that a plain type text of the oldest code begins with.
QString LetterPrefix(const QString &s)
{
    for (const char *prefix : {"AC", "A", "B+", "B", "F"}) {
        if (s.startsWith(QLatin1String(prefix)))
            return QLatin1String(prefix);
    }
    return QString();
}

}

QString ReportRcdTypeText(const QString &code, const QString &s)
{
    const bool newer = code == QLatin1String("106") || code == QLatin1String("54");
    const bool letter = s.startsWith(u'A') || s.startsWith(u'B') || s.startsWith(u'F');
    if (newer && letter) {
        // The letters and, from the eighth character on, the mark; a text that
        // has no eighth character carries no mark.
        if (s.size() < 8 || s.at(7) == u' ')
            return s.left(2);
        return s.left(2) + QStringLiteral(" / ") + s.mid(7);
    }
    if (s.startsWith(u'#')) {
        if (code == QLatin1String("106"))
            return s.right(4);
        if (code == QLatin1String("54"))
            return s.right(1);
        if (code == QLatin1String("6"))
            return SymbolCodeType(s);
        return s;
    }
    if (code != QLatin1String("6"))
        return s;
    const QString prefix = LetterPrefix(s);
    if (prefix.isEmpty())
        return s;
    if (s.endsWith(QLatin1String("S317")))
        return prefix + QStringLiteral(" / S");
    if (s.endsWith(QLatin1String("S316")))
        return prefix + QStringLiteral(" / G");
    return prefix;
}
