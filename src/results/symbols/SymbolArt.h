#pragma once

#include "results/symbols/SymbolTable.h"

#include <QImage>
#include <QRectF>

class QPainter;

// Draws the picture of a symbol into `target` on any painter (screen, image,
// printer). The artwork is vector drawing in the picture's nominal pixel grid,
// scaled to the target, so it stays sharp on every device. The picture is
// opaque: its background is filled white.
void DrawSymbolPicture(QPainter &painter, const SymbolPictureInfo &info, const QRectF &target);

// The picture at its nominal size (width x height pixels), or a null image for
// a code without a picture. Images are made once and shared.
QImage SymbolImage(int code);
