#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

// Text made fit for the rows of the wide result table.
namespace WideTable {

// TAB, CR and LF would split a cell or a row: a cell keeps a blank in their
// place; with dotsToCommas "." becomes ",". Changes text from start to end.
void FitCellText(QString &text, qsizetype start, qsizetype end, bool dotsToCommas);

// Appends a cell made fit for a row.
void AppendCellText(QString &row, QStringView cell, bool dotsToCommas);

// Writes pieces into a text after making room for all of them at once: far
// cheaper than appending them one by one. A piece beyond the room makes more.
class TextCursor
{
public:
    TextCursor(QString &text, qsizetype room);
    ~TextCursor();
    TextCursor(const TextCursor &) = delete;
    TextCursor &operator=(const TextCursor &) = delete;

    void put(QStringView piece)
    {
        if (piece.size() > m_text.size() - m_at)
            makeRoom(piece.size());
        std::copy(piece.begin(), piece.end(), m_text.data() + m_at);
        m_at += piece.size();
    }

    // A cell made fit for a row.
    void putCell(QStringView cell, bool dotsToCommas);

private:
    void makeRoom(qsizetype room);

    QString &m_text;
    qsizetype m_at = 0;  // where the next piece goes
};

}
