/*
 * Reduces mark-up rows to small records of command bits, visibility per level and final font, so
 * that line counting and block selection need not read the text again. ItemRowFacts::of gathers
 * the records of one item, taking each from a similar item, from KnownRowFacts or from a fresh
 * parse. SharedFactLists can then replace the finished list with an equal one handed out before.
 */
#include "results/table/RowFacts.h"

#include "results/markup/MarkupParser.h"
#include "results/render/TextRows.h"
#include "results/table/DisplayBounds.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

std::uint32_t markOf(QChar command, QChar argument)
{
    const char a = argument.toLatin1();
    if (command == QLatin1Char('L')) {
        switch (a) {
        case '1': return rmL1;
        case '2': return rmL2;
        case '3': return rmL3;
        default: return 0;
        }
    }
    if (command != QLatin1Char('P'))
        return 0;
    switch (a) {
    case 'C': return rmPC;
    case 'D': return rmPD;
    case 'I': return rmPI;
    case 'K': return rmPK;
    case 'M': return rmPM;
    case 'N': return rmPN;
    case 'Q': return rmPQ;
    case 'S': return rmPS;
    case 'T': return rmPT;
    case 'U': return rmPU;
    case 'V': return rmPV;
    case 'W': return rmPW;
    case 'Y': return rmPY;
    case 'Z': return rmPZ;
    default: return 0;
    }
}

// Low leaves out rows with any of these marks, while Medium drops only those with rmPI or rmPU.
constexpr std::uint32_t ChartMarks = rmPU | rmPI | rmPW | rmPY | rmPQ | rmPM | rmPK;

}

std::uint32_t RowMarksOf(const QString &row)
{
    std::uint32_t marks = 0;
    const QChar *c = row.constData();
    // A command takes three characters, so the last possible start is size - 3. "x#PD" has size 4
    // and is read at index 1; shorter rows hold no command.
    const qsizetype end = row.size() - 2;
    for (qsizetype i = 1; i < end; ++i) {
        if (c[i] != QLatin1Char('#'))
            continue;
        if (c[i + 1] == QLatin1Char('#')) {
            ++i;  // an escaped "#" is text
            continue;
        }
        marks |= markOf(c[i + 1], c[i + 2]);
    }
    return marks;
}

MarkupRowFacts FactsOfRow(const QString &row, const NumberedTexts *texts)
{
    MarkupRowFacts facts;
    facts.marks = RowMarksOf(row);
    const TParsedRow parsed = ParseMarkupRowEnd(row, texts);
    for (int level = 0; level < 3; ++level)
        facts.shownAt[level] = IsShownTextRow(parsed, level);
    facts.font = RowFont::of(parsed.CurRun);
    return facts;
}

// The order of the tests matters: rmPN or rmPC silences a row before it can use up the shared
// first line, and a date prints even beside rmPT or rmPZ. The object remembers that first line, so
// each table row needs a new one.
bool PrintedLines::prints(const MarkupRowFacts &row)
{
    if (row.hasAny(rmPN | rmPC))
        return false;
    if (!m_numberOrPathSeen && row.hasAny(rmPV | rmPS)) {
        m_numberOrPathSeen = true;
        return true;
    }
    if (row.has(rmPD))
        return true;
    if (row.hasAny(rmPT | rmPZ))
        return false;
    return m_level >= 0 && m_level < 3 && row.shownAt[m_level];
}

const MarkupRowFacts &KnownRowFacts::learn(const QString &row)
{
    // Emptying the hash or inserting into it ends earlier references, so a caller must copy the
    // facts before asking for another row.
    if (m_known.size() >= MaxKnown)
        m_known.clear();
    // Replaces the entry of the same address that holds a text of another length.
    return m_known.insert(row.constData(), {row, FactsOfRow(DisplayBounds::row(row))})->second;
}

QList<MarkupRowFacts> SharedFactLists::of(std::span<const MarkupRowFacts> rows)
{
    const auto holdsRows = [rows](const QList<MarkupRowFacts> &list) { return std::ranges::equal(list, rows); };
    if (const auto recent = std::ranges::find_if(m_recent, holdsRows); recent != m_recent.end()) {
        // A hit on C in A, B, C, D gives C, A, B, D.
        std::rotate(m_recent.begin(), recent, recent + 1);  // to the front
        return m_recent.front();
    }
    const size_t key = qHashRange(rows.begin(), rows.end());
    auto known = m_lists.constFind(key);
    if (known == m_lists.cend()) {
        // Lists already handed out survive this, because each QList copy keeps its shared data
        // alive.
        if (m_lists.size() >= MaxLists)
            m_lists.clear();
        known = m_lists.insert(key, QList<MarkupRowFacts>(rows.begin(), rows.end()));
    } else if (!holdsRows(*known)) {
        return QList<MarkupRowFacts>(rows.begin(), rows.end());  // another content of the same hash: not shared
    }
    // The latest list goes to the front; the oldest recent one drops out.
    std::rotate(m_recent.begin(), m_recent.end() - 1, m_recent.end());
    m_recent.front() = *known;
    return *known;
}

void SharedFactLists::clear()
{
    m_recent.fill({});
    m_lists.clear();
}

ItemRowFacts ItemRowFacts::of(const QStringList &resText, const ItemRowFacts *like, KnownRowFacts *known,
                              SharedFactLists *lists)
{
    ItemRowFacts facts;
    facts.source = resText;
    QVarLengthArray<MarkupRowFacts, 32> rows;
    rows.reserve(resText.size());
    const qsizetype likeRows = like ? like->source.size() : 0;
    for (qsizetype i = 0; i < resText.size(); ++i) {
        const QString &row = resText.at(i);
        // `like` keeps its rows alive, so a shared text is the same text.
        const bool shared = i < likeRows && like->source.at(i).constData() == row.constData()
                            && like->source.at(i).size() == row.size();
        if (shared)
            rows.append(like->rows.at(i));
        else
            rows.append(known ? known->of(row) : FactsOfRow(DisplayBounds::row(row)));
        const MarkupRowFacts &last = rows.back();
        if (last.has(rmL1))
            ++facts.blockCount;
        if (facts.dateRow < 0 && last.has(rmPD))
            facts.dateRow = int(i);
    }
    if (lists)
        facts.rows = lists->of(rows);
    else
        facts.rows = QList<MarkupRowFacts>(rows.begin(), rows.end());
    return facts;
}

// Take rows 0 plain, 1 "#L1", 2 text, 3 "#PD", 4 "#L1", 5 text. At Full, block 1 gives 1 and 2,
// and block 2 gives 4 and 5; row 0 precedes every block and is not shown. Low gives 0, 1, 2, 4 and
// 5 for block 1.
void ForEachRowOfBlock(const ItemRowFacts &facts, int block, int level, const std::function<void(int index)> &row)
{
    const int count = int(facts.rows.size());
    if (level == 0 || level == 1) {
        const std::uint32_t left = level == 1 ? (rmPD | rmPI | rmPU) : rmPD;
        int k = 0;
        bool inBlock = false;
        for (int i = 0; i < count; ++i) {
            const MarkupRowFacts &at = facts.rows.at(i);
            if (at.has(rmL1)) {
                if (inBlock)
                    return;
                inBlock = ++k == block;
            }
            if (inBlock && !at.hasAny(left))
                row(i);
        }
        return;
    }
    // At Low the whole item is one table row, so any other block number yields nothing.
    if (block != 1)
        return;
    for (int i = 0; i < count; ++i)
        if (!facts.rows.at(i).hasAny(rmPD | ChartMarks))
            row(i);
}
