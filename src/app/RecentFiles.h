#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The list of recently used document files: full paths, oldest first, newest last.
// It may grow during a run; only the last four are shown and stored.
class RecentFiles
{
public:
    static constexpr int ShownCount = 4;

    void append(const QString &path) { m_paths.append(path); }
    const QStringList &paths() const { return m_paths; }
    int count() const { return static_cast<int>(m_paths.size()); }

    // Entry k (1 = newest) of the menu, or an empty text when there is none.
    QString newest(int k) const;

    // Menu caption of entry k (1 to 4): "k: " and the shortened path.
    QString menuCaption(int k) const;

    // Values "File_1" to "File_4" to store, newest first, empty texts for missing
    // entries; nullopt when the list is empty (the stored values then stay).
    std::optional<QStringList> valuesToStore() const;

    // Restore from the stored "File_1" to "File_4" (index 0 = "File_1"); empty or
    // missing values are skipped, so the list ends with the most recent file.
    void restore(const QList<std::optional<QString>> &storedFile1To4);

private:
    QStringList m_paths;
};

// Shortens a path for a menu caption: the tail of the path from the first folder
// separator (walking backwards) at which the tail is longer than 15 characters,
// preceded by "...", or the whole path when no such separator exists.
QString ShortenPathText(const QString &path);
