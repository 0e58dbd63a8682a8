#pragma once

#include <QString>

// Which road a download takes for a model (menu entry id), and which
// identities each road accepts.
namespace DownloadRoads {

enum class Road { None, Record, Structure, Binary, Oldest };

// The record road first, then the oldest, the binary and the structure road.
Road RoadOf(const QString &modelId);

// The family code is one the road accepts (the binary and oldest roads test none).
bool AcceptsFamilyCode(Road road, const QString &familyCode);

// The reported model forms one of the road's pairs with the model id.
bool AcceptsModel(Road road, const QString &reportedModel, const QString &modelId);

// The family letter of the road's link ('A' text, 'E' binary, 'C' oldest);
// 0 for no road.
char LinkFamily(Road road);

}
