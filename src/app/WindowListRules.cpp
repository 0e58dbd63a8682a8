/*
 * Pure calculations for document windows: they take sizes, counts and names and touch no widget.
 */
#include "app/WindowListRules.h"

#include "common/Rounding.h"

#include <QFileInfo>
#include <cmath>

namespace WindowListRules {

QString documentCaption(const QString &path, const QString &title)
{
    const QString fileName = QFileInfo(path).fileName();
    if (title.isEmpty())
        return fileName;
    return title + QStringLiteral("     (") + fileName + QLatin1Char(')');
}

int cascadeOffset(int openDocumentCount, int scrollBarWidth)
{
    // The product is rounded as a whole, so errors do not add up: with a width of 17, one document
    // gives 22.95, so 23, and two give 45.9, so 46.
    return static_cast<int>(std::lround(openDocumentCount * scrollBarWidth * 1.35));
}

QSize documentWindowSize(const QSize &clientArea)
{
    return QSize(static_cast<int>(RoundHalfEven(clientArea.width() * 0.95)),
                 static_cast<int>(RoundHalfEven(clientArea.height() * 0.85)));
}

QRect tileRect(const QRect &area, int count, int index, bool horizontal)
{
    // Guards the divisions below against a count of zero.
    if (count <= 0)
        return area;
    if (horizontal) {
        // Both edges come from the same formula, so neighbours meet without gaps: height 100 in
        // three tiles has edges 0, 33, 66, 100.
        const int top = area.top() + area.height() * index / count;
        const int bottom = area.top() + area.height() * (index + 1) / count;
        return QRect(area.left(), top, area.width(), bottom - top);
    }
    const int left = area.left() + area.width() * index / count;
    const int right = area.left() + area.width() * (index + 1) / count;
    return QRect(left, area.top(), right - left, area.height());
}

QList<ListEntry> listEntries(const QList<DocumentWindowInfo> &windows)
{
    QList<ListEntry> entries;
    for (const DocumentWindowInfo &w : windows) {
        // Windows after the twelfth are left out, even an active one.
        if (entries.size() == MaxListedWindows)
            break;
        entries.append({w.tag, QFileInfo(w.fileName).fileName(), w.active});
    }
    return entries;
}

}
