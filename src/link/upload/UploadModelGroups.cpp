/*
 * Looks a model identifier up in a fixed table and gives the group that steers the upload; an
 * identifier without a row gives Other.
 */
#include "link/upload/UploadModelGroups.h"

#include <array>

namespace {

struct GroupRow
{
    const char *modelId;
    UploadGroup group;
};

// The count must match the rows. Too many rows do not compile; too few leave an empty row at the
// end, which would match an empty identifier and give Binary.
constexpr std::array<GroupRow, 34> Groups = {{
    {"VQ2712", UploadGroup::Binary},       {"VQ2712H", UploadGroup::Binary},      {"GT310B", UploadGroup::Binary},
    {"VQ2600", UploadGroup::Binary},       {"VQ2810", UploadGroup::Binary},       {"VQ2811", UploadGroup::Binary},
    {"QEN70", UploadGroup::Binary},        {"QEN35", UploadGroup::Binary},        {"PW4083", UploadGroup::Binary},
    {"ZD48110289", UploadGroup::Binary},   {"KE3060", UploadGroup::Binary},       {"KE3070", UploadGroup::Binary},
    {"VQ2711", UploadGroup::Dialogue},     {"VQ2715", UploadGroup::Dialogue},     {"YC48110326", UploadGroup::Dialogue},
    {"ZB48110215", UploadGroup::Dialogue},
    {"VQ2735", UploadGroup::Line},         {"NK5680", UploadGroup::Line},         {"VQ2718", UploadGroup::Line},
    {"VQ2719", UploadGroup::Line},         {"VQ2720", UploadGroup::Line},         {"VQ2712BT", UploadGroup::Line},
    {"NK5675", UploadGroup::Line},         {"VQ2712HBT", UploadGroup::Line},      {"VQ2712HSE", UploadGroup::Line},
    {"VQ2710SE", UploadGroup::Line},       {"ZD481100934", UploadGroup::Line},    {"VQ2710BSE", UploadGroup::Line},
    {"FJ7300", UploadGroup::Line},         {"KE3080", UploadGroup::Line},         {"GT320", UploadGroup::Line},
    {"VQ2820", UploadGroup::ConnectOnly},  {"VQ2815", UploadGroup::ConnectOnly},  {"VQ1405", UploadGroup::ConnectOnly},
}};

}

UploadGroup UploadGroupOf(const QString &modelId)
{
    // Whole identifiers are compared, with case, so "VQ2712" is Binary while "VQ2712BT" is Line,
    // and the order of the rows does not matter.
    for (const GroupRow &row : Groups)
        if (modelId == QLatin1String(row.modelId))
            return row.group;
    return UploadGroup::Other;
}
