/*
 * Keeps paths oldest first but numbers them from the newest for the menu and the stored values.
 */
#include "app/RecentFiles.h"

QString RecentFiles::newest(int k) const
{
    // With 5 paths, k = 1 reads index 4, while k = 6 gives -1 and an empty text.
    const qsizetype index = m_paths.size() - k;
    return (k >= 1 && index >= 0) ? m_paths.at(index) : QString();
}

QString RecentFiles::menuCaption(int k) const
{
    return QString::number(k) + QStringLiteral(": ") + ShortenPathText(newest(k));
}

std::optional<QStringList> RecentFiles::valuesToStore() const
{
    if (m_paths.isEmpty())
        return std::nullopt;
    QStringList values;
    for (int k = 1; k <= ShownCount; ++k)
        values.append(newest(k));
    return values;
}

void RecentFiles::restore(const QList<std::optional<QString>> &storedFile1To4)
{
    // Runs from "File_4" down to "File_1", because the newest path must be appended last.
    for (qsizetype i = storedFile1To4.size() - 1; i >= 0; --i) {
        const std::optional<QString> &value = storedFile1To4.at(i);
        if (value && !value->isEmpty())
            m_paths.append(*value);
    }
}

QString ShortenPathText(const QString &path)
{
    // Windows paths use "\", ours use "/": both separate folders here.
    QString tail;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        tail.prepend(c);
        // For "/data/projects/house.doc" the tail "/house.doc" has only 10 characters, so the
        // result is ".../projects/house.doc".
        if ((c == QLatin1Char('\\') || c == QLatin1Char('/')) && tail.size() > 15)
            return QStringLiteral("...") + tail;
    }
    return tail;
}
