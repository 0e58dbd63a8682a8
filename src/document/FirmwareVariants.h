#pragma once

#include <QString>

// Which copy of the instrument identity a variant name is derived for.
enum class VariantTarget { Main, Child };

// The market variant name that the suffix of an instrument's version text
// stands for (firmware-variant table); empty when no row matches.
QString VariantNameForVersion(const QString &version, VariantTarget target);

struct TInstrumentData;

// ApplyVariantSuffix: clears the identity's VariantName and sets it from the
// table. Target "MAIN" or "CHILD"; any other target changes nothing.
void ApplyVariantSuffix(const QString &version, const QString &target, TInstrumentData &identity);
