// Veruvu: the game centre's client, with a local centre in the same process.

#include "app/App.h"

#include <fmt/core.h>

using namespace veruvu;

namespace {

constexpr int kFolderInUseExit = 3;
constexpr int kFolderBlockedExit = 4;
constexpr std::string_view kFolderInUseNotice = "Veruvu 已在运行。\n"
                                                "同一个数据文件夹一次只能打开一个，\n"
                                                "请回到已打开的窗口继续游戏。";

/// Why the program stops before its window: what standard error says, and what the player is shown.
struct Refusal {
    std::string said;
    std::string notice;
    int exitCode = 1;
};

Refusal refusalOf(const DataFolderBlocked& blocked, const Path& dataFolder) {
    const auto place = blocked.place().string();
    if (blocked.place() == dataFolder)
        return {blocked.what(),
                fmt::format("Veruvu 无法在数据文件夹里存放文件：\n{}\n\n请改好它的权限后再打开游戏，\n"
                            "或用 --data-dir 另选一个数据文件夹。",
                            place),
                kFolderBlockedExit};
    return {blocked.what(),
            fmt::format("Veruvu 无法使用数据文件夹里的这一项：\n{}\n\n"
                        "请关掉本窗口，把它移走或删除后再打开游戏，\n或用 --data-dir 另选一个数据文件夹。",
                        place),
            kFolderBlockedExit};
}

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
    std::optional<Refusal> refusal;
    guarded("Veruvu", [&] {
        try {
            App app(*parsed.options);
            desktop.emplace(true);
            app.start(*desktop, desktop->stageDensity());
            exitCode = app.runWindow(*desktop);
        } catch (const FolderInUse& busy) {
            refusal = {fmt::format("{}; this one stops and leaves it alone", busy.what()),
                       std::string(kFolderInUseNotice), kFolderInUseExit};
        } catch (const DataFolderBlocked& blocked) {
            refusal = refusalOf(blocked, parsed.options->dataFolder);
        }
    });
    if (refusal) {
        fmt::print(stderr, "veruvu: {}\n", refusal->said);
        if (!desktop)
            desktop.emplace(true);
        desktop->showNotice("Veruvu", refusal->notice, "知道了");
        return refusal->exitCode;
    }
    return exitCode;
}
