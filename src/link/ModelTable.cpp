/*
 * Answers from constant tables which model a reported instrument name stands for, and whether an
 * identified instrument may be used with a chosen model. Names are compared exactly, spaces and
 * case included, and the first matching row wins. recognised is the plain lookup by name and
 * probe, recognisedBySearch builds on it with two special cases, and fits judges by the family
 * code and the accepted flag instead of the probe. Nothing here changes at run time, so the calls
 * need no order.
 */
#include "link/ModelTable.h"

#include <array>

namespace ModelTable {

namespace {

constexpr Probe T = Probe::Text;
constexpr Probe B = Probe::Binary;
constexpr Probe N = Probe::None;

// One row for each reported name, and several names may lead to the same model id. Rows with probe
// N and generation 0 are not found by a text or binary lookup, but their pairs are accepted by
// fits. The binary rows are all marked false, so fits refuses them whatever the family code. The
// array size follows from the entries.
constexpr std::array kRows = {
    Row{"VQ 2711", "VQ2711", T, 2, true},
    Row{"VQ 2715", "VQ2715", T, 2, true},
    Row{"VQ 2731H", "VQ2731H", T, 2, true},
    Row{"VQ 2731", "VQ2731", T, 2, true},
    Row{"VQ 2732", "VQ2732", T, 2, true},
    Row{"VQ 2733", "VQ2733", T, 2, true},
    Row{"KE3040", "KE3040", T, 2, true},
    Row{"KE3045", "KE3045", T, 2, true},
    Row{"LUDRAK NK5140", "NK5140", T, 2, true},
    Row{"LUDRAK NK5340", "NK5340", T, 2, true},
    Row{"LUDRAK NK5440", "NK5440", T, 2, true},
    Row{"LUDRAK NK5675", "NK5675", T, 3, true},
    Row{"LUDRAK NK5680B", "NK5680", T, 3, true},
    Row{"LUDRAK NK5680BT", "NK5680", T, 3, true},
    Row{"R 0418", "R0418", T, 3, false},
    Row{"VQ 2735", "VQ2735", T, 3, true},
    Row{"VQ 2735B", "VQ2735", T, 3, true},
    Row{"VQ 2735BT", "VQ2735", T, 3, true},
    Row{"VQ 2718", "VQ2718", T, 3, true},
    Row{"VQ 2719", "VQ2719", T, 3, true},
    Row{"VQ 2720", "VQ2720", T, 3, true},
    Row{"VQ 1405", "VQ1405", T, 3, true},
    Row{"VQ 2712BT", "VQ2712BT", T, 3, true},
    Row{"VQ 2712HBT", "VQ2712HBT", T, 3, true},
    Row{"VQ 2712H SE", "VQ2712HSE", T, 3, true},
    Row{"VQ 2710SE", "VQ2710SE", T, 3, true},
    Row{"VQ 2710B SE", "VQ2710BSE", T, 3, true},
    Row{"FJ7300", "FJ7300", T, 3, true},
    Row{"KE3080", "KE3080", T, 3, true},
    Row{"GT 320", "GT320", T, 3, true},
    Row{"YC 48110326", "YC48110326", T, 2, true},
    Row{"ZB 48110215", "ZB48110215", T, 2, true},
    Row{"ZD 481100934", "ZD481100934", T, 3, true},
    Row{"VQ 2905M", "VQ2905M", T, 3, true},
    Row{"PW1086M", "PW1086M", T, 3, true},
    Row{"VQ 2862", "VQ2862", T, 3, true},
    Row{"VQ 2860", "VQ2860", T, 3, true},
    Row{"VQ 2852", "VQ2852", T, 3, true},
    Row{"VQ 2820", "VQ2820", T, 3, true},
    Row{"VQ 2815", "VQ2815", T, 3, true},
    Row{"VQ 2810", "VQ2810", B, 1, false},
    Row{"VQ 2811", "VQ2811", B, 1, false},
    Row{"QEN-70", "QEN70", B, 1, false},
    Row{"QEN-35", "QEN35", B, 1, false},
    Row{"PW4083", "PW4083", B, 1, false},
    Row{"VQ 2712", "VQ2712", B, 1, false},
    Row{"VQ 2712H", "VQ2712H", B, 1, false},
    Row{"KE/3060", "KE3060", B, 1, false},
    Row{"KE/3070", "KE3070", B, 1, false},
    Row{"GARSTEN GT 310", "GT310B", B, 1, false},
    Row{"GARSTEN GT 310 B", "GT310B", B, 1, false},
    Row{"GT 310", "GT310B", B, 1, false},
    Row{"VQ 2600", "VQ2600", B, 1, false},
    Row{"ZD 48110289", "ZD48110289", B, 1, false},
    Row{"QN 610", "VQ2735", N, 0, true},
    Row{"QN 610T", "VQ2735", N, 0, true},
    Row{"QN 615", "VQ2735", N, 0, true},
    Row{"QN 615T", "VQ2735", N, 0, true},
    Row{"TS 675", "VQ2735", N, 0, true},
    Row{"TS 675T", "VQ2735", N, 0, true},
    Row{"VLT", "VQ2735", N, 0, true},
    Row{"VLT-T", "VQ2735", N, 0, true},
};

// The size is written out and must grow with the list: too small does not compile, too large adds
// null entries.
constexpr std::array<const char *, 21> kAcceptedFamilyCodes = {
    "50", "51", "52", "53", "54", "55", "60", "61", "62", "65", "66",
    "70", "72", "73", "75", "80", "81", "82", "83", "85", "86"};

// Models that the search recognises as the "VQ2735" entry with generation 3.
constexpr Row kSearchVq2735{"", "VQ2735", T, 3, true};

struct Label
{
    const char *reported;
    const char *label;
};

// Holds only the names whose search label differs from the plain case; variants of one model share
// a label.
constexpr std::array kSearchLabels = {
    Label{"GT 320", "GARSTEN GT 320"},
    Label{"QN 610", "Quillan QN 610 / 615"},
    Label{"QN 610T", "Quillan QN 610 / 615"},
    Label{"QN 615", "Quillan QN 610 / 615"},
    Label{"QN 615T", "Quillan QN 610 / 615"},
    Label{"TS 675", "TIRAS TS 675"},
    Label{"TS 675T", "TIRAS TS 675"},
    Label{"VLT", "VALMOR - VLT"},
    Label{"VLT-T", "VALMOR - VLT"},
    Label{"GARSTEN GT 310", "GARSTEN GT 310 / 310 B"},
    Label{"GARSTEN GT 310 B", "GARSTEN GT 310 / 310 B"},
    Label{"GT 310", "GARSTEN GT 310 / 310 B"},
};

}

// The span refers to the constant table, so it stays valid for the whole run.
std::span<const Row> rows()
{
    return kRows;
}

// The probe has to match as well: "VQ 2735" is found with Text but gives null with Binary. The
// returned pointer refers to the constant table and must not be deleted.
const Row *recognised(const QString &reportedModel, Probe probe)
{
    for (const Row &row : kRows) {
        if (row.probe == probe && reportedModel == QLatin1String(row.reported))
            return &row;
    }
    return nullptr;
}

const Row *recognisedBySearch(const QString &reportedModel, Probe probe)
{
    // Only the search refuses this name; recognised still finds its text row.
    if (probe == Probe::Text && reportedModel == QLatin1String("R 0418"))
        return nullptr;
    if (const Row *row = recognised(reportedModel, probe))
        return row;
    if (probe == Probe::Text) {
        // Names without a probe of their own count as found when they answer the text probe. "QN
        // 610" has no Text row, but its None row leads to the shared entry, which carries
        // generation 3 instead of 0. The reported field of that entry is empty, so a caller must
        // keep the name it searched for.
        const Row *row = recognised(reportedModel, Probe::None);
        if (row)
            return &kSearchVq2735;
    }
    return nullptr;
}

// Both tests must pass: the family code is in the list, and one accepted row holds exactly this
// name and id. "70", "QN 610" and "VQ2735" fit; code "56" fails at once, and "R 0418" with "R0418"
// fails because its row is not accepted.
bool fits(const QString &familyCode, const QString &reportedModel, const QString &modelId)
{
    bool familyAccepted = false;
    for (const char *code : kAcceptedFamilyCodes)
        familyAccepted = familyAccepted || familyCode == QLatin1String(code);
    if (!familyAccepted)
        return false;
    for (const Row &row : kRows) {
        if (row.accepted && reportedModel == QLatin1String(row.reported) && modelId == QLatin1String(row.modelId))
            return true;
    }
    return false;
}

QString searchLabel(const QString &reportedModel)
{
    for (const Label &label : kSearchLabels) {
        if (reportedModel == QLatin1String(label.reported))
            return QString::fromLatin1(label.label);
    }
    // An empty result means that the name has no special label, not that the model is unknown.
    return {};
}

}
