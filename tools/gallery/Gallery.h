#pragma once

#include "support/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace veruvu::gallery {

/// One screen of the gallery: how to bring it up, with real data, on a freshly started app.
struct Page {
    /// "feature/screen", which also names the picture.
    std::string name;
    std::function<void(testing::Driver&)> open;
};

/// The pages of every feature, in a fixed order.
std::vector<Page> allPages();

/// The folder of pictures and layouts that only the gallery and the tests use.
Path showcaseFolder();

} // namespace veruvu::gallery
