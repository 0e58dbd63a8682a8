#pragma once

#include <QString>

class ModelSelection;
class RecentFiles;

// The main window's two settings groups under the settings key: "InstrModel" (the checked
// model) and "LastOpFiles" (the four most recent files). Failures of the settings store
// are not reported: a group that cannot be read leaves the defaults.
namespace SettingsGroups {

inline const QString InstrModel = QStringLiteral("InstrModel");
inline const QString LastOpFiles = QStringLiteral("LastOpFiles");

void SaveSetting(const QString &group, const ModelSelection &model, const RecentFiles &recent);
void LoadSetting(const QString &group, ModelSelection &model, RecentFiles &recent);

}
