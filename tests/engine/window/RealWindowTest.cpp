#include "app/BuildInfo.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/core/Desktop.h"
#include "engine/core/Engine.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

// A real window on a virtual X display, clicked, typed into and resized with synthetic input from outside.
// The window lives in a second process: this program again, running only the probe at the end.

namespace veruvu::testing {

namespace {

using namespace std::chrono_literals;

constexpr const char* kJournalVariable = "VERUVU_WINDOW_JOURNAL";
constexpr const char* kTitle = "veruvu-window-probe";
/// How long a still window is watched, and the share of that time it may use. One that runs a frame whenever
/// it may, with nothing to paint, uses about a twentieth.
constexpr auto kStillWatch = 2s;
constexpr long kStillShare = 100;

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (auto& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts a program with some variables of the environment replaced, and with `descriptor` as its fd 3.
pid_t spawn(std::vector<std::string> arguments, const std::map<std::string, std::string>& variables,
            int descriptor = -1) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (const std::string line(*entry); !variables.contains(line.substr(0, line.find('='))))
            environment.push_back(line);
    for (const auto& [name, value] : variables)
        environment.push_back(fmt::format("{}={}", name, value));
    auto argv = pointersTo(arguments), envp = pointersTo(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (descriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, descriptor, 3);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// Waits a while for a process that this test started to end, then ends it. Gives its exit code.
int reap(pid_t pid, std::chrono::milliseconds patience) {
    if (pid <= 0)
        return -1;
    int status = 0;
    for (auto waited = 0ms; waited < patience; waited += 50ms) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(50ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

/// The processor time that a process has used so far, in clock ticks.
long processorTicks(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    return words.size() > 12 ? parseInteger(words[11]).value_or(0) + parseInteger(words[12]).value_or(0) : 0;
}

/// A virtual display on a free number, for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        _pid = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "2000x1000x24", "-nolisten", "tcp"}, {},
                     ends[1]);
        ::close(ends[1]);
        // The server writes its number once it accepts clients.
        std::string number;
        pollfd ready{.fd = ends[0], .events = POLLIN};
        char c = 0;
        while (_pid > 0 && ::poll(&ready, 1, 10'000) == 1 && ::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (isDigits(number))
            _name = ":" + number;
    }
    ~VirtualDisplay() {
        if (_pid > 0)
            ::kill(_pid, SIGTERM);
        reap(_pid, 5s);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty when the server did not start.
    const std::string& name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed, so no real window is tried";
    }

    /// Runs xdotool on the display and gives what it printed.
    std::string xdotool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + display.name() + " timeout 10 xdotool " + arguments;
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            std::array<char, 256> buffer{};
            while (std::fgets(buffer.data(), buffer.size(), pipe))
                output += buffer.data();
            EXPECT_EQ(::pclose(pipe), 0) << command;
        }
        return std::string(trim(output));
    }

    /// Waits until the probe has noted the line.
    bool noted(const std::string& line) const {
        for (auto waited = 0ms; waited < 10s; waited += 50ms) {
            std::ifstream journal(journalPath);
            for (std::string seen; std::getline(journal, seen);)
                if (seen == line)
                    return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    const VirtualDisplay display;
    const Path journalPath =
        std::filesystem::temp_directory_path() / fmt::format("veruvu-window-{}", ::getpid());
};

/// The probe's scene: a button on the left, an edit box on the right, and a watcher of the screen's size.
struct ResizeWatcher : Node {
    std::function<void()> resized;
    void onScreenResized() override { resized(); }
};

} // namespace

TEST_F(RealWindow, AnswersClicksTypingAndResizing) {
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    std::filesystem::remove(journalPath);
    // The window's process also loads the X and message-bus client libraries, which keep memory for good.
    const Path leaks = journalPath.string() + ".leaks";
    ASSERT_TRUE(saveFile(leaks, "leak:libdbus-1\nleak:libxcb\nleak:libX11\n"));
    const pid_t probe = spawn({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                               "--gtest_filter=RealWindowProbe.DISABLED_Probe"},
                              {{"DISPLAY", display.name()},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"LSAN_OPTIONS", "print_suppressions=0:suppressions=" + leaks.string()},
                               {kJournalVariable, journalPath.string()}});
    ASSERT_GT(probe, 0);
    const auto steps = [&] {
        ASSERT_TRUE(noted("ready"));
        const std::string window = xdotool(fmt::format("search --sync --onlyvisible --name {}", kTitle));
        ASSERT_TRUE(isDigits(window)) << window;
        const auto geometry = xdotool("getwindowgeometry --shell " + window);
        std::map<std::string, int> values;
        for (const auto& line : split(geometry, "\n"))
            if (const auto equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = parseInt(line.substr(equals + 1)).value_or(0);
        const int width = values["WIDTH"], height = values["HEIGHT"];
        ASSERT_GT(width, 0);

        // Once the first frames are out, the still window waits without any timer, so it costs no time.
        std::this_thread::sleep_for(500ms);
        const auto before = processorTicks(probe);
        std::this_thread::sleep_for(kStillWatch);
        EXPECT_LE(processorTicks(probe) - before, ::sysconf(_SC_CLK_TCK) * kStillWatch.count() / kStillShare)
            << "a still screen keeps painting";

        xdotool(fmt::format("mousemove --window {} {} {} click 1", window, width / 10, height / 2));
        EXPECT_TRUE(noted("tapped"));
        xdotool(fmt::format("mousemove --window {} {} {} click 1", window, width * 9 / 10, height / 2));
        ASSERT_TRUE(noted("editing"));
        xdotool("type --delay 30 'ab1'");
        xdotool("key BackSpace Return");
        EXPECT_TRUE(noted("typed ab"));
        xdotool(fmt::format("windowsize {} 1792 768", window));
        EXPECT_TRUE(noted("width 1792"));
    };
    steps();
    EXPECT_EQ(reap(probe, 10s), 0);
    std::filesystem::remove(journalPath);
    std::filesystem::remove(leaks);
}

/// Runs only inside the test above.
TEST(RealWindowProbe, DISABLED_Probe) {
    const char* journalPath = std::getenv(kJournalVariable);
    if (!journalPath)
        GTEST_SKIP() << "runs only in a window that the real-window test opens";
    std::ofstream journal(journalPath, std::ios::app);
    const auto note = [&](const std::string& line) { journal << line << std::endl; };

    Desktop desktop(true);
    const auto shell = desktop.makeShell(Platform::Other);
    RecordingLog log;
    ServiceScope services;
    services.bind(theLogSink, log);
    services.bind(theShell, *shell);
    const Path folder = Path(journalPath).string() + ".data";
    {
        Engine engine(resourceFolders(), folder);
        auto& scene = theDirector->runningScene();
        const double stageWidth = theDirector->screenSize().width;

        auto& button = scene.add<Button>();
        button.setAnchor({0, 0});
        button.setSize({stageWidth / 4, 768});
        button.setBackground(makeSkin({{.fill = {Color::rgb(0x3a8a4a)}}}));
        button.onTap([&] { note("tapped"); });

        auto& box = scene.add<EditBox>();
        box.setAnchor({0, 0});
        box.setPosition({stageWidth * 3 / 4, 234});
        box.setSize({stageWidth / 4, 300});
        box.setBackground(makeSkin({{.fill = {Color::rgb(0xfff9ec)}}}));
        box.onEdit([&](EditEvent event) {
            if (event == EditEvent::Began)
                note("editing");
            if (event == EditEvent::Return)
                note("typed " + box.text());
        });

        scene.add<ResizeWatcher>().resized = [&] {
            const int width = static_cast<int>(theDirector->screenSize().width);
            note(fmt::format("width {}", width));
            if (width == 1792)
                shell->quit(0);
        };
        note("ready");
        EXPECT_EQ(desktop.runWindow(kTitle, {}), 0);
    }
    EXPECT_EQ(log.takeUnexpectedErrors(), std::vector<std::string>{});
    std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing
