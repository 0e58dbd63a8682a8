#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>

// PRO report page kinds.
enum TPageKind : std::uint8_t {
    pkObject = 0,
    pkBlockMPE = 1,
    pkLightnRod = 2,
    pkFloorPlan = 3,
    pkFuseRCDTables = 4,
    pkFuseTable = 5,
    pkLigRodTable = 6,
    pkComment0 = 7,
    pkComment1 = 8,
    pkComment2 = 9,
    pkComment3 = 10,
    pkComment4 = 11,
};

struct TPageData
{
    std::uint8_t Kind = pkObject;
    std::int32_t ItemIndex = 0;            // ShowIndex of the page's item
    QString Path;
    std::array<QString, 9> PrintFlags;     // [1..8]
};

// The PRO report page list of one document with its comment pages.
struct TFileProtData
{
    static constexpr int MaxPages = 500;
    QVector<TPageData> Pages;              // entries 1..PageCount live at Pages[0..PageCount-1]
    std::int32_t PageCount = 0;
    std::int32_t CurrentPage = 0;
    QVector<std::int32_t> FuseColWidths;
    QVector<std::int32_t> RCDColWidths;
    QVector<std::int32_t> LigRodColWidths;
    std::array<QStringList, 5> CommentPages;
};
