#pragma once

#include "engine/graphics/Geometry.h"
#include "vaz/core/ui/mjui/MjCardDef.h"

#include <vector>

namespace veruvu::vaz {

/// The spacing of a row of tiles: tiles per line and the gaps between tiles and between lines.
struct TileRowSettings {
    int perLine = 14;
    double horizontalSpace = 0;
    double verticalSpace = 0;
};

struct TileSpot {
    Vec2 centre;
    int zOrder = 0;
};

/// Where the tile at 0-based position `index` of a row stands. Rows of the bottom run right and wrap
/// downwards; the other sides are the same turned about the table.
TileSpot tileRowSpot(MjCardDef::Dir side, int index, Size physical, Size sprite, const TileRowSettings& row);
double tileRowWidth(int count, double physicalWidth, const TileRowSettings& row);

/// A distance along a side's row: right at the bottom, up on the right, and so on round the table.
Vec2 alongRow(MjCardDef::Dir side, double distance);
/// How far a sprite reaches along its side's row.
double extentAlongRow(MjCardDef::Dir side, Size sprite);

/// The centres of a meld's tiles along the row, from the origin, each tile `space` beyond the last.
std::vector<double> meldCentres(const std::vector<double>& extents, double space);

} // namespace veruvu::vaz
