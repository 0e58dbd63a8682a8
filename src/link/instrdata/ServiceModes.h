#pragma once

#include <QString>
#include <QStringList>

// The hidden service modes of the instrument-data dialog and the guard value
// the instrument checks when a serial number is written. All three are
// settings (key "Service" of the program's settings) whose defaults are the
// values of the build; an empty word disables its mode.
struct ServiceSettings
{
    QString calibrationLabWord;   // first argument: serial number and firm data become writable
    QString calibrationDateWord;  // first or second argument: the calibration date is written too
    quint16 serialGuard = 0;

    // The stored settings, or the build's values where none is stored.
    static ServiceSettings load();
    static ServiceSettings buildDefaults();
};

struct ServiceModes
{
    bool calibrationLab = false;
    bool calibrationDate = false;

    static ServiceModes of(const QStringList &arguments, const ServiceSettings &settings);
};

// True when the text is one of the (non-empty) service words.
bool IsServiceWord(const QString &text, const ServiceSettings &settings);
