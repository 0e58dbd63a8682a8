#pragma once

#include "results/decode/FieldLayout.h"

#include <utility>
#include <vector>

// Field-row helpers for layouts whose target depends on more than one byte,
// on a text of an earlier field or on the result format version. Each returns
// the custom function of a row: Row::at(9).when(&F::SubFunction, {3}).call(...).
// The inner rows are written like layout rows but with anyField() in place of
// a field number; their own conditions (when) still apply.
namespace RoutedRows {

template <class R>
FieldRow<R> anyField()
{
    return FieldRow<R>::from(0);
}

// The first inner row whose condition holds handles the field; none: the
// field is dropped without a mark.
template <class R>
typename FieldRow<R>::CustomFn firstOf(std::vector<FieldRow<R>> rows)
{
    return [rows = std::move(rows)](DecodeLine &line, R &record, QString &text) {
        for (const FieldRow<R> &row : rows) {
            if (row.matches(0, record, line)) {
                row.apply(line, record, text);
                return;
            }
        }
    };
}

// The row listed with the exact value text of an earlier field of the line
// handles the field; any other value text: the field is dropped.
template <class R>
typename FieldRow<R>::CustomFn byValueText(TResultValue R::*selector,
                                           std::vector<std::pair<QString, FieldRow<R>>> cases)
{
    return [selector, cases = std::move(cases)](DecodeLine &line, R &record, QString &text) {
        for (const auto &[valueText, row] : cases) {
            if ((record.*selector).Value == valueText) {
                row.apply(line, record, text);
                return;
            }
        }
    };
}

// Result format version 1 (or less) takes the first row, later versions the second.
template <class R>
typename FieldRow<R>::CustomFn byFormatVersion(FieldRow<R> versionOne, FieldRow<R> later)
{
    return [versionOne = std::move(versionOne), later = std::move(later)](DecodeLine &line, R &record,
                                                                            QString &text) {
        (line.protVer > 1 ? later : versionOne).apply(line, record, text);
    };
}

// An enumeration field that stores a text: the listed field text gives the
// stored text; an unlisted one is unexpected, or dropped without a mark when
// unlistedIsCorrupt is false. The target keeps its content in both cases.
struct TextChoice
{
    std::vector<std::pair<QString, QString>> entries;
    bool unlistedIsCorrupt = true;

    const QString *lookup(const QString &fieldText) const
    {
        for (const auto &[listed, stored] : entries)
            if (listed == fieldText)
                return &stored;
        return nullptr;
    }
};

template <class R>
QString &storedText(R &record, QString R::*target)
{
    return record.*target;
}

template <class R>
QString &storedText(R &record, TResultValue R::*target)
{
    return (record.*target).Value;
}

// Target: a plain text (QString R::*) or the value text of a pair (TResultValue R::*).
template <class R, class Target>
typename FieldRow<R>::CustomFn chooseText(Target target, TextChoice choice)
{
    return [target, choice = std::move(choice)](DecodeLine &line, R &record, QString &text) {
        if (const QString *stored = choice.lookup(text))
            storedText(record, target) = *stored;
        else if (choice.unlistedIsCorrupt)
            line.markCorrupt();
    };
}

}
