/*
 * Answers lookups by symbol code: the picture with its drawing parameters, the character used for
 * a glyph symbol, and the plain text for export. Two constant tables, built on first use and not
 * changed afterwards, stand behind the picture and text lookups. SymbolInfo() indexes the picture
 * table by code, while PictureSymbols() hands out the same list for walking. No glyph code has a
 * row in the picture table, so a code is a picture or a glyph, not both. An unknown code yields
 * nullptr, an empty glyph or an empty text.
 */
#include "results/symbols/SymbolTable.h"

#include "common/LangText.h"
#include "results/markup/ResultText.h"

#include <QHash>

namespace {

using S = SymbolShape;
using M = SymbolMark;

// Keep the rows ascending by code, since PictureSymbols() promises that order, and keep the codes
// unique, because a repeated code would replace the earlier row in SymbolInfo(). Names may repeat:
// 300 and 330 are both imAC0 with the same artwork, so a name does not identify a code.
const QList<SymbolPictureInfo> &pictureTable()
{
    // Members are set by position, so a row that needs Mark or Small must also spell out those
    // before it: 379 passes phase 0 and M::None on the way to Small = true. A row that stops early
    // takes the defaults of SymbolPictureInfo.
    static const QList<SymbolPictureInfo> table = {
        {257, "imSmer", 10, 13, S::TurnArrow},
        {277, "imX12", 10, 16, S::Multiplier, "1/2"},
        {278, "imX1", 10, 16, S::Multiplier, "1"},
        {279, "imX5", 10, 16, S::Multiplier, "5"},
        {300, "imAC0", 21, 16, S::AlternatingWave, "", 0},
        {301, "imAC180", 21, 16, S::AlternatingWave, "", 180},
        {302, "imA0", 21, 16, S::PulsatingWave, "", 0},
        {303, "imA180", 21, 16, S::PulsatingWave, "", 180},
        {304, "imAc120", 15, 16, S::AlternatingWave, "1/2", 0},
        {305, "imAc12180", 15, 16, S::AlternatingWave, "1/2", 180},
        {306, "imA120", 15, 16, S::PulsatingWave, "1/2", 0},
        {307, "imA12180", 15, 16, S::PulsatingWave, "1/2", 180},
        {308, "imAC10", 15, 16, S::AlternatingWave, "1", 0},
        {309, "imAC1180", 15, 16, S::AlternatingWave, "1", 180},
        {310, "imA10", 15, 16, S::PulsatingWave, "1", 0},
        {311, "imA1180", 15, 16, S::PulsatingWave, "1", 180},
        {312, "imAC50", 15, 16, S::AlternatingWave, "5", 0},
        {313, "imAC5180", 15, 16, S::AlternatingWave, "5", 180},
        {314, "imA50", 15, 16, S::PulsatingWave, "5", 0},
        {315, "imA5180", 15, 16, S::PulsatingWave, "5", 180},
        {316, "imGen", 13, 16, S::FramedLetter, "G"},
        {317, "imSel", 12, 16, S::FramedLetter, "S"},
        {318, "imAC0_v", 21, 16, S::AlternatingWave, "", -1},
        {319, "imA0_v", 21, 16, S::PulsatingWave, "", -1},
        {320, "imStep", 14, 16, S::Staircase},
        {321, "imBm", 21, 16, S::SmoothDirect, "-"},
        {322, "imBp", 21, 16, S::SmoothDirect, "+"},
        {323, "imB", 21, 16, S::SmoothDirect, ""},
        {324, "imB12p", 15, 16, S::SmoothDirect, "1/2+"},
        {325, "imB12m", 15, 16, S::SmoothDirect, "1/2-"},
        {326, "imB1p", 15, 16, S::SmoothDirect, "1+"},
        {327, "imB1m", 15, 16, S::SmoothDirect, "1-"},
        {328, "imB5p", 15, 16, S::SmoothDirect, "5+"},
        {329, "imB5m", 15, 16, S::SmoothDirect, "5-"},
        {330, "imAC0", 21, 16, S::AlternatingWave, "", 0},
        {331, "imAC180", 21, 16, S::AlternatingWave, "", 180},
        {332, "imA0", 21, 16, S::PulsatingWave, "", 0},
        {333, "imA180", 21, 16, S::PulsatingWave, "", 180},
        {341, "imClamp", 22, 16, S::Clamp},
        {342, "imUnChecked", 11, 13, S::CheckBox, "", 0, M::Cross},
        {343, "imNonSelected", 11, 13, S::CheckBox},
        {344, "imChecked", 11, 13, S::CheckBox, "", 0, M::Tick},
        {346, "imEmpty", 13, 16, S::EmptyFrame},
        {348, "imPass", 15, 13, S::AnswerBox, "", 0, M::Tick},
        {349, "imFail", 15, 13, S::AnswerBox, "", 0, M::Cross},
        {350, "imBlanc", 15, 13, S::AnswerBox},
        {351, "imL", 15, 13, S::AnswerBox, "L"},
        {352, "imMinus", 15, 13, S::AnswerBox, "", 0, M::Bar},
        {356, "imAC20", 15, 16, S::AlternatingWave, "2", 0},
        {357, "imAC2180", 15, 16, S::AlternatingWave, "2", 180},
        {358, "imA20", 15, 16, S::PulsatingWave, "2", 0},
        {359, "imA2180", 15, 16, S::PulsatingWave, "2", 180},
        {360, "imB2p", 15, 16, S::SmoothDirect, "2+"},
        {361, "imB2m", 15, 16, S::SmoothDirect, "2-"},
        {363, "imNA", 15, 13, S::AnswerBox, "NA"},
        {364, "imFI", 15, 13, S::AnswerBox, "FI"},
        {365, "imC1", 15, 13, S::AnswerBox, "C1"},
        {366, "imC2", 15, 13, S::AnswerBox, "C2"},
        {367, "imC3", 15, 13, S::AnswerBox, "C3"},
        {370, "imC_charact", 6, 13, S::Capacitive},
        {371, "imL_charact", 7, 13, S::Inductive},
        {375, "imAC0_s", 14, 16, S::AlternatingWave, "", 0, M::None, true},
        {376, "imAC180_s", 14, 16, S::AlternatingWave, "", 180, M::None, true},
        {377, "imA0_s", 14, 16, S::PulsatingWave, "", 0, M::None, true},
        {378, "imA180_s", 14, 16, S::PulsatingWave, "", 180, M::None, true},
        {379, "imBm_s", 15, 16, S::SmoothDirect, "-", 0, M::None, true},
        {380, "imBp_s", 15, 16, S::SmoothDirect, "+", 0, M::None, true},
    };
    return table;
}

// Clipboard texts of the codes whose text is not a language text.
const QHash<int, QString> &clipboardTexts()
{
    // Not every picture code has an entry: 346, 370 and 371 are absent and export as an empty
    // string. The check and answer boxes are entered as two spaces, so they still take up room in
    // the text.
    static const QHash<int, QString> texts = [] {
        const std::pair<int, const char *> entries[] = {
            {270, ">="}, {272, "_"},
            {277, "x 1/2"}, {278, "x 1"}, {279, "x 5"},
            {300, "AC 0°"}, {301, "AC 180°"}, {302, "A 0°"}, {303, "A 180°"},
            {304, "AC x 1/2 0°"}, {305, "AC x 1/2 180"}, {306, "A x 1/2 0°"}, {307, "A x 1/2 180°"},
            {308, "AC x 1 0°"}, {309, "AC x 1 180°"}, {310, "A x 1 0°"}, {311, "A x 1 180°"},
            {312, "AC x 5 0°"}, {313, "AC x 5 180°"}, {314, "A x 5 0°"}, {315, "A x 5 180°"},
            {316, "G"}, {317, "S"}, {318, "AC"}, {319, "A"},
            {321, "B neg"}, {322, "B pos"}, {323, "B"},
            {324, "B x 1/2 pos"}, {325, "B x 1/2 neg"}, {326, "B x 1 pos"}, {327, "B x 1 neg"},
            {328, "B x 5 pos"}, {329, "B x 5 neg"},
            {330, "AC 0°"}, {331, "AC 180°"}, {332, "A 0°"}, {333, "A 180°"},
            {341, " "}, {342, "  "}, {343, "  "}, {344, "  "},
            {348, "  "}, {349, "  "}, {350, "  "}, {351, "  "}, {352, "  "},
            {356, "AC x 2 0°"}, {357, "AC x 2 180°"}, {358, "A x 2 0°"}, {359, "A x 2 180°"},
            {360, "B x 2 pos"}, {361, "B x 2 neg"},
            {363, "  "}, {364, "  "}, {365, "  "}, {366, "  "}, {367, "  "},
            {375, "AC 0°"}, {376, "AC 180°"}, {377, "A 0°"}, {378, "A 180°"},
            {379, "B neg"}, {380, "B pos"},
        };
        QHash<int, QString> map;
        // The degree sign takes two bytes in UTF-8; decoding the entries as Latin-1 would turn it
        // into two characters.
        for (const auto &[code, text] : entries)
            map.insert(code, QString::fromUtf8(text));
        return map;
    }();
    return texts;
}

}

// Returns the static list itself, so the addresses of its elements stay the same for as long as
// the program runs.
const QList<SymbolPictureInfo> &PictureSymbols()
{
    return pictureTable();
}

// The first call builds the index, later ones cost one hash lookup. The pointers aim into the
// static list, so callers must not delete them. For example, 277 gives the 10 x 16 multiplier
// labelled 1/2, and 258 gives nullptr because it is a glyph.
const SymbolPictureInfo *SymbolInfo(int code)
{
    static const QHash<int, const SymbolPictureInfo *> byCode = [] {
        QHash<int, const SymbolPictureInfo *> map;
        // The loop variable has to stay a reference: with a copy, the map would hold the address
        // of a dead local.
        for (const SymbolPictureInfo &info : pictureTable())
            map.insert(info.Code, &info);
        return map;
    }();
    return byCode.value(code, nullptr);
}

// Keep this list equal to the cases of SymbolGlyph(); a code named only here would come out as an
// empty run.
bool IsGlyphSymbol(int code)
{
    return code == 258 || code == 270 || code == 272 || code == 274 || code == 275 || code == 276;
}

// An empty font name or a character set of 0 leaves the row's own setting in force, so each case
// names just what it changes: 272 switches the font, 270 changes neither, and the Greek letters
// switch the character set.
SymbolGlyphInfo SymbolGlyph(int code)
{
    // Unicode stands in for the Greek and Symbol code pages of the original fonts.
    switch (code) {
    case 258: return {QString(QChar(0x03A9)), QString(), GreekCharset};
    case 270: return {QString(QChar(0x2265)), QString(), 0};
    case 272: return {QStringLiteral("_"), QStringLiteral("Courier New"), 0};
    case 274: return {QString(QChar(0x03C1)), QString(), GreekCharset};
    case 275: return {QString(QChar(0x03C6)), QString(), GreekCharset};
    case 276: return {QString(QChar(0x03B7)), QString(), GreekCharset};
    default: return {};
    }
}

// The language texts are fetched on each call instead of being stored in the static map, which
// would freeze them at its first use.
QString SymbolText(int code)
{
    switch (code) {
    case 257: return LangText("imSmer");
    case 258: return LangText("imOhm");
    case 320: return LangText("imStep");
    default: return clipboardTexts().value(code);
    }
}
