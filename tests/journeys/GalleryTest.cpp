#include "gallery/Gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace veruvu::gallery {

namespace {

/// Every page of the gallery at the narrowest, the design and the widest shape of the window, and after the
/// window has changed shape: finished, and without a button that a player can press to no effect.
struct GalleryTest : ::testing::TestWithParam<std::tuple<std::string, double>> {};

/// Buttons that may show without an answer of their own: the selected twin of a chat tab, which by design
/// ignores a tap.
bool mayStayIdle(const std::string& button) {
    static const std::regex idle(R"re("btn_(chat|short|emoji)_1".*)re");
    return std::regex_match(button, idle);
}

constexpr double kWidths[] = {1024, 1364, 1792};

/// The width that the window takes next: the narrowest becomes the widest, and each other one narrower.
double otherWidth(double width) {
    const auto at = std::ranges::find(kWidths, width);
    return at == std::begin(kWidths) ? kWidths[std::size(kWidths) - 1] : *(at - 1);
}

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
    // The window may change shape under an open screen, which then fits the new one.
    driver.resize({otherWidth(width), 768}).settle();
    driver.checkScreen();
    if (name.starts_with("engine/"))
        return; // the engine's own showcase of widgets, wired to nothing on purpose
    auto idle = driver.idleButtons();
    std::erase_if(idle, mayStayIdle);
    EXPECT_THAT(idle, ::testing::IsEmpty()) << "buttons that answer nothing";
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTest,
                         ::testing::Combine(::testing::ValuesIn(pageNames()), ::testing::ValuesIn(kWidths)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return fmt::format("{}_{:.0f}", name, std::get<1>(info.param));
                         });

} // namespace veruvu::gallery
