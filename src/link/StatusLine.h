#pragma once

#include <QString>

// The status line "SER" and its code that closes an instrument's answer.
struct StatusLine
{
    bool isStatus = false;  // the line begins with "SER"
    QString code;           // what follows "SER"

    static StatusLine of(const QString &line);
    // A line that is no status line, or a status line with an empty code or "0".
    bool isSuccess() const { return !isStatus || code.isEmpty() || code == QLatin1String("0"); }
};

// "Error: #" and the code, as a plain message box.
void ShowInstrumentErrorCode(const QString &code);
