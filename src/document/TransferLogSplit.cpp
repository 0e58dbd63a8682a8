/*
 * Looks up a line's code in a table of positions and cuts the field after the fourth ";" into
 * views at those positions. A line with no listed code, or with fewer than four ";", comes back as
 * a single unchanged view. Nothing is copied until text() or writeTo() joins the pieces, so the
 * source line must outlive the result.
 */
#include "document/TransferLogSplit.h"

#include <array>

namespace {

struct Piece
{
    int start;   // 1-based
    int length;
};

struct CodePieces
{
    const char *code;
    std::array<Piece, 8> pieces;  // a length of 0 ends the list
};

// The pieces of a code adjoin, each starting where the one before ends: for "22", 1 + 8 = 9 and 9
// + 5 = 14. Unlisted places in the array are zero and so end the list.
constexpr std::array<CodePieces, 6> SplitCodes = {{
    {"22", {{{1, 8}, {9, 5}, {14, 16}, {30, 29}, {59, 16}}}},
    {"23", {{{1, 7}, {8, 3}, {11, 8}, {19, 29}, {48, 13}}}},
    {"24", {{{1, 2}}}},
    {"30", {{{1, 7}, {8, 7}, {15, 3}, {18, 2}, {20, 11}, {31, 5}, {36, 5}, {41, 2}}}},
    {"31", {{{1, 7}, {8, 5}, {13, 2}, {15, 11}, {26, 5}, {31, 5}, {36, 2}}}},
    {"32", {{{1, 7}, {8, 4}, {12, 2}, {14, 8}, {22, 3}, {25, 5}, {30, 2}}}},
}};

const CodePieces *PiecesOf(QByteArrayView line)
{
    // "F;" then the code, which ends at the next ";" (or the end of the line).
    if (!line.startsWith("F;"))
        return nullptr;
    qsizetype end = line.indexOf(';', 2);
    if (end < 0)
        end = line.size();
    const QByteArrayView code = line.sliced(2, end - 2);
    for (const CodePieces &entry : SplitCodes) {
        if (code == entry.code)
            return &entry;
    }
    return nullptr;
}

}

QByteArray TransferLogStoredLine::text() const
{
    // Gives writeTo() the two append() forms it calls, one for bytes and one for the group number.
    struct Text
    {
        QByteArray bytes;
        void append(QByteArrayView piece) { bytes.append(piece); }
        void append(qint64 number) { bytes.append(QByteArray::number(number)); }
    } text;
    text.bytes.reserve(head.size() + marks.size() + 4);
    writeTo(text);
    return text.bytes;
}

TransferLogStoredLines SplitTransferLogLineViews(QByteArrayView line)
{
    const CodePieces *codePieces = PiecesOf(line);
    if (!codePieces)
        return {{line, {}, 0}};
    // The head: the line up to and including its fourth ";"; a line without four has no field 4 to split.
    qsizetype headEnd = -1;
    // Starting from -1 makes the first search begin at position 0.
    for (int n = 0; n < 4; ++n) {
        headEnd = line.indexOf(';', headEnd + 1);
        if (headEnd < 0)
            return {{line, {}, 0}};
    }
    const QByteArrayView head = line.first(headEnd + 1);
    qsizetype fieldEnd = line.indexOf(';', headEnd + 1);
    if (fieldEnd < 0)
        fieldEnd = line.size();
    const QByteArrayView field = line.sliced(headEnd + 1, fieldEnd - headEnd - 1);

    TransferLogStoredLines lines;
    int group = 0;
    for (const Piece &piece : codePieces->pieces) {
        if (piece.length == 0)
            break;
        // Clamping keeps a short field within bounds without dropping groups: 10 characters under
        // code "22" give groups of 8, 2, 0, 0 and 0 characters, still five lines.
        const qsizetype from = std::min<qsizetype>(piece.start - 1, field.size());
        const qsizetype length = std::min<qsizetype>(piece.length, field.size() - from);
        lines.append({head, field.sliced(from, length), ++group});
    }
    return lines;
}

QList<QByteArray> SplitTransferLogLine(const QByteArray &line)
{
    QList<QByteArray> texts;
    for (const TransferLogStoredLine &stored : SplitTransferLogLineViews(line))
        texts.append(stored.text());
    return texts;
}
