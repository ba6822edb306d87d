// Writes a picture of every screen, filled with real data, into a folder.

#include "app/Options.h"
#include "base/Text.h"
#include "gallery/Gallery.h"

using namespace veruvu;

namespace {

constexpr std::string_view kUsage =
    "usage: veruvu-gallery FOLDER [--size WIDTHxHEIGHT] [--opened-at WIDTHxHEIGHT] [--only TEXT]\n"
    "Writes FOLDER/<feature>/<screen>.png for every screen, 1364x768 pixels unless said otherwise. The\n"
    "stage is always 768 high: a taller picture is drawn more finely, as on a denser screen. With\n"
    "--opened-at each screen opens in a window of that shape, which then takes the picture's.\n";

/// The picture's size in pixels.
std::optional<Size> sizeOf(std::string_view text) {
    // "1364x768" gives two parts and passes; "1364" and "1x2x3" are refused.
    const auto parts = split(text, "x");
    if (parts.size() != 2)
        return std::nullopt;
    const auto width = parseNumber(parts[0]), height = parseNumber(parts[1]);
    // Sides below 1 are refused, which also keeps stageOf from dividing by zero.
    if (!width || !height || *width < 1 || *height < 1)
        return std::nullopt;
    return Size{*width, *height};
}

} // namespace

// Returns 0 when every chosen page succeeded, 1 when the folder cannot be written or a page
// failed, and 2 when the arguments make no sense.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Path folder;
    Size pixels = kDesignSize;
    std::optional<Size> openedAt;
    std::string only;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const auto& word = arguments[at];
        if (word == "--help")
            return fmt::print("{}", kUsage), 0;
        // An option matches only if a usable value follows; otherwise it falls through to the last
        // branch and is reported. The ++at steps over the value.
        if (word == "--size" && at + 1 < arguments.size() && sizeOf(arguments[at + 1]))
            pixels = *sizeOf(arguments[++at]);
        else if (word == "--opened-at" && at + 1 < arguments.size() && sizeOf(arguments[at + 1]))
            openedAt = sizeOf(arguments[++at]);
        else if (word == "--only" && at + 1 < arguments.size())
            only = arguments[++at];
        else if (folder.empty() && !word.starts_with("--"))
            folder = word;
        else
            return fmt::print(stderr, "veruvu-gallery: cannot understand \"{}\"\n{}", word, kUsage), 2;
    }
    if (folder.empty())
        return fmt::print(stderr, "{}", kUsage), 2;
    if (auto problem = checkWritable(folder); !problem.empty())
        return fmt::print(stderr, "veruvu-gallery: {}\n", problem), 1;

    // The stage of a window of that many pixels.
    const auto stageOf = [](Size window) {
        // Keeps the window's shape at the design height of 768: 2728x1536 becomes a stage of
        // 1364x768, drawn at a density of 2.
        return Size{window.width * kDesignSize.height / window.height, kDesignSize.height};
    };
    const double density = pixels.height / kDesignSize.height;
    const Size screen = stageOf(pixels);
    int failures = 0;
    for (const auto& page : gallery::allPages()) {
        // Without --only the text is empty and every page matches.
        if (!contains(page.name, only))
            continue;
        try {
            // A new driver for each page, so none inherits the login or scene of the one before.
            testing::Driver driver({.screen = openedAt ? stageOf(*openedAt) : screen,
                                    .extraResourceFolders = {gallery::showcaseFolder()}});
            page.open(driver);
            if (openedAt)
                driver.resize(screen).settle();
            // Taken before the checks, so a page that fails them still leaves its picture to look
            // at.
            driver.shot(folder / (page.name + ".png"), density);
            driver.checkLog();
            driver.checkScreen();
            fmt::print("{}\n", page.name);
        } catch (const std::exception& error) {
            // One failing page does not stop the others; it only turns the exit code to 1.
            ++failures;
            fmt::print(stderr, "{}: {}\n", page.name, error.what());
        }
    }
    return failures == 0 ? 0 : 1;
}
