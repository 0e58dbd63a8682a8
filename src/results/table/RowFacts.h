#pragma once

#include "results/markup/ResultText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class NumberedTexts;

// The mark-up commands the table looks for in a row ("#L1", "#PD", ...).
enum RowMark : std::uint32_t {
    rmL1 = 1u << 0, rmL2 = 1u << 1, rmL3 = 1u << 2,
    rmPC = 1u << 3, rmPD = 1u << 4, rmPI = 1u << 5, rmPK = 1u << 6, rmPM = 1u << 7,
    rmPN = 1u << 8, rmPQ = 1u << 9, rmPS = 1u << 10, rmPT = 1u << 11, rmPU = 1u << 12,
    rmPV = 1u << 13, rmPW = 1u << 14, rmPY = 1u << 15, rmPZ = 1u << 16,
};

// The attributes a row ends in that set its line height. Within a row only a
// glyph symbol's own run takes another font name, so a row always ends in the
// default font name and the name need not be kept.
struct RowFont
{
    std::uint8_t style = fsNone;  // TResultStyle flags
    std::uint8_t size = 10;       // points

    static RowFont of(const TResultText &attributes)
    {
        return {attributes.Style, std::uint8_t(attributes.Size)};
    }
    bool operator==(const RowFont &) const = default;
};

// What the table needs to know of one mark-up row, learnt in one pass over it:
// the commands it holds, the detail levels it is shown at and the font it ends in.
struct MarkupRowFacts
{
    std::uint32_t marks = 0;
    bool shownAt[3] = {};   // a text row shown at Full, Medium, Low
    RowFont font;           // the font in force at the end of the row

    bool has(std::uint32_t mark) const { return (marks & mark) != 0; }
    bool hasAny(std::uint32_t mask) const { return (marks & mask) != 0; }
    bool operator==(const MarkupRowFacts &) const = default;
};

inline size_t qHash(const MarkupRowFacts &facts, size_t seed = 0)
{
    const quint64 shown = quint64(facts.shownAt[0]) | quint64(facts.shownAt[1]) << 1 | quint64(facts.shownAt[2]) << 2;
    return qHash(quint64(facts.marks) | shown << 32 | quint64(facts.font.style) << 40 | quint64(facts.font.size) << 48,
                 seed);
}

// The commands of `row` (its tag character is not read). An escaped "##" is
// text, so a user's "#PD" in a name is no date mark.
std::uint32_t RowMarksOf(const QString &row);
MarkupRowFacts FactsOfRow(const QString &row, const NumberedTexts *texts = nullptr);

// Walks the printed lines of a table row's mark-up rows at the level and calls
// `line` with the font of each: the number and path share the first line, a
// date row takes one, and every text row the level shows one.
class PrintedLines
{
public:
    explicit PrintedLines(int level) : m_level(level) {}
    // True when `row` prints a line.
    bool prints(const MarkupRowFacts &row);

private:
    int m_level;
    bool m_numberOrPathSeen = false;
};

// Facts of rows parsed before, found by the address of the row's text: the
// rows of a document share equal texts, so most rows need no parse. The texts
// known are kept alive, so a known address still holds the same text.
class KnownRowFacts
{
public:
    const MarkupRowFacts &of(const QString &row)
    {
        const auto known = m_known.constFind(row.constData());
        if (known != m_known.cend() && known->first.size() == row.size())
            return known->second;
        return learn(row);
    }
    void clear() { m_known.clear(); }

private:
    const MarkupRowFacts &learn(const QString &row);

    static constexpr qsizetype MaxKnown = 1 << 16;
    QHash<const QChar *, std::pair<QString, MarkupRowFacts>> m_known;
};

// One list of row facts for all items whose rows have equal facts: a document
// holds few kinds of result, so thousands of items share a handful of lists
// (no list per item), and whoever measures a list once knows it for them all.
// Lists are found by their content, so a list handed out never goes stale.
class SharedFactLists
{
public:
    QList<MarkupRowFacts> of(std::span<const MarkupRowFacts> rows);
    void clear();

private:
    static constexpr qsizetype MaxLists = 1 << 12;
    // The lists handed out last, latest first: the results below one item
    // repeat a few kinds, so most items find their list here without a hash.
    std::array<QList<MarkupRowFacts>, 4> m_recent;
    QHash<size_t, QList<MarkupRowFacts>> m_lists;  // by the hash of the content
};

// The facts of an item's stored rows; they hold while the item's list is the
// one they were learnt from (any change to the list detaches it from `source`).
struct ItemRowFacts
{
    QStringList source;
    QList<MarkupRowFacts> rows;   // shared with alike items when learnt with SharedFactLists
    int blockCount = 0;   // rows with "#L1"
    int dateRow = -1;     // first row with "#PD", or -1

    bool holdsFor(const QStringList &resText) const { return source.isSharedWith(resText); }
    // Rows that share their text with the row at the same place of `like`
    // (items of a document share equal rows) take its facts without a parse,
    // and so do the rows `known` has seen. With `lists` the facts list is the
    // one shared by the items whose rows have equal facts.
    static ItemRowFacts of(const QStringList &resText, const ItemRowFacts *like = nullptr,
                           KnownRowFacts *known = nullptr, SharedFactLists *lists = nullptr);
};

// The indexes of an item's stored rows that table row `block` of the item
// shows (1 = its first row below the header): at Full and Medium the rows of
// the block-th "#L1" block, at Low (block 1) every row but dates and charts.
void ForEachRowOfBlock(const ItemRowFacts &facts, int block, int level, const std::function<void(int index)> &row);
