#include "hall/mgrs/HallHarness.h"

#include <cstdlib>

namespace veruvu::testing {

HallHarness::HallHarness(Platform platform) : shell(platform) {
    std::string pattern = (std::filesystem::temp_directory_path() / "veruvu-hall-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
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
    host.bind(theScriptMgr, objects);
    host.bind(theWaitingLayer, popups);
    host.bind(theMessageBoxLayer, popups);
    host.bind(theSecrets, secrets);
    host.bind(thePluginAgent, plugins);
    host.bind(theMyself, myself);
    host.bind(theConfigAccess, config);
    host.bind(theLoginRequests, config);
    host.bind(theHallMusic, config);

    startHall(hall, Options{});
    theScreenOpeners->toast = [this](std::string_view text, double) { toasts.emplace_back(text); };
}

HallHarness::~HallHarness() {
    engine->clearStage();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void HallHarness::wait(double seconds) {
    constexpr double kFrame = 1.0 / 60;
    for (double passed = 0; passed < seconds; passed += kFrame)
        theDirector->advance(kFrame);
}

void HallHarness::registerScreen(const std::string& name) {
    theScreenOpeners->registerLayer(name, [this, name] {
        journal.push_back("open " + name);
        auto layer = make<Layer>();
        layer->setName(name);
        return layer;
    });
}

void HallHarness::closePopup(const std::string& name, std::optional<std::string> kind) {
    if (auto* layer = shownLayer(name))
        layer->removeFromParent();
    theHallEventMgr->removePopUpHandler(kind);
    wait(0.1);
}

Node* HallHarness::shownLayer(std::string_view name) const {
    return theDirector->runningScene().childByName(name);
}

std::vector<std::string> HallHarness::linesStartingWith(std::string_view text) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(journal, std::back_inserter(lines),
                         [&](const auto& line) { return line.starts_with(text); });
    return lines;
}

} // namespace veruvu::testing
