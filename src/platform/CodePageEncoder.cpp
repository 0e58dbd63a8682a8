/*
 * Encodes text by a short cut for plain ASCII or through a converter that is opened once and kept.
 */
#include "platform/CodePageEncoder.h"

#include <algorithm>

namespace CodePage {

namespace {

QString usableName(const QString &name)
{
    return isKnown(name) ? name : QString::fromLatin1(DefaultName);
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}

Encoder::Encoder(const QString &name)
    : m_encoder(usableName(name).toLatin1().constData(), QStringConverter::Flag::Stateless)
    , m_keepsAscii(usableName(name).startsWith(QLatin1String("windows-125"), Qt::CaseInsensitive))
{
}

QByteArray Encoder::encode(QStringView text)
{
    // Latin-1 and these code pages agree below 0x80. Without a valid converter, Latin-1 is the
    // fallback for all text.
    if ((m_keepsAscii && isAscii(text)) || !m_encoder.isValid())
        return text.toLatin1();
    return m_encoder.encode(text);
}

}
