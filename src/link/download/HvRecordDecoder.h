#pragma once

#include <QByteArray>
#include <QString>

// Turns a record block of the first-generation high-voltage insulation testers
// ("MRG": four bytes, the function number, then quantities and an optional
// graph) into a stored result line of the function codes 201 to 207.
namespace HvRecordDecoder {

// Cuts the graph text off a block: the block ends before the graph marker
// (a byte 0 followed by "G", from the 6th character on); the graph text
// starts four characters after the marker's byte 0, ends before a "*#", and
// every LF CR pair in it becomes the character 20 (decimal), as do any other
// CR LF pair, lone CR and lone LF (so no line break remains). Without a marker
// the graph text is empty and the block stays as it is.
void SplitGraphText(QByteArray &block, QByteArray &graph);

// Position (0-based) of the graph marker's byte 0, -1 when there is none.
qsizetype GraphMarker(const QByteArray &block);

// An empty block leaves `line` and `name` as they are. Each lookup that fails
// shows a plain message and the decoding goes on (after an unknown function
// or sub-function the line stays empty).
void DecodeHvRecord(const QByteArray &block, QString &line, QString &name);

}
