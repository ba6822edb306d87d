#pragma once

namespace veruvu {

/// The rank boards, under the name that the hall's rank buttons open.
void registerRankScreens();

} // namespace veruvu
