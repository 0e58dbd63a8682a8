#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the two record decoders of the first-generation binary family share:
// the field list of a stored result line and the reading of a quantity's value.
namespace BinaryRecordFields {

// The byte at 1-based position p of the block; 0 beyond its end.
int ByteAt(const QByteArray &block, qsizetype p);

// Reads a value that begins after position p and ends at a byte 0 (not taken)
// or at the end of the block; p is left on that byte 0. Leading and trailing
// blanks are dropped.
QByteArray ReadValue(const QByteArray &block, qsizetype &p);

// The value as text: windows-1252, read directly when it is plain ASCII.
// CR, LF, the separator 0x14 and the field end ";" become blanks, so that no
// value of an instrument can add a field or a line to the stored result.
QString ValueText(QByteArray value);

// Extends the list with empty fields to at least `count` fields.
void ExtendTo(QStringList &fields, qsizetype count);

// Sets field `position` (from 1), extending the list when it is shorter.
void SetField(QStringList &fields, int position, const QString &text);

// Every field followed by ";".
QString JoinFields(const QStringList &fields);

}
