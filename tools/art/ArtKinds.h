#pragma once

#include "engine/layout/LayoutLoader.h"

namespace veruvu {

/// Built pictures hold this many pixels per design unit.
inline constexpr double kArtDensity = 2;

/// Adds the elements that only the art catalogue has: <Svg> and <Pictogram>.
void addArtKinds(LayoutLoader& loader);

} // namespace veruvu
