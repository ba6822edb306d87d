#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/core/Shell.h"
#include "local/store/Keyring.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veruvu::testing {

/// A new empty folder under the temporary one, named "veruvu-<what>-" and six random characters.
Path freshFolder(std::string_view what);

/// How many frames, of 1/60 s unless said, cover that long, the last one perhaps in part; a rounding error in
/// the seconds adds none.
inline int framesIn(double seconds, double frameSeconds = 1.0 / 60) {
    return std::max(0, static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)));
}

/// A keyring of the test's own, so that no test reaches the desktop's. It answers only once told to.
class FakeKeyring final : public local::Keyring {
public:
    Found find(std::string_view name) override;
    bool keep(std::string_view name, std::string_view label, std::string_view secret) override;

    bool answers = false;
    /// What it keeps by name, with the label.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> kept;
};

/// A wall clock that moves only when told to.
class FakeClock final : public WallClock {
public:
    /// 2027-03-01 09:00, local time.
    FakeClock();

    UnixTime now() const override { return _now; }
    void set(UnixTime time) {
        _now = time;
        _part = 0;
    }
    void advance(UnixTime seconds) { _now += seconds; }
    /// Lets a while pass, perhaps a part of a second: the time reads a second later once the parts make one.
    void pass(double seconds);

private:
    UnixTime _now;
    /// What has passed of the current second.
    double _part = 0;
};

/// The desktop as a test sees it: a clipboard of its own, and a record of what was asked of it.
class FakeShell final : public Shell {
public:
    using Shell::Shell;

    std::string clipboardText() const override { return clipboard; }
    bool setClipboardText(std::string_view text) override {
        clipboard = text;
        return true;
    }
    void quit(int code) override { exitCode = code; }

    std::string clipboard;
    std::optional<int> exitCode;
    std::vector<std::string> openedUrls;

private:
    bool openInBrowser(std::string_view url) override {
        openedUrls.emplace_back(url);
        return true;
    }
};

/// Keeps every line. Errors that a test did not announce make it fail.
class RecordingLog final : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;

    /// Lets errors that contain the text pass.
    void expectError(std::string text) { _expected.push_back(std::move(text)); }
    /// The unexpected errors since the last call.
    std::vector<std::string> takeUnexpectedErrors();
    const std::vector<std::string>& lines() const { return _lines; }
    /// Drops the lines kept so far; the unexpected errors stay until they are taken.
    void forgetLines() { _lines = {}; }
    bool contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _unexpected;
    std::vector<std::string> _expected;
    /// Echo to the terminal, for a run with VERUVU_LOG=1.
    bool _echo = false;
    bool _echoChecked = false;
};

} // namespace veruvu::testing
