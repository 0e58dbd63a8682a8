#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// Rules of the document windows' captions, cascade positions and the Window menu list.
namespace WindowListRules {

// Window menu entries that list documents ("File_2" to "File_13").
constexpr int MaxListedWindows = 12;

// Caption of a new document window: "title     (file.tvx)" or just the file name.
QString documentCaption(const QString &path, const QString &title);

// Left and top of a new document window, stepping down and right per open document.
int cascadeOffset(int openDocumentCount, int scrollBarWidth);

// Size of a new document window: 95% of the width and 85% of the height of the main
// window's client area, each rounded.
QSize documentWindowSize(const QSize &clientArea);

// Rectangle of window i of n when tiling the area: horizontal tiles are stacked one
// above the other, vertical tiles stand side by side.
QRect tileRect(const QRect &area, int count, int index, bool horizontal);

struct DocumentWindowInfo
{
    int tag = 0;
    QString fileName; // full path of the document
    bool active = false;
};

struct ListEntry
{
    int tag = 0;
    QString caption; // file name without folder
    bool checked = false;
};

// Entries of the Window menu for the windows in the platform's order, at most twelve.
QList<ListEntry> listEntries(const QList<DocumentWindowInfo> &windows);

}
