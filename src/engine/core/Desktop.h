#pragma once

#include "base/Tracked.h"
#include "engine/core/Shell.h"

namespace veruvu {

/// The process's link to the windowing toolkit. One exists for as long as anything paints or uses the
/// network.
class Desktop {
public:
    /// What happens to the window, beyond input.
    struct WindowEvents {
        std::function<void(bool minimised)> minimisedChanged;
        Callback closing;
        /// Once, after the first frame that ran the stage has been shown.
        Callback firstFrameShown;
    };

    /// Without a display everything works but `runWindow`.
    explicit Desktop(bool withDisplay);
    ~Desktop();

    static bool hasDisplay();
    /// The toolkit takes the first thread that uses it for its main one, on which it must then be started.
    /// Called there before anything else starts threads that decode pictures, it keeps it so.
    static void claimThread();

    std::unique_ptr<Shell> makeShell(Platform platform) const;
    /// Device pixels a design unit of the window's stage at the largest that the screen lets it be.
    double stageDensity() const;
    /// Shows the director's stage in a window and drives it, until the shell quits. Gives the exit code.
    int runWindow(std::string_view title, const WindowEvents& events);
    /// Shows a small window of one sentence and one button, until the player closes it; for what must be
    /// said when the stage cannot start.
    void showNotice(std::string_view title, std::string_view text, std::string_view button);
    /// Handles what has arrived from the network and the window, without waiting for more.
    static void processEvents();
    /// Lets the network get on, for a moment, until `done` is true or the time is up.
    static bool pumpUntil(const std::function<bool()>& done, double timeoutSeconds);

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> _toolkit;
};

} // namespace veruvu
