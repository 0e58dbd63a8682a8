#pragma once

#include <QString>

struct TInstrumentData;

// The instrument memo: six lines, each an 11-character label and a value.
QString InstrumentMemoText(const TInstrumentData &data);
QString EmptyInstrumentMemoText();

// The Increment button's next serial number: leading zeros kept (the text
// grows by one digit only when no zero can give way), "99999999" and texts
// that are no number stay as they are.
QString IncrementedSerialNumber(const QString &text);

// Serial-number edit: a key that keeps the text editable (a digit or Backspace).
bool IsSerialNumberKey(QChar key, bool backspace);
