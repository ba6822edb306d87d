/*
 * This builds and tears down the world the hall's tests run in. The constructor binds the basic
 * services, creates the engine on a new folder, binds the host fakes and then starts the hall on
 * top of them. Helpers write configuration files, advance the virtual time frame by frame, and put
 * named screens on the stage. Members are destroyed in reverse order of declaration, so the hall
 * goes before the host services, and the engine before the basic ones.
 */
#include "hall/mgrs/HallHarness.h"

#include "base/Json.h"
#include "engine/storage/FileSaver.h"
#include "engine/storage/Resources.h"
#include "hall/core/VqAppHelper.h"

#include <cstdlib>

namespace veruvu::testing {

HallHarness::HallHarness(Platform platform) : shell(platform) {
    folder = freshFolder("hall");
    base.bind(theLogSink, log);
    base.bind(theClock, clock);
    base.bind(theShell, shell);
    base.bind(theAudio, audio);
    engine = std::make_unique<Engine>(std::vector<Path>{}, folder);

    host.bind(thePlazaSession, session);
    host.bind(thePlazaController, controller);
    host.bind(theRoomController, rooms);
    host.bind(theGameAppRuntime, runtime);
    host.bind(theAppDelegateBase, appShell);
    host.bind(theHostConfig, hostConfig);
    host.bind(theObjectMgr, objects);
    // The same object serves two services here, as the popups do below.
    host.bind(theScriptMgr, objects);
    host.bind(theWaitingLayer, popups);
    host.bind(theMessageBoxLayer, popups);
    host.bind(theSecrets, secrets);
    host.bind(thePluginAgent, plugins);
    host.bind(theMyself, myself);
    host.bind(theHttpClient, network);
    // The empty last part makes the path end with a separator, which users of userDir rely on.
    hostConfig.userDir = (folder / "user" / "").string();

    startHall(hall, Options{});
    // Toasts are collected as texts and not shown; a test may put in its own opener afterwards.
    theScreenOpeners->toast = [this](std::string_view text, double) { toasts.emplace_back(text); };
}

HallHarness::~HallHarness() {
    // The nodes on the stage go first, while the services they may use still exist.
    engine->clearStage();
    _config.reset();
    // What still waits to be saved, before the folder goes: written later, it would make it anew.
    theFileSaver->flush();
    // With an error code a failed removal is ignored, where the throwing form would end the
    // program from a destructor.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void HallHarness::writeFile(const Path& file, std::string_view text) {
    // A save of this file that is still under way must finish first, or it could overwrite the new
    // text.
    awaitSave(file);
    if (!saveFile(file, text))
        throw std::runtime_error("cannot write " + file.string());
}

void HallHarness::freshConfig() {
    // The old scope has to be gone before the new one is filled, because both provide
    // theConfigMgr. Assigning over it would destroy the old one after the new one was made.
    _config.reset();
    _config = std::make_unique<ServiceScope>();
    _config->add<ConfigMgr>(theConfigMgr, hostConfig,
                            ConfigFiles::Sources{.files = *theResources,
                                                 .clock = clock,
                                                 .appChannel = [] { return theVqAppHelper->getAppChannel(); },
                                                 .ownGameName = [] { return std::nullopt; }});
}

// One entry gives, for example, {"popups":[{"event":"signIn","src":"","sortId":1}]}, with the
// fields in whatever order the writer uses.
void HallHarness::setPopups(const std::vector<PopupEntry>& popups) {
    Json list = Json::array();
    for (const auto& popup : popups)
        list.push_back({{"event", popup.event}, {"src", popup.src}, {"sortId", popup.sortId}});
    writeFile(theResources->writableFolder() / "config" / "popup.json", jsonText(Json{{"popups", list}}));
    freshConfig();
}

void HallHarness::setVbPacks(const std::vector<RechargePack>& packs) {
    Json list = Json::array();
    for (const auto& pack : packs)
        list.push_back({{"id", pack.id}, {"price", pack.price}});
    writeFile(theResources->writableFolder() / "recharge" / "vb.json", jsonText(Json{{"recharges", list}}));
    freshConfig();
}

void HallHarness::setAppSettings(std::string_view ini) {
    writeFile(theResources->writableFolder() / "config" / "config.ini", ini);
    freshConfig();
}

// Writes the file and leaves the present ConfigMgr in place, unlike the other setters.
void HallHarness::setUserSettings(std::string_view ini) {
    writeFile(folder / "user" / "config.ini", ini);
}

void HallHarness::wait(double seconds) {
    constexpr double kFrame = 1.0 / 60;
    // Time passes in steps of a sixtieth of a second, so that timers and deferred work run in
    // their usual order and not in one jump.
    for (int frames = framesIn(seconds); frames > 0; --frames)
        theDirector->advance(kFrame);
}

void HallHarness::registerScreen(const std::string& name) {
    // The factory outlives this call, so it holds its own copy of the name. The journal line
    // appears when the screen is made, not when it is registered.
    theScreenOpeners->registerLayer(name, [this, name] {
        journal.push_back("open " + name);
        auto layer = make<Layer>();
        layer->setName(name);
        return layer;
    });
}

void HallHarness::closePopup(const std::string& name, const std::optional<std::string>& kind) {
    // The screen may already be gone; the queue is told all the same, and the short wait lets what
    // follows take place.
    if (auto* layer = shownLayer(name))
        layer->removeFromParent();
    theHallEventMgr->removePopUpHandler(kind);
    wait(0.1);
}

Node* HallHarness::shownLayer(std::string_view name) const {
    return theDirector->runningScene().childByName(name);
}

// Matches by prefix and keeps the order: "EnterRoom 5" would also find "EnterRoom 51".
std::vector<std::string> HallHarness::linesStartingWith(std::string_view text) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(journal, std::back_inserter(lines),
                         [&](const auto& line) { return line.starts_with(text); });
    return lines;
}

} // namespace veruvu::testing
