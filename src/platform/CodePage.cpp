#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CodePage {

namespace {

QString usableName(const QString &name)
{
    return isKnown(name) ? name : QString::fromLatin1(DefaultName);
}

// The single-byte Windows code pages windows-1250 to windows-1258 read bytes
// below 0x80 as ASCII, so text of such bytes alone needs no conversion table.
bool ExtendsAscii(const QString &name)
{
    return name.size() == 12 && name.startsWith(QLatin1String("windows-125"));
}

}

bool isKnown(const QString &name)
{
    if (name.isEmpty())
        return false;
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

bool keepsAsciiBytes(const QString &name, QByteArrayView asciiBytes)
{
    if (!isKnown(name))
        return false;
    const QByteArray codec = name.toLatin1();
    QStringDecoder decoder(codec.constData(), QStringConverter::Flag::Stateless);
    QStringEncoder encoder(codec.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return false;
    const QString characters = QString::fromLatin1(asciiBytes);
    const QString read = decoder.decode(asciiBytes);
    const QByteArray written = encoder.encode(characters);
    return !decoder.hasError() && !encoder.hasError() && read == characters && written == asciiBytes;
}

QString decode(const QByteArray &bytes, const QString &name)
{
    // Checked before the name is looked up, so that short texts cost no look-up:
    // an unknown name of this form falls back to windows-1252, which reads ASCII alike.
    if ((name.isEmpty() || ExtendsAscii(name)) && QtPrivate::isAscii(QLatin1StringView(bytes)))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(usableName(name).toLatin1().constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text, const QString &name)
{
    QStringEncoder encoder(usableName(name).toLatin1().constData(),
                           QStringConverter::Flag::Default);
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded)
    return !decoder.hasError();
}

QString decodeUtf8OrCodePage(const QByteArray &bytes, const QString &name)
{
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decode(bytes, name);
}

}
