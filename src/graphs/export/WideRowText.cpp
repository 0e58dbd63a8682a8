/*
 * Fits cell text to a row in place and writes pieces through a cursor that enlarges the string
 * first, fills the spare characters and cuts the string to the written length when destroyed.
 */
#include "graphs/export/WideRowText.h"

namespace WideTable {

void FitCellText(QString &text, qsizetype start, qsizetype end, bool dotsToCommas)
{
    QChar *const data = text.data();
    for (QChar *c = data + start; c != data + end; ++c) {
        const char16_t u = c->unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n')
            *c = u' ';
        else if (dotsToCommas && u == u'.')
            *c = u',';
    }
}

void AppendCellText(QString &row, QStringView cell, bool dotsToCommas)
{
    const qsizetype start = row.size();
    row += cell;
    FitCellText(row, start, row.size(), dotsToCommas);
}

TextCursor::TextCursor(QString &text, qsizetype room)
    : m_text(text)
    , m_at(text.size())
{
    // Until the cursor is destroyed the text may end in spare characters, so its size is not yet
    // the row's length.
    makeRoom(room);
}

TextCursor::~TextCursor()
{
    m_text.resize(m_at);  // keeps the buffer
}

void TextCursor::putCell(QStringView cell, bool dotsToCommas)
{
    const qsizetype start = m_at;
    put(cell);
    FitCellText(m_text, start, m_at, dotsToCommas);
}

void TextCursor::makeRoom(qsizetype room)
{
    m_text.resize(m_at + room);
}

}
