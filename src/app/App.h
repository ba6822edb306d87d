#pragma once

#include "app/Options.h"
#include "base/Clock.h"
#include "base/FolderLock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Service.h"
#include "engine/audio/Audio.h"
#include "engine/core/Desktop.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"

namespace veruvu::local {
class Keyring;
class LocalCentre;
} // namespace veruvu::local
namespace veruvu {

/// Objects that a test lends in place of the real ones. Each outlives the App.
struct AppLent {
    WallClock* clock = nullptr;
    Shell* shell = nullptr;
    LogSink* log = nullptr;
    Audio* audio = nullptr;
    /// In place of the desktop's keyring, which keeps the install key where it answers.
    local::Keyring* keyring = nullptr;
};

/// Owns everything that runs: it builds the services in order, starts the first scene, and takes it all
/// down in reverse. A test can make, drop and make again an App in one process.
class App {
public:
    /// Makes what needs no window, and starts decoding the first screen's pictures at the options' density,
    /// else at the one that the window's pictures had the last time, so that this goes on while the toolkit
    /// starts. Throws FolderInUse, having touched nothing, when another program runs on the data folder.
    explicit App(Options options, AppLent lent = {});
    /// Makes the app and starts it at once, on a desktop that is already up.
    App(const Desktop& desktop, Options options, AppLent lent = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const Options& options() const { return _options; }
    /// The centre that stands in for every server, for tests that spoil its answers or look into it.
    local::LocalCentre& localCentre() const { return *_centre; }

    /// Makes the rest, the local centre and the hall, whose first screen is made at once. Pictures denser
    /// than `pictureDensity` are kept at it, as in `Options`.
    void start(const Desktop& desktop, std::optional<double> pictureDensity);
    /// Shows the app in a window until it quits. Gives the exit code.
    int runWindow(Desktop& desktop);
    /// The app goes to the background or comes back from it, as a phone's app does; a minimised window is
    /// the desktop's background.
    void setInBackground(bool background);

private:
    void startServices(const Desktop& desktop, const AppLent& lent);

    Options _options;
    /// Taken before anything in the data folder is opened, and let go after everything is closed.
    FolderLock _lock;
    /// Outlives the engine, so that the last words of the exit hooks are kept.
    ServiceScope _base;
    std::unique_ptr<Engine> _engine;
    AppLent _lent;
    ServiceScope _services;
    /// Reached only while the centre starts, when none is lent.
    std::unique_ptr<local::Keyring> _desktopKeyring;
    local::LocalCentre* _centre = nullptr;
};

} // namespace veruvu
