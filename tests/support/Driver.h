#pragma once

#include "app/App.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "support/Fakes.h"

#include <stdexcept>

namespace veruvu::testing {

/// Something that the player could not do, or did not see. The text says what and why.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverSettings {
    /// Empty for a fresh folder that goes with the driver.
    Path dataFolder;
    Platform platform = Platform::Android;
    std::optional<Path> configFile;
    std::uint64_t seed = 1;
    /// The stage, in design units: 768 high, and as wide as the window's shape makes it.
    Size screen = kDesignSize;
    std::vector<Path> extraResourceFolders;
    /// As the window sets it; unset keeps pictures at their files' density.
    std::optional<double> pictureDensity;
    /// Keeps the install key; by default a keyring that never answers, so that it stays in the folder.
    FakeKeyring* keyring = nullptr;
    /// Wraps each frame's step of the stage, for a tool that paints and times frames as the window would.
    std::function<void(const std::function<void()>& step)> aroundFrame;
};

/// Runs the real app without a display on a virtual clock, and acts on it as a player does: by touches at
/// the places where the widgets are shown, by typing into what has the keyboard, and by the back key.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// As often as a minimised window runs its frames.
    static constexpr double kBackgroundFrameSeconds = 0.25;

    explicit Driver(DriverSettings settings = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// The class's own name, without its namespaces: "Button".
    static std::string kindOf(const Node& node);

    /// The toolkit, made once for the whole process.
    static const Desktop& desktop();

    void startApp();
    void stopApp();
    /// Stops the app and starts it again on the same data folder, as a player who comes back would.
    void restartApp();
    bool isRunning() const { return _app != nullptr; }
    const DriverSettings& settings() const { return _settings; }

    /// Taps the topmost shown widget of that name at its centre. Fails when it is hidden or transparent,
    /// disabled, covered by something else, scrolled out of view, off the screen, or when the screen takes
    /// no touches.
    Driver& tap(std::string_view name);
    Driver& tapAt(Vec2 point);
    /// Presses, moves in small steps over a few frames, and lets go.
    Driver& drag(Vec2 from, Vec2 to, double seconds = 0.3);
    Driver& drag(std::string_view name, Vec2 by, double seconds = 0.3);
    Driver& wheel(std::string_view name, Vec2 distance);
    /// Types into the widget that has the keyboard. Fails when none has it.
    Driver& type(std::string_view text);
    Driver& press(EditKey key);
    Driver& back();
    /// Lets that long pass for the player: frames run, and the wall clock moves with them; the network gets
    /// on between them.
    Driver& wait(double seconds);
    /// Runs frames until nothing more is due, for at most `limit` seconds of virtual time.
    Driver& settle(double limit = 5);
    /// Runs the clock in steps until the widget of that name is shown, for at most `limit` seconds; true
    /// when it is.
    bool shownWithin(std::string_view name, double limit, double step = 0.5);
    /// The same, and fails, with what the screen shows, when the widget is not shown in time.
    Driver& waitFor(std::string_view name, double limit, double step = 0.5);
    /// Puts an empty scene on the stage, for a test of one widget or dialog away from the app's own screens.
    Driver& showBlankScene();
    /// Gives the window another shape: the stage stays 768 high.
    Driver& resize(Size screen);
    /// Sends the app to the background, as minimising its window does: time goes on in the window's slower
    /// frames, and nothing can be touched until the app comes back.
    Driver& goToBackground();
    Driver& comeToForeground();
    bool isInBackground() const { return _inBackground; }

    /// The topmost shown node of that name, preferring one in view; null when there is none.
    Node* find(std::string_view name) const;
    bool isShown(std::string_view name) const { return find(name) != nullptr; }
    /// Fails when there is none.
    Node& shown(std::string_view name) const;
    template <class T>
    T& shown(std::string_view name) const {
        auto* node = dynamic_cast<T*>(&shown(name));
        if (!node)
            throw DriverError(fmt::format("\"{}\" is not of the kind asked for", name));
        return *node;
    }
    /// What a widget reads as: a label's text, a button's title, an edit box's dots.
    std::string textOf(std::string_view name) const;
    /// Every text shown on the screen, front first.
    std::vector<std::string> shownTexts() const;
    /// True when some shown text contains this one.
    bool showsText(std::string_view text) const;

    /// The screen as the player sees it.
    ImagePtr picture(double density = 1) const;
    void shot(const Path& file, double density = 1) const;
    /// The shown nodes, one a line, indented by depth: kind, name, box and text.
    std::string tree() const;

    FakeClock& clock() { return _clock; }
    FakeShell& shell() { return *_shell; }
    RecordingLog& log() { return _log; }
    App& app() const;

    /// Forgets what the fakes recorded: the log's lines and the sounds asked for. A long run calls it now
    /// and then, so that the records of its fakes do not count as the app's memory.
    void forgetRecords();
    /// Fails with the log's unexpected errors, if any.
    void checkLog();
    /// Fails on what a finished screen must not show: a text with a placeholder left in it ("{name}",
    /// "$Name$"), or a control or text that shows only in part. That is one that leaves the screen; one that
    /// a clip cuts short, unless it is the row of a list that scrolls it into view; a control under another
    /// widget that takes its touches; and a text whose ink another widget hides. What lies below a dialog's
    /// dimming, or below the backdrop of a whole screen, is not judged for cover, nor is what lies under a
    /// widget that its layout calls floating, nor anything within one that it calls partial.
    void checkScreen() const;
    /// The buttons that a player sees and can press but that answer nothing: neither a handler of their own
    /// nor an ancestor's that the press would reach.
    std::vector<std::string> idleButtons() const;

private:
    void frame();
    double frameSeconds() const { return _inBackground ? kBackgroundFrameSeconds : kFrameSeconds; }
    /// Fails while the app is in the background, where a player cannot touch it.
    void checkInFront(std::string_view doing) const;
    void settleNetwork();
    /// How the topmost shown node of that name is drawn, preferring one in view.
    std::optional<DrawOrder::Entry> entryOf(std::string_view name) const;
    Vec2 centreOf(Node& node, std::string_view name) const;
    /// Where a tap reaches the widget; fails, saying why, where a player could not tap it.
    Vec2 reachablePoint(std::string_view name) const;

    DriverSettings _settings;
    bool _ownsFolder = false;
    FakeClock _clock;
    FakeKeyring _silentKeyring;
    std::unique_ptr<FakeShell> _shell;
    RecordingLog _log;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<App> _app;
    bool _inBackground = false;
};

} // namespace veruvu::testing
