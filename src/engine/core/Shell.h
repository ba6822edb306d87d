#pragma once

#include "base/Service.h"

#include <string>
#include <string_view>

namespace veruvu {

/// The kind of device that the app behaves as.
enum class Platform { Android, Ios, Windows, Other };

/// What the engine asks of the desktop around it.
class Shell {
public:
    explicit Shell(Platform platform) : _platform(platform) {}
    virtual ~Shell() = default;

    Platform platform() const { return _platform; }
    bool is(Platform platform) const { return _platform == platform; }
    bool isPhone() const { return is(Platform::Android) || is(Platform::Ios); }

    virtual std::string clipboardText() const = 0;
    virtual bool setClipboardText(std::string_view text) = 0;
    /// Ends the process once the current frame is over.
    virtual void quit(int exitCode) = 0;

    /// Shows an http or https address in the system browser; refuses any other.
    bool openUrl(std::string_view url) {
        return (url.starts_with("http://") || url.starts_with("https://")) && openInBrowser(url);
    }

private:
    virtual bool openInBrowser(std::string_view url) = 0;

    Platform _platform;
};

inline Service<Shell> theShell;

} // namespace veruvu
