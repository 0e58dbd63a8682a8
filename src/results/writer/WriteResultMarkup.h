#pragma once

#include <QString>

#include <functional>

class RowWriterContext;
struct TResultsContext;
struct TStructItemData;
struct WrapGeometry;

// The rows of one function code: appends the rows of the record in
// `context.results()` through `context.addRow`. Never throws.
using RowWriter = std::function<void(RowWriterContext &context)>;

// Registers the writer of a function code (the code as decimal text). A later
// registration for the same code replaces the earlier one; an empty writer
// removes the code's writer.
void RegisterRowWriter(const QString &code, RowWriter writer);
bool HasRowWriter(const QString &code);
// The writer of a code, empty when it has none.
RowWriter FindRowWriter(const QString &code);

// Appends the mark-up rows of the result just decoded into `results` to the
// item's rows: nothing when the item has no stored result lines or the code
// has no writer. Every call adds one block; rows already there are kept.
// A failing writer leaves the rows it appended so far and never throws.
void WriteResultMarkup(const TResultsContext &results, TStructItemData &item, const WrapGeometry &wrap);
