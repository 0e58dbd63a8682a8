/*
 * Sorts instrument models into download roads and checks a reported identity against the road. The
 * model id alone decides the road; family code and reported name are then tested for that road,
 * and the same road gives the letter of its link. The answers come from constant tables searched
 * from the front with exact, case-sensitive comparison, so nothing is kept between calls.
 */
#include "link/download/DownloadRoads.h"


namespace DownloadRoads {

namespace {

struct Pair
{
    const char *reported;
    const char *modelId;
    Road road;
};

constexpr Road R = Road::Record;
constexpr Road S = Road::Structure;
constexpr Road B = Road::Binary;

// Several reported names can share one model id: "VQ 2735BT" and "QN 610" both go with "VQ2735".
// The reported text must match to the space and slash, as in "KE/3070" for "KE3070". A model needs
// a row here and its id in the list of the same road below: without the row AcceptsModel refuses
// it, without the list entry RoadOf finds no road.
constexpr Pair Pairs[] = {
    {"VQ 2731H", "VQ2731H", R}, {"VQ 2731", "VQ2731", R}, {"VQ 2732", "VQ2732", R}, {"VQ 2733", "VQ2733", R},
    {"KE3040", "KE3040", R}, {"KE3045", "KE3045", R}, {"LUDRAK NK5140", "NK5140", R},
    {"LUDRAK NK5340", "NK5340", R}, {"LUDRAK NK5440", "NK5440", R}, {"LUDRAK NK5680B", "NK5680", R},
    {"LUDRAK NK5680BT", "NK5680", R}, {"LUDRAK NK5675", "NK5675", R}, {"VQ 2735", "VQ2735", R},
    {"VQ 2735B", "VQ2735", R}, {"VQ 2735BT", "VQ2735", R}, {"QN 610", "VQ2735", R}, {"QN 610T", "VQ2735", R},
    {"QN 615", "VQ2735", R}, {"QN 615T", "VQ2735", R}, {"TS 675", "VQ2735", R}, {"TS 675T", "VQ2735", R},
    {"VLT", "VQ2735", R}, {"VLT-T", "VQ2735", R}, {"VQ 2718", "VQ2718", R}, {"VQ 2719", "VQ2719", R},
    {"VQ 2720", "VQ2720", R}, {"VQ 1405", "VQ1405", R}, {"VQ 2712BT", "VQ2712BT", R},
    {"VQ 2712HBT", "VQ2712HBT", R}, {"VQ 2712H SE", "VQ2712HSE", R}, {"VQ 2710SE", "VQ2710SE", R},
    {"ZD 481100934", "ZD481100934", R}, {"VQ 2710B SE", "VQ2710BSE", R}, {"FJ7300", "FJ7300", R},
    {"KE3080", "KE3080", R}, {"GT 320", "GT320", R}, {"VQ 2905M", "VQ2905M", R}, {"PW1086M", "PW1086M", R},
    {"VQ 2862", "VQ2862", R}, {"VQ 2860", "VQ2860", R}, {"VQ 2852", "VQ2852", R}, {"VQ 2820", "VQ2820", R},
    {"VQ 2815", "VQ2815", R},
    {"VQ 2711", "VQ2711", S}, {"VQ 2715", "VQ2715", S}, {"YC 48110326", "YC48110326", S},
    {"ZB 48110215", "ZB48110215", S},
    {"VQ 2712", "VQ2712", B}, {"KE/3070", "KE3070", B}, {"KE/3060", "KE3060", B},
    {"GARSTEN GT 310", "GT310B", B},
    {"GARSTEN GT 310 B", "GT310B", B}, {"GT 310", "GT310B", B}, {"VQ 2712H", "VQ2712H", B},
    {"VQ 2600", "VQ2600", B}, {"VQ 2810", "VQ2810", B}, {"VQ 2811", "VQ2811", B}, {"QEN-70", "QEN70", B},
    {"QEN-35", "QEN35", B}, {"PW4083", "PW4083", B}, {"ZD 48110289", "ZD48110289", B},
};

constexpr const char *RecordModels[] = {
    "VQ2905M", "PW1086M", "VQ2862", "VQ2860", "VQ2852", "VQ2731H", "VQ2731", "VQ2732", "VQ2733", "KE3040",
    "KE3045", "NK5140", "NK5340", "NK5440", "NK5675", "NK5680", "VQ2735", "VQ2712BT", "VQ2712HBT", "VQ2712HSE",
    "VQ2710SE", "ZD481100934", "VQ2710BSE", "KE3080", "GT320", "FJ7300", "VQ2820", "VQ2815", "VQ2718",
    "VQ2719", "VQ2720", "VQ1405"};
constexpr const char *BinaryModels[] = {
    "VQ2810", "VQ2811", "QEN70", "QEN35", "PW4083", "VQ2712", "VQ2712H", "GT310B", "VQ2600", "ZD48110289",
    "KE3060", "KE3070"};
constexpr const char *StructureModels[] = {"VQ2711", "VQ2715", "YC48110326", "ZB48110215"};

constexpr const char *RecordFamilyCodes[] = {
    "51", "52", "53", "54", "55", "60", "61", "62", "65", "66", "70", "72", "73", "75", "80", "81", "82", "83",
    "85", "86"};

// Taking the array by reference lets the compiler deduce N, so a list can grow without a count to
// keep in step.
template <std::size_t N>
bool Listed(const char *const (&list)[N], const QString &text)
{
    for (const char *entry : list) {
        if (text == QLatin1String(entry))
            return true;
    }
    return false;
}

// Road, name and id must agree within one row. "VQ 2731" with "VQ2732" is refused although both
// texts occur in the table.
bool PairListed(Road road, const QString &reported, const QString &modelId)
{
    for (const Pair &pair : Pairs) {
        if (pair.road == road && reported == QLatin1String(pair.reported) && modelId == QLatin1String(pair.modelId))
            return true;
    }
    return false;
}

}

// No id stands in two lists, so the order of the tests matters only if one is added twice; then
// the earlier road wins.
Road RoadOf(const QString &modelId)
{
    if (Listed(RecordModels, modelId))
        return Road::Record;
    if (modelId == QLatin1String("PO8343"))
        return Road::Oldest;
    if (Listed(BinaryModels, modelId))
        return Road::Binary;
    if (Listed(StructureModels, modelId))
        return Road::Structure;
    return Road::None;
}

bool AcceptsFamilyCode(Road road, const QString &familyCode)
{
    switch (road) {
    case Road::Record:
        return Listed(RecordFamilyCodes, familyCode);
    case Road::Structure:
        return familyCode == QLatin1String("50");
    case Road::Binary:
    case Road::Oldest:
        return true;
    // Without a default label, a compiler can report a Road value that is added later and not
    // handled here.
    case Road::None:
        break;
    }
    return false;
}

bool AcceptsModel(Road road, const QString &reportedModel, const QString &modelId)
{
    // The pair table has no rows for the oldest road, so the search below would refuse each of its
    // models. Road::None has no rows either and ends in false.
    if (road == Road::Oldest)
        return true;
    return PairListed(road, reportedModel, modelId);
}

char LinkFamily(Road road)
{
    switch (road) {
    case Road::Record:
    case Road::Structure:
        return 'A';
    case Road::Binary:
        return 'E';
    case Road::Oldest:
        return 'C';
    case Road::None:
        break;
    }
    // This is the zero character, not the digit '0', so it tests as false.
    return 0;
}

}
