#include "app/App.h"
#include "app/ChildProgram.h"
#include "engine/core/Desktop.h"
#include "local/LocalCentre.h"
#include "local/host/AppDelegate.h"
#include "support/Fakes.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

namespace veruvu::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kProbe = "MinimisedWindowProbe.DISABLED_Probe";
/// Longer than a frame of a minimised window, which runs four times a second.
constexpr int kStepMilliseconds = 600;

} // namespace

/// The app's window on the toolkit's offscreen screen, minimised and restored as the system around it does:
/// each change reaches the app's background or its foreground once, and nothing else reaches either. The
/// window lives in a second process, this program again running only the probe below, for the toolkit is
/// made once per process and the other tests have made theirs.
TEST(MinimisedWindow, GoesToTheBackgroundOnceAndComesBackOnce) {
    ChildProgram probe("/proc/self/exe",
                       {"--gtest_also_run_disabled_tests", fmt::format("--gtest_filter={}", kProbe)});
    std::vector<std::string> steps;
    while (const auto line = probe.readLine(30s))
        if (line->starts_with("after "))
            steps.push_back(*line);
    EXPECT_EQ(probe.wait(), 0) << probe.errors();
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "after maximised: 0 in the background, 0 in the foreground",
                         "after minimised: 1 in the background, 0 in the foreground",
                         "after minimised again: 1 in the background, 0 in the foreground",
                         "after restored: 1 in the background, 1 in the foreground",
                         "after maximised: 1 in the background, 1 in the foreground",
                     }));
}

/// Runs only inside the test above.
TEST(MinimisedWindowProbe, DISABLED_Probe) {
    const Path folder =
        std::filesystem::temp_directory_path() / fmt::format("veruvu-minimise-{}", ::getpid());
    {
        Desktop desktop(false);
        FakeKeyring keyring;
        App app(desktop, Options{.dataFolder = folder}, AppLent{.keyring = &keyring});
        auto& device = app.localCentre().appDelegate();
        int background = 0;
        int foreground = 0;
        device.setAppDidEnterBackgroundCallback([&] { ++background; }, "minimise-probe");
        device.setAppWillEnterForegroundCallback([&] { ++foreground; }, "minimise-probe");

        const std::vector<std::pair<std::string, Qt::WindowStates>> changes{
            {"maximised", Qt::WindowMaximized},
            {"minimised", Qt::WindowMinimized},
            {"minimised again", Qt::WindowMinimized},
            {"restored", Qt::WindowNoState},
            {"maximised", Qt::WindowMaximized}};
        std::size_t next = 0;
        // Each change of state, and a report of what it reached once the frames after it have run.
        std::function<void()> step = [&] {
            if (next > 0)
                fmt::print("after {}: {} in the background, {} in the foreground\n", changes[next - 1].first,
                           background, foreground);
            if (next == changes.size())
                return QGuiApplication::exit(0);
            const auto windows = QGuiApplication::topLevelWindows();
            ASSERT_EQ(windows.size(), 1);
            windows.front()->setWindowStates(changes[next++].second);
            QTimer::singleShot(kStepMilliseconds, step);
        };
        QTimer::singleShot(kStepMilliseconds, step);
        EXPECT_EQ(app.runWindow(desktop), 0);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing
