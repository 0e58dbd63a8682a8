#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text in the 8-bit Windows code pages that documents, logs and instrument
// replies use. Names are the ones Qt knows, e.g. "windows-1250".
namespace CodePage {

inline constexpr const char *DefaultName = "windows-1252";

// True when the code page is known to this system.
bool isKnown(const QString &name);

// True when the code page reads each of the ASCII bytes as the character of that
// code and writes the characters back as the same bytes. Some known code pages
// do not: UTF-16 reads two bytes as one character, UTF-7 writes "+" as "+-".
bool keepsAsciiBytes(const QString &name, QByteArrayView asciiBytes);

// Decodes bytes of the named code page; an unknown name falls back to windows-1252.
QString decode(const QByteArray &bytes, const QString &name = QString::fromLatin1(DefaultName));

// Encodes text into the named code page; characters it lacks become '?'.
QByteArray encode(const QString &text, const QString &name = QString::fromLatin1(DefaultName));

// True when the bytes form valid UTF-8 (plain ASCII counts as valid).
bool isValidUtf8(const QByteArray &bytes);

// UTF-8 when the bytes are valid UTF-8, else the named code page.
QString decodeUtf8OrCodePage(const QByteArray &bytes,
                             const QString &name = QString::fromLatin1(DefaultName));

}
