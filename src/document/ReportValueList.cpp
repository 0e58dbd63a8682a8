/*
 * Turns value lists into the document file's one-line text and back, and row kinds into their
 * stored names and back. join and split have to agree on the two-character separator.
 */
#include "document/ReportValueList.h"

#include "document/ItemSettingsRules.h"

namespace ReportValueList {

QStringList split(QStringView text)
{
    QStringList values;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0) || c == Separator2)
            continue;
        // A ";" inside a value survives, as only one before 0x14 or at the end closes the value:
        // "a;b;" plus 0x14 gives the single value "a;b".
        if (c == QLatin1Char(';') && (i + 1 == text.size() || text.at(i + 1) == Separator2)) {
            values.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    return values;
}

QString join(const QStringList &values)
{
    QString text;
    for (const QString &value : values) {
        text += ItemSettings::OneLineText(value);
        text += QLatin1Char(';');
        text += Separator2;
    }
    return text;
}

}

namespace ReportValueList {

TReportRowKind rowKindOfName(const QString &name)
{
    if (name == QLatin1String("rtBlock")) return rtBlock;
    if (name == QLatin1String("rtFuse")) return rtFuse;
    if (name == QLatin1String("rtRCD")) return rtRCD;
    return rtNone;
}

QString nameOfRowKind(std::uint8_t kind)
{
    switch (kind) {
    case rtBlock: return QStringLiteral("rtBlock");
    case rtFuse: return QStringLiteral("rtFuse");
    case rtRCD: return QStringLiteral("rtRCD");
    default: return QString();
    }
}

}
