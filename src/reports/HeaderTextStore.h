#pragma once

#include "common/OperatorData.h"

#include <QString>

// The report header texts in the per-user settings: the texts last confirmed
// ("Operator1" ... "Footer"), the user's defaults ("Operator1Def" ...
// "FooterDef") and the logo path ("LogoImage").
namespace HeaderTextStore {

enum class Copy { Confirmed, Defaults };

// The value name of each of the seven texts, in dialog order.
QString valueName(int index, Copy copy);
// The text of field `index` (0 Operator1 ... 6 Footer).
QString &field(TOperatorData &texts, int index);
inline constexpr int FieldCount = 7;

// Reads the values that exist into `texts`, leaving the others as they are.
// False when the key cannot be opened (nothing read).
bool load(TOperatorData &texts, Copy copy);
// Writes all seven values, creating the key when missing.
void save(const TOperatorData &texts, Copy copy);

QString logoImage();
void setLogoImage(const QString &path);

}
