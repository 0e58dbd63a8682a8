#pragma once

#include <QString>

// Documents may hold names and rows of many megabytes. The item keeps the whole
// text; the grid copies, parses and measures only the start of it.
namespace DisplayBounds {

constexpr qsizetype MaxNameChars = 4096;    // one name in a header path
constexpr qsizetype MaxRowChars = 65536;    // one mark-up row (chart rows stay whole)

inline QString name(const QString &text)
{
    return text.size() > MaxNameChars ? text.left(MaxNameChars) : text;
}

inline QString row(const QString &text)
{
    return text.size() > MaxRowChars ? text.left(MaxRowChars) : text;
}

}
