#pragma once

#include <QString>
#include <QtGlobal>

class QPainter;

// Draws text turned counter-clockwise by angleTenths tenths of a degree
// (900 = straight up) about (x, y), the top left of the unturned text box,
// with the painter's current font and no background. Afterwards the painter
// draws with no brush; its font and transformation are as before.
// Does nothing while the application is closing down.
void TextOutRotated(QPainter &painter, int x, int y, quint16 angleTenths, const QString &text);
