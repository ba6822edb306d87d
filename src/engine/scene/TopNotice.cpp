/*
 * Finds room for a new notice by listing the bands of those up on the running scene and the
 * overlay, then stepping below each one it would come too near.
 */
#include "engine/scene/TopNotice.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace veruvu {

namespace {

/// Between notices that are up at once.
constexpr double kGap = 8;

std::vector<TopNotice::Band> bandsUp() {
    std::vector<TopNotice::Band> bands;
    for (const Node* holder : {static_cast<const Node*>(&theDirector->runningScene()),
                               static_cast<const Node*>(&theDirector->overlay())})
        for (const auto& child : holder->children())
            if (const auto* notice = dynamic_cast<const TopNotice*>(child.get()))
                bands.push_back(notice->restingBand());
    // The pass in freeTop only moves down and never looks back, so it needs the highest band
    // first.
    std::ranges::sort(bands, std::greater{}, &TopNotice::Band::top);
    return bands;
}

} // namespace

double TopNotice::freeTop(double top, double height) {
    // With a band from 690 down to 640, a top of 700 and a height of 50 give 632.
    for (const Band& other : bandsUp())
        if (top > other.bottom - kGap && top - height < other.top + kGap)
            top = other.bottom - kGap;
    return top;
}

} // namespace veruvu
