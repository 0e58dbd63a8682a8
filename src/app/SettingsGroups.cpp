/*
 * Moves one named group between the settings key and the model or recent-file object. Both
 * directions use the same value names, and a group name that matches neither constant reads and
 * writes no value.
 */
#include "app/SettingsGroups.h"

#include "app/ModelSelection.h"
#include "app/RecentFiles.h"
#include "platform/SettingsKey.h"

#include <optional>

namespace {

QString recentFileValue(int k)
{
    return QStringLiteral("File_") + QString::number(k);
}

// Keeps a missing value apart from one stored as empty text.
std::optional<QString> readOptional(const SettingsKey &key, const QString &name)
{
    if (!key.valueExists(name))
        return std::nullopt;
    return key.readString(name);
}

}

namespace SettingsGroups {

void SaveSetting(const QString &group, const ModelSelection &model, const RecentFiles &recent)
{
    try {
        SettingsKey key;
        if (!key.open(SettingsKey::rootPath(), true))
            return;
        if (group == InstrModel) {
            key.writeString(InstrModel, model.registryText());
        } else if (group == LastOpFiles) {
            // An empty list writes nothing. Otherwise all four values are written, so blanks
            // overwrite old entries; values index 0 goes to "File_1".
            if (const std::optional<QStringList> values = recent.valuesToStore())
                for (int k = 1; k <= RecentFiles::ShownCount; ++k)
                    key.writeString(recentFileValue(k), values->at(k - 1));
        }
    } catch (const std::exception &) {
        // Settings failures are not reported.
    }
}

void LoadSetting(const QString &group, ModelSelection &model, RecentFiles &recent)
{
    try {
        SettingsKey key;
        if (!key.open(SettingsKey::rootPath(), false))
            return;
        if (group == InstrModel) {
            model.restore(readOptional(key, InstrModel));
        } else if (group == LastOpFiles) {
            QList<std::optional<QString>> stored;
            // All four values are read before restore is called, so an exception while reading
            // leaves the list unchanged.
            for (int k = 1; k <= RecentFiles::ShownCount; ++k)
                stored.append(readOptional(key, recentFileValue(k)));
            recent.restore(stored);
        }
    } catch (const std::exception &) {
        // Settings failures are not reported.
    }
}

}
