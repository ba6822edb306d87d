#pragma once

#include "app/Wiring.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/FakeHost.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/Fakes.h"
#include "support/SilentAudio.h"

#include <filesystem>

namespace veruvu::testing {

class FakeSharePlugin final : public SharePlugin {
public:
    void setCallback(PluginCallback callback) override { callbacks = std::move(callback); }
    void share(const ShareInfo& info) override { shared.push_back(info); }
    /// The chat app reports.
    void report(int code) {
        if (callbacks)
            callbacks(code, "");
    }
    PluginCallback callbacks;
    std::vector<ShareInfo> shared;
};

/// The hall's services started as the app starts them, over a fake host, on a virtual clock.
class HallHarness {
public:
    explicit HallHarness(Platform platform = Platform::Android);
    ~HallHarness();

    /// Runs frames for that long.
    void wait(double seconds);
    /// A screen of that name that notes when it opens.
    void registerScreen(const std::string& name);
    /// The screen leaves the stage, and tells the pop-up queue as a pop-up does.
    void closePopup(const std::string& name, const std::optional<std::string>& kind);
    Node* shownLayer(std::string_view name) const;
    /// The lines of the journal that start with the text.
    std::vector<std::string> linesStartingWith(std::string_view text) const;
    void moveToNextDay() { clock.advance(kSecondsPerDay); }
    void logIn() { session.raise(PlazaSession::EventType::EVENT_LOGIN_SUCCESS); }

    // The data files of the hall's configuration. Each call writes its file and makes the configuration
    // afresh, as at a new run, since it reads each file once.
    void setPopups(const std::vector<PopupEntry>& popups);
    void setVbPacks(const std::vector<RechargePack>& packs);
    /// The app's "config/config.ini", read at the next login.
    void setAppSettings(std::string_view ini);
    /// The logged-in user's "config.ini".
    void setUserSettings(std::string_view ini);

    Journal journal;
    FakeClock clock;
    RecordingLog log;
    FakeShell shell;
    SilentAudio audio;
    Path folder;
    ServiceScope base;
    std::unique_ptr<Engine> engine;
    FakePlazaSession session{journal};
    FakePlazaController controller{journal};
    FakeRoomController rooms{journal};
    FakeGameAppRuntime runtime;
    FakeAppShell appShell{journal};
    FakeHostConfig hostConfig;
    FakeObjectMgr objects;
    FakePopups popups;
    FakeSecrets secrets;
    JournalingHttpClient network{journal};
    FakeSharePlugin sharePlugin;
    PluginAgent plugins{.sharePlugin = &sharePlugin};
    Myself myself{.id = 42};
    std::vector<std::string> toasts;
    ServiceScope host;
    ServiceScope hall;

private:
    void writeFile(const Path& file, std::string_view text);
    void freshConfig();

    std::unique_ptr<ServiceScope> _config;
};

} // namespace veruvu::testing
