/*
 * Stores and reads back two view choices under the settings root, opening a separate key for each
 * call. A save does nothing when the key cannot be opened, and a load answers with no value
 * instead of an error, so callers need their own default.
 */
#include "results/table/ViewState.h"

#include "platform/SettingsKey.h"

#include <stdexcept>

namespace ViewState {

namespace {
const QString LevelValue = QStringLiteral("FML_State");
const QString SubValue = QStringLiteral("SUB_State");
}

void SaveLevel(int level)
{
    SettingsKey key;
    if (key.open(SettingsKey::rootPath(), true))
        key.writeInteger(LevelValue, level);
}

void SaveShowSub(bool show)
{
    SettingsKey key;
    if (key.open(SettingsKey::rootPath(), true))
        key.writeBool(SubValue, show);
}

std::optional<int> LoadLevel()
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false) || !key.valueExists(LevelValue))
        return std::nullopt;
    // A value can exist and still fail to read as a number; that counts as not stored.
    try {
        const int level = key.readInteger(LevelValue);
        // Only 0 to 2 are levels, so a stored 3 is treated like a missing value.
        if (level < 0 || level > 2)
            return std::nullopt;
        return level;
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
}

std::optional<bool> LoadShowSub()
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false) || !key.valueExists(SubValue))
        return std::nullopt;
    try {
        return key.readBool(SubValue);
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
}

}
