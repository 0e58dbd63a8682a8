#pragma once

#include <QImage>
#include <QtGlobal>
#include <QSize>
#include <QString>

// The report logo: a picture file chosen by the user, shown in the header
// dialog's logo box and printed on the PRO report pages scaled to that box.
namespace LogoPicture {

// The logo box of the header dialog, in pixels (layout units on paper).
inline constexpr int BoxWidth = 216;
inline constexpr int BoxHeight = 69;

// Pictures larger than this are not logos; refusing them keeps a wrong
// choice from taking all memory.
inline constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
inline constexpr int MaxSide = 20000;

// Filter of the open dialog: bitmaps first (".bmp" in any letter case),
// then the PNG and JPEG pictures Qt reads.
QString fileFilter();
// Loads a picture; a null image when the file is missing, unreadable,
// too large or has no width or height.
QImage load(const QString &path);
// The picture scaled to fit the box with its proportions kept, enlarged as
// well as reduced, each side rounded (halves to even); empty for an empty picture.
QSize fitted(const QSize &picture, const QSize &box = QSize(BoxWidth, BoxHeight));

}
