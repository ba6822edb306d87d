// Veruvu: the game centre's client, with a local centre in the same process.

#include "app/App.h"

#include <fmt/core.h>

using namespace veruvu;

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
    Desktop desktop(true);
    int exitCode = 1;
    guarded("Veruvu", [&] {
        App app(desktop, *parsed.options);
        exitCode = app.runWindow(desktop);
    });
    return exitCode;
}
