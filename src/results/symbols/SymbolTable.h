#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// What a picture symbol shows; the artwork is drawn by SymbolArt.
enum class SymbolShape : std::uint8_t {
    TurnArrow,        // direction of rotation
    Multiplier,       // "x" and a factor
    AlternatingWave,  // sine test current
    PulsatingWave,    // half-wave test current
    SmoothDirect,     // smooth direct test current
    FramedLetter,     // a letter in a frame (RCD type)
    Staircase,        // ramp test
    Clamp,            // current clamp
    CheckBox,         // small check box of a check list
    AnswerBox,        // answer box of an inspection list
    EmptyFrame,
    Capacitive,
    Inductive,
};

// Mark inside a check box or answer box.
enum class SymbolMark : std::uint8_t { None, Tick, Cross, Bar };

// One picture symbol: its code, picture name and nominal size in pixels, and
// the parameters of its artwork.
struct SymbolPictureInfo
{
    int Code;
    const char *Name;
    int Width;
    int Height;
    SymbolShape Shape;
    const char *Label = "";  // factor, sign or letters drawn with the shape
    int Phase = 0;           // 0 or 180 for the test-current shapes; -1 shape only
    SymbolMark Mark = SymbolMark::None;
    bool Small = false;      // compact wave without its phase tick
};

// A glyph symbol: the characters and the font changes of its run.
struct SymbolGlyphInfo
{
    QString Text;
    QString FontName;          // empty: the row's font
    std::uint8_t Charset = 0;  // 0: the row's character set
};

// The picture of a code, or nullptr when the code has no picture.
const SymbolPictureInfo *SymbolInfo(int code);
// Every picture symbol, in code order (the contact sheet and tests walk it).
const QList<SymbolPictureInfo> &PictureSymbols();

// The six codes that are drawn as characters in "Write" mode.
bool IsGlyphSymbol(int code);
SymbolGlyphInfo SymbolGlyph(int code);

// The plain text of a code for the clipboard and the delimited export.
QString SymbolText(int code);
