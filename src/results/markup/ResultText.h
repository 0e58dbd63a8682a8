#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// Font style flags of a run; nothing within a row removes a style once set.
enum TResultStyle : std::uint8_t {
    fsNone = 0,
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
};

// Horizontal placement of a run inside its line.
enum TResultAlignment : std::uint8_t {
    raLeft = 0,
    raRight = 1,
    raCentre = 2,
};

// Character sets a run can name (the Greek set carries the small Greek glyphs).
constexpr std::uint8_t DefaultCharset = 1;
constexpr std::uint8_t GreekCharset = 161;

// One styled run of a result mark-up row.
struct TResultText
{
    QString Text;
    int Picture = 0;                       // symbol code of a picture run, 0 for none
    QColor Color = Qt::black;
    std::uint8_t Charset = DefaultCharset;
    QString FontName = QStringLiteral("Courier New");
    std::uint8_t Style = fsNone;           // TResultStyle flags
    int Size = 10;                         // points
    std::uint8_t Alignment = raLeft;       // TResultAlignment

    bool hasPicture() const { return Picture != 0; }
    bool isEmpty() const { return Text.isEmpty() && !hasPicture(); }
};

// Row properties set by the "#L" and "#P" commands.
struct TResCommProp
{
    int Level = 1;     // detail level 1, 2 or 3
    QString Kind;      // row kind letter, empty when the row sets none
};
