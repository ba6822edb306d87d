/*
 * Computes tile positions from sizes and spacing alone, with y growing upwards and no state kept.
 * Physical sizes set the step from tile to tile, sprite sizes the offset from a tile's edge to its
 * centre.
 */
#include "vaz/core/ui/mjui/MjLayout.h"

#include <algorithm>

namespace veruvu::vaz {

using namespace MjCardDef;

TileSpot tileRowSpot(Dir side, int index, Size physical, Size sprite, const TileRowSettings& row) {
    const int perLine = std::max(row.perLine, 1);
    const int column = index % perLine, line = index / perLine;
    const double along = column * (row.horizontalSpace + physical.width);
    const double across = line * (row.verticalSpace + physical.height);
    // The z-orders put tiles lower on the screen in front of those above them.
    switch (side) {
    case RIGHT:
        return {{across - sprite.width / 2, along + sprite.height / 2}, -column};
    case TOP:
        return {{-along - sprite.width / 2, across - sprite.height / 2}, -line};
    case LEFT:
        return {{-across + sprite.width / 2, -along - sprite.height / 2}, column};
    case BOTTOM:
    default:
        return {{along + sprite.width / 2, -across + sprite.height / 2}, line};
    }
}

double tileRowWidth(int count, double physicalWidth, const TileRowSettings& row) {
    if (count <= 0)
        return 0;
    // The first line is the longest: 16 tiles of width 40, 14 per line with gaps of 2, give 14 *
    // 42 - 2 = 586.
    return std::min(count, std::max(row.perLine, 1)) * (physicalWidth + row.horizontalSpace) -
           row.horizontalSpace;
}

Vec2 alongRow(Dir side, double distance) {
    switch (side) {
    case RIGHT:
        return {0, distance};
    case TOP:
        return {-distance, 0};
    case LEFT:
        return {0, -distance};
    case BOTTOM:
    default:
        return {distance, 0};
    }
}

double extentAlongRow(Dir side, Size sprite) {
    return side == RIGHT || side == LEFT ? sprite.height : sprite.width;
}

std::vector<double> meldCentres(const std::vector<double>& extents, double space) {
    std::vector<double> centres;
    // Extents 40, 60, 40 with a space of 2 give centres 20, 72 and 124.
    for (std::size_t at = 0; at < extents.size(); ++at)
        centres.push_back(at == 0 ? extents[0] / 2
                                  : centres.back() + extents[at - 1] / 2 + space + extents[at] / 2);
    return centres;
}

} // namespace veruvu::vaz
