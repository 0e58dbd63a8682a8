#pragma once

#include <QString>

// Fills a table cell of a mark-up row with blanks to a fixed width, so that
// the columns of the PV and U-I-f tables line up in the fixed-width row font.
// A leading run of one to four blank symbols ("#S272") becomes as many
// underscores (a fifth stays behind them); the width counts the characters of
// the row text, symbol commands included, and grows by 4 when the text holds
// "#S370" or "#S371". A text already as wide is returned unchanged.
QString PadMarkupCell(QString text, int width);
