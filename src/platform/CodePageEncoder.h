#pragma once

#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

namespace CodePage {

// Encodes many texts into one code page with a single converter: opening a
// converter for each line costs more than the line. Writes what encode() writes;
// an unknown name falls back to windows-1252.
class Encoder
{
public:
    explicit Encoder(const QString &name = QString::fromLatin1(DefaultName));

    QByteArray encode(QStringView text);

private:
    QStringEncoder m_encoder;
    // The Windows 8-bit code pages write ASCII characters as themselves: plain
    // ASCII text, the bulk of what is written, needs no converter then.
    bool m_keepsAscii = false;
};

}
