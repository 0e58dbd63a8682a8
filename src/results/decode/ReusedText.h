#pragma once

#include <QString>
#include <QStringView>

#include <cstring>

// Decoding writes the same record fields line after line: a field keeps its
// buffer and takes the new text into it, instead of a new allocation per value.
// Empties a text, keeping its buffer unless another text shares it.
inline void EmptyText(QString &target)
{
    if (target.isEmpty())
        return;  // most fields of a record stay empty from line to line
    if (target.isDetached())
        target.resize(0);
    else
        target.clear();
}

inline void CopyIntoText(QString &target, QStringView text)
{
    if (text.isEmpty()) {
        EmptyText(target);
        return;
    }
    target.resize(text.size());
    std::memcpy(target.data(), text.data(), size_t(text.size()) * sizeof(QChar));
}
