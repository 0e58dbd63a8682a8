#pragma once

#include "common/results/ResultValue.h"
#include "results/writer/RowShapes.h"
#include "results/writer/RowWriterContext.h"

#include <QString>
#include <QStringBuilder>

#include <cstdint>
#include <initializer_list>

// When an optional row is left out: a bit set of the value texts that stand
// for a missing value. Always writes the row whatever the value holds.
enum RowUnless : unsigned {
    Always = 0,
    UnlessEmpty = 1,   // ""
    UnlessDash = 2,    // "-"
    UnlessBlanks = 4,  // "#S272#S272#S272", three blank symbols
    UnlessAbsent = UnlessEmpty | UnlessDash | UnlessBlanks,
};

// True when a value text is none of the missing-value texts that `unless` names.
bool RowShown(const QString &valueText, unsigned unless);

// One row of a table of rows: the row's start (kind, level and label, e.g.
// "X#PR#L2Rx: ") followed by the value and unit of a field of record R.
template <class R>
struct ValueRowOf
{
    const char *start;
    TResultValue R::*field;
    unsigned unless = Always;
};

// Appends the rows of one record: the small vocabulary that every function
// code's writer uses. Rows are written exactly as given; the builder only joins
// a value with its unit and skips optional rows.
//
//     RowBuilder b(context);
//     b.title(LangText("Funct_RESIST"), r.Status)
//      .field("X#PR#L2Rx: ", r.Rx)
//      .field("X#PR#L2R+: ", r.Rplus, UnlessEmpty)
//      .fields(r, {{"X#PR#L3Un: ", &TFunct_ISO_TO::Un}, ...})
//      .limit(r.Lim)
//      .system(r.System);
class RowBuilder
{
public:
    explicit RowBuilder(RowWriterContext &context) : m_context(context) {}

    const QString &code() const { return m_context.code(); }
    const QString &variantName() const { return m_context.variantName(); }
    bool variantIs(std::initializer_list<const char *> names) const;

    // "X#PR#L1" + title + the status suffix that the code allows.
    RowBuilder &title(QStringView title, std::uint8_t status);
    // A row written as it stands.
    RowBuilder &row(const QString &row);
    // A row joined from parts with %: built in the writers' reused buffer, so a
    // row written before costs no new text.
    template <class A, class B>
    RowBuilder &row(const QStringBuilder<A, B> &parts)
    {
        addBuiltRow([&parts](QString &row) { row += parts; });
        return *this;
    }
    // start + value text + unit text, unless the value text is a missing value named by `unless`.
    RowBuilder &field(const QString &start, const TResultValue &value, unsigned unless = Always);
    // The same with a row start written in the code (plain ASCII).
    RowBuilder &field(const char *start, const TResultValue &value, unsigned unless = Always);
    // start + text, under the same condition on the text.
    RowBuilder &text(const QString &start, const QString &text, unsigned unless = Always);
    // The rows of a table, in order, each under its own condition.
    template <class R>
    RowBuilder &fields(const R &record, std::initializer_list<ValueRowOf<R>> rows)
    {
        for (const ValueRowOf<R> &r : rows)
            field(r.start, record.*(r.field), r.unless);
        return *this;
    }
    // The limit row ("X#PL#L3" + limit label + ": " + value), unless the value is
    // a missing value named by `unless` (most records leave out only "-").
    RowBuilder &limit(const TResultValue &limit, unsigned unless = UnlessDash);
    // The System row of a supply-system byte; none for 0.
    RowBuilder &system(std::uint8_t supplySystem);

private:
    // Builds a row in the writers' reused buffer; the context keeps only a new text.
    template <class Build>
    void addBuiltRow(Build build)
    {
        QString &row = m_context.rowBuffer();
        build(row);
        m_context.addRow(row);
    }

    RowWriterContext &m_context;
};
