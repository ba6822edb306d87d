#pragma once

#include "base/Service.h"
#include "engine/widget/Widgets.h"
#include "gallery/TablePopupPages.h"
#include "host/Phone.h"
#include "support/SilentAudio.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/game/view/TableAccess.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

/// The phone's share and voice plug-ins as a test sees them: what was asked of them, and their answers
/// given by hand.
struct PopupTestPlugins final : SharePlugin, VoicePlugin {
    void setCallback(PluginCallback callback) override { shareDone = std::move(callback); }
    void share(const ShareInfo& info) override { shared.push_back(info); }

    void start() override {}
    void startRecord() override {}
    void stopRecord() override {}
    void cancelRecord() override {}
    void play(std::string_view url) override { played.emplace_back(url); }
    std::string getVoiceUrl() const override { return uploadedUrl; }

    PluginCallback shareDone;
    std::vector<ShareInfo> shared;
    std::vector<std::string> played;
    std::string uploadedUrl;
};

/// A card table with the table's pop-ups under a plain root, seated with other players, on the real app.
class PopupTable : public ::testing::Test {
protected:
    explicit PopupTable(Platform platform = Platform::Android)
        : driver{{.platform = platform, .extraResourceFolders = {gallery::showcaseFolder()}}} {}

    /// With the test's share and voice plug-ins in place of the device's, the game finds them at its start.
    void open(int seats = 5, bool withPlugins = false) {
        if (withPlugins)
            phone.bind(thePluginAgent, agent);
        gallery::startPopupTable(driver, seats);
    }

    SilentAudio& audio() const { return dynamic_cast<SilentAudio&>(*theAudio); }
    vaz::GameDataCenter& data() const { return *vaz::tableData(); }
    /// The player shown at a seat on the screen.
    const RoomUser& userAt(int view) const { return *data().getChair(data().viewToChair(view)); }
    void chatFrom(int view, const std::string& text) const {
        theDirector->post(vaz::EventDefine::E_USER_CHAT, userAt(view), text);
    }
    /// Taps a widget of a list's item, where the player sees it.
    void tapInList(std::string_view list, int item, std::string_view widget = {}) {
        auto& row = driver.shown<ListView>(list).item(item);
        auto& target = widget.empty() ? row : row.find(widget);
        driver.tapAt(target.worldBox().centre());
    }
    bool effectPlayed(std::string_view path) const {
        return std::ranges::find(audio().effects, path) != audio().effects.end();
    }

    // The plug-ins outlive the app, whose game lets go of them as it ends.
    PopupTestPlugins plugins;
    PluginAgent agent{.sharePlugin = &plugins, .voicePlugin = &plugins};
    ServiceScope phone;
    Driver driver;
};

} // namespace veruvu::testing
