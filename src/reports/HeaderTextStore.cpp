/*
 * Keeps the seven header texts and the logo path as string values under one settings key. Each
 * function that touches the settings opens the key itself, and an index from 0 to 6 ties a value
 * name to its member of TOperatorData.
 */
#include "reports/HeaderTextStore.h"

#include "platform/SettingsKey.h"

#include <array>

namespace HeaderTextStore {

namespace {

// Must keep the order of the cases in field(), or a text would be stored under another one's name.
constexpr std::array<const char *, FieldCount> Names = {
    "Operator1", "Operator2", "Operator3", "TestSite1", "TestSite2", "TestSite3", "Footer",
};

const QString LogoValue = QStringLiteral("LogoImage");

}

QString valueName(int index, Copy copy)
{
    const QString name = QLatin1String(Names.at(index));
    return copy == Copy::Defaults ? name + QStringLiteral("Def") : name;
}

// Returns a reference into `texts`, so load can assign through it.
QString &field(TOperatorData &texts, int index)
{
    switch (index) {
    case 0: return texts.Operator1;
    case 1: return texts.Operator2;
    case 2: return texts.Operator3;
    case 3: return texts.TestSite1;
    case 4: return texts.TestSite2;
    case 5: return texts.TestSite3;
    default: return texts.Footer;
    }
}

bool load(TOperatorData &texts, Copy copy)
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false))
        return false;
    for (int i = 0; i < FieldCount; ++i)
        if (key.valueExists(valueName(i, copy)))
            field(texts, i) = key.readString(valueName(i, copy));
    return true;
}

void save(const TOperatorData &texts, Copy copy)
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), true))
        return;
    // field() takes a non-const reference, so a copy stands in for the const argument.
    TOperatorData copyOfTexts = texts;
    for (int i = 0; i < FieldCount; ++i)
        key.writeString(valueName(i, copy), field(copyOfTexts, i));
}

QString logoImage()
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false) || !key.valueExists(LogoValue))
        return QString();
    return key.readString(LogoValue);
}

void setLogoImage(const QString &path)
{
    SettingsKey key;
    if (key.open(SettingsKey::rootPath(), true))
        key.writeString(LogoValue, path);
}

}
