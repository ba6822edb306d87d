// Runs the app without a display and acts on it by commands from standard input, one a line.

#include "app/Options.h"
#include "base/Text.h"
#include "gallery/Gallery.h"
#include "support/Driver.h"

#include <iostream>

using namespace veruvu;
using testing::Driver;

namespace {

// Reads standard input line by line and turns each line into calls on one Driver, so a command
// acts on the screen as the earlier ones left it. A command that throws is reported and counted,
// and the next line is still read; the exit code tells at the end whether one failed. Points and
// downward distances are flipped on the way in, since the scene's y axis runs upwards.
constexpr std::string_view kCommands =
    "  --page NAME            start on a page of veruvu-gallery, such as engine/showcase_dialog\n"
    "\nCommands, one a line, from standard input (points are pixels of a shot, from the top left):\n"
    "  tap NAME | tap X Y       tap the shown widget of that name, or a point\n"
    "  drag X1 Y1 X2 Y2         press, move and let go\n"
    "  drag NAME DX DY          the same from the widget's centre, by so many pixels right and down\n"
    "  type TEXT                type into what has the keyboard\n"
    "  back                     press the back key\n"
    "  wait SECONDS             let time pass: the frames run and the clock of the day moves with them\n"
    "  background               send the app to the background, as minimising its window does; time goes\n"
    "                           on in slower frames, and nothing can be touched until it comes back\n"
    "  foreground               bring the app back from the background\n"
    "  text NAME                print what the widget reads as\n"
    "  tree                     print the shown nodes\n"
    "  shot FILE                save the screen as PNG or JPEG\n"
    "  resize WIDTH HEIGHT      give the window another shape\n";

// On a screen 768 high, "100 200" becomes (100, 568).
Vec2 pointOf(const std::string& x, const std::string& y) {
    const auto left = parseNumber(x), top = parseNumber(y);
    if (!left || !top)
        throw testing::DriverError("a point is two numbers");
    return {*left, theDirector->screenSize().height - *top};
}

// Picks the first branch whose name, word count and numbers fit, so the order of the branches
// matters. `words` must not be empty. `rest` is the line after the command, for names and texts
// that hold spaces.
void run(Driver& driver, const std::vector<std::string>& words, const std::string& rest) {
    const std::string& command = words.front();
    const auto count = words.size();
    // A number as the first of two words means a point: "tap 40 60" is one, "tap room list" falls
    // through to the name.
    if (command == "tap" && count == 3 && parseNumber(words[1]))
        driver.tapAt(pointOf(words[1], words[2]));
    else if (command == "tap" && count >= 2)
        driver.tap(rest);
    else if (command == "drag" && count == 5)
        driver.drag(pointOf(words[1], words[2]), pointOf(words[3], words[4]));
    else if (command == "drag" && count == 4 && parseNumber(words[2]) && parseNumber(words[3]))
        driver.drag(words[1], {*parseNumber(words[2]), -*parseNumber(words[3])});
    else if (command == "type" && count >= 2)
        driver.type(rest);
    else if (command == "back" && count == 1)
        driver.back();
    else if (command == "wait" && count == 2 && parseNumber(words[1]))
        driver.wait(*parseNumber(words[1]));
    else if (command == "background" && count == 1)
        driver.goToBackground();
    else if (command == "foreground" && count == 1)
        driver.comeToForeground();
    else if (command == "text" && count >= 2)
        fmt::print("{}\n", driver.textOf(rest));
    else if (command == "tree" && count == 1)
        fmt::print("{}", driver.tree());
    else if (command == "shot" && count >= 2)
        driver.shot(rest);
    else if (command == "resize" && count == 3 && parseNumber(words[1]) && parseNumber(words[2]))
        driver.resize({768 * *parseNumber(words[1]) / *parseNumber(words[2]), 768});
    else
        throw testing::DriverError(fmt::format("cannot understand \"{}\"", join(words, " ")));
}

/// Takes "--page NAME" out of the arguments.
std::optional<std::string> takePage(std::vector<std::string>& arguments) {
    // Without a value after it, "--page" stays in the arguments for the general parser to judge.
    const auto option = std::ranges::find(arguments, "--page");
    if (option == arguments.end() || option + 1 == arguments.end())
        return std::nullopt;
    // Copied before the erase, which invalidates `option`.
    std::string page = *(option + 1);
    arguments.erase(option, option + 2);
    return page;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Must run before the general parsing, which gets only what is left.
    const auto pageName = takePage(arguments);
    const auto parsed = parseCommandLine(arguments, "veruvu-drive", kCommands);
    if (!parsed.options) {
        // Exit code 0 marks a message that is no error, so it goes to standard output.
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
        return parsed.exitCode;
    }
    const Options& options = *parsed.options;
    // The seed is 1 unless one is given, so that repeated runs start from the same one. The
    // gallery's folder is added even without a page.
    Driver driver({.dataFolder = options.dataFolder,
                   .platform = options.platform,
                   .configFile = options.configFile,
                   .seed = options.seed.value_or(1),
                   .extraResourceFolders = {gallery::showcaseFolder()}});
    if (pageName) {
        const auto pages = gallery::allPages();
        // The name must match exactly. An unknown page ends the program with 2, before a command
        // is read.
        const auto page = std::ranges::find(pages, *pageName, &gallery::Page::name);
        if (page == pages.end())
            return fmt::print(stderr, "veruvu-drive: there is no page \"{}\" in the gallery\n", *pageName), 2;
        page->open(driver);
    }
    int failures = 0;
    for (std::string line; std::getline(std::cin, line);) {
        const auto words = splitWords(line);
        // Blank lines and comments are skipped. A '#' later in the line is ordinary text.
        if (words.empty() || words.front().starts_with('#'))
            continue;
        // The line is trimmed first so that the command starts at offset 0 and its length can be
        // cut off. Spaces inside the text survive: "type a  b" types "a  b" with both.
        const auto rest = std::string(trim(trim(line).substr(words.front().size())));
        try {
            run(driver, words, rest);
        } catch (const std::exception& error) {
            ++failures;
            // Goes to standard output, among the answers of the other commands, so a reader sees
            // which step failed.
            fmt::print("error: {}\n", error.what());
        }
        std::cout.flush();
    }
    return failures == 0 ? 0 : 1;
}
