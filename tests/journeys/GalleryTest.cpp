#include "gallery/Gallery.h"

#include <gtest/gtest.h>

namespace veruvu::gallery {

namespace {

/// Every page of the gallery at the narrowest, the design and the widest shape of the window.
struct GalleryTest : ::testing::TestWithParam<std::tuple<std::string, double>> {};

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (const auto& page : allPages())
        names.push_back(page.name);
    return names;
}

} // namespace

TEST_P(GalleryTest, ShowsAFinishedScreen) {
    const auto& [name, width] = GetParam();
    const auto pages = allPages();
    const auto page = std::ranges::find(pages, name, &Page::name);
    ASSERT_NE(page, pages.end());
    testing::Driver driver({.screen = {width, 768}, .extraResourceFolders = {showcaseFolder()}});
    page->open(driver);
    driver.checkLog();
    driver.checkScreen();
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTest,
                         ::testing::Combine(::testing::ValuesIn(pageNames()),
                                            ::testing::Values(1024, 1364, 1792)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return fmt::format("{}_{:.0f}", name, std::get<1>(info.param));
                         });

} // namespace veruvu::gallery
