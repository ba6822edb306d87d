// Veruvu: the game centre's client, with a local centre in the same process.

#include "app/App.h"

#include <fmt/core.h>

using namespace veruvu;

namespace {

constexpr int kFolderInUseExit = 3;
constexpr std::string_view kFolderInUseNotice = "Veruvu 已在运行。\n"
                                                "同一个数据文件夹一次只能打开一个，\n"
                                                "请回到已打开的窗口继续游戏。";

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parseCommandLine({argv + 1, argv + argc}, "veruvu");
    if (!parsed.options) {
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
        return parsed.exitCode;
    }
    if (!Desktop::hasDisplay()) {
        fmt::print(stderr, "veruvu: there is no display to show the window on (DISPLAY is not set)\n");
        return 1;
    }
    // Made before the app and gone after it. The toolkit takes a while to start and reach the display, so
    // the app starts on what needs neither before it.
    std::optional<Desktop> desktop;
    int exitCode = 1;
    std::optional<std::string> refusal;
    guarded("Veruvu", [&] {
        try {
            App app(*parsed.options);
            desktop.emplace(true);
            app.start(*desktop, desktop->stageDensity());
            exitCode = app.runWindow(*desktop);
        } catch (const FolderInUse& busy) {
            refusal = busy.what();
        }
    });
    if (refusal) {
        fmt::print(stderr, "veruvu: {}; this one stops and leaves it alone\n", *refusal);
        if (!desktop)
            desktop.emplace(true);
        desktop->showNotice("Veruvu", kFolderInUseNotice, "知道了");
        return kFolderInUseExit;
    }
    return exitCode;
}
