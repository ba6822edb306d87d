#include "app/App.h"

#include "app/BuildInfo.h"
#include "app/FileLog.h"
#include "app/Wiring.h"
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "hall/ui/login/LoginScreens.h"
#include "local/LocalCentre.h"
#include "local/host/AppDelegate.h"
#include "local/store/Keyring.h"
#include "vaz/VazMain.h"

#include <fmt/core.h>

#include <cstdio>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace veruvu {

namespace {

/// The density at which the last window kept its pictures.
constexpr std::string_view kPictureDensityKey = "app.pictureDensity";

} // namespace

App::App(Options options, AppLent lent) : _options(std::move(options)), _lock(_options.dataFolder) {
    readyDataFolder(_options.dataFolder);
    Desktop::claimThread();
#ifdef __GLIBC__
    // Pictures and frames are large blocks, made and freed as screens come and go. The allocator would
    // raise its threshold for mapping such blocks after the first is freed, and then keep every later one
    // in the heap for good; a fixed threshold gives them back to the system as they are freed.
    constexpr int kMappedFromBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
    // The renderer's painting threads would each have an arena of their own, which keeps what they free
    // for them alone: the heap grows by what they all keep. They allocate little, and one arena serves all.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (lent.log)
        _base.bind(theLogSink, *lent.log);
    else
        _base.add<FileLog>(theLogSink, _options.dataFolder / "veruvu.log");
    if (lent.clock)
        _base.bind(theClock, *lent.clock);
    else
        _base.add<SystemClock>(theClock);
    _base.add<Random>(theRandom, _options.seed.value_or(std::random_device()()));

    auto roots = _options.extraResourceFolders;
    std::ranges::copy(resourceFolders(), std::back_inserter(roots));
    _engine = std::make_unique<Engine>(std::move(roots), _options.dataFolder);
    _lent = lent;
    // The density that the window will want is known once the toolkit has reached the screen; the last
    // start's is most likely it. Pictures decoded for another are put aside when the density is set.
    const auto lastDensity = parseNumber(thePreferences->getString(kPictureDensityKey));
    theTextures->setDensity(_options.pictureDensity ? _options.pictureDensity : lastDensity);
    if (theTextures->density())
        guarded("decoding the first screen's pictures",
                [] { theTextures->prefetch(theLayoutLoader->document(kLoginLayout).pictures); });
}

App::App(const Desktop& desktop, Options options, AppLent lent) : App(std::move(options), lent) {
    start(desktop, _options.pictureDensity);
}

void App::start(const Desktop& desktop, std::optional<double> pictureDensity) {
    _options.pictureDensity = pictureDensity;
    theTextures->setDensity(pictureDensity);
    const auto kept = pictureDensity ? fmt::format("{}", *pictureDensity) : std::string();
    if (thePreferences->getString(kPictureDensityKey) != kept)
        thePreferences->setString(kPictureDensityKey, kept);
    startServices(desktop, _lent);
    if (!_lent.keyring)
        _desktopKeyring = local::desktopKeyring();
    _centre = &startLocalCentre(_services, _options, _lent.keyring ? _lent.keyring : _desktopKeyring.get());
    startHall(_services, _options);
    vaz::startGameModule(_services);
}

App::~App() {
    // The app shell tells whoever listens that the app closes, as the system does before it ends a program.
    if (_centre)
        _centre->appDelegate().appWillClose();
    // Exit hooks still reach every service.
    _engine->clearStage();
}

void App::startServices(const Desktop& desktop, const AppLent& lent) {
    if (lent.shell)
        _services.bind(theShell, *lent.shell);
    else
        _services.bind(theShell,
                       *_services.own<std::unique_ptr<Shell>>(desktop.makeShell(_options.platform)));
    if (lent.audio)
        _services.bind(theAudio, *lent.audio);
    else
        _services.bind(theAudio, *_services.own<std::unique_ptr<Audio>>(makeMixerAudio()));
    _services.bind(theHttpClient, *_services.own<std::unique_ptr<HttpClient>>(makeNetworkHttpClient()));
}

int App::runWindow(Desktop& desktop) {
    Desktop::WindowEvents events{.minimisedChanged = [this](bool minimised) { setInBackground(minimised); },
                                 .closing = [] { theShell->quit(0); }};
    if (_options.quitAfterFirstFrame)
        events.firstFrameShown = [] {
            fmt::print("first frame shown\n");
            std::fflush(stdout);
            theShell->quit(0);
        };
    return desktop.runWindow("Veruvu", events);
}

void App::setInBackground(bool background) {
    auto& device = localCentre().appDelegate();
    if (background)
        device.appDidEnterBackground();
    else
        device.appWillEnterForeground();
}

} // namespace veruvu
