/*
 * Gives the table's layers short calls for sounds, data and layout timelines. The sound calls look
 * their module up anew each time and stay silent when there is no game or no such module, while
 * data() throws instead. Spoken cards and passes go to the voices module, effects and music to the
 * audio module.
 */
#include "vaz/game/view/TableView.h"

#include "engine/layout/Layout.h"
#include "vaz/core/ModuleRegist.h"
#include "vaz/core/module/AudioModule.h"

#include <stdexcept>

namespace veruvu::vaz::TableView {

namespace {

AudioModule* audio() {
    // provides() is asked first, with the full name, so for a game without an audio module
    // registModule is not called at all.
    if (!theVq || !theVq->gameInstance || !theVq->provides(theVq->gameName + ".core.module.AudioModule"))
        return nullptr;
    return dynamic_cast<AudioModule*>(registModule("core.module.AudioModule").get());
}

TableVoices* voices() {
    if (!theVq || !theVq->gameInstance ||
        !theVq->provides(theVq->gameName + "." + std::string(kVoicesModule)))
        return nullptr;
    return dynamic_cast<TableVoices*>(registModule(kVoicesModule).get());
}

} // namespace

void playCardEffect(const Play& play, int gender) {
    if (auto* module = voices())
        module->playCardEffect(play.type, play.cards, gender);
}

// Without voices a pass falls back to the plain pass effect; playCardEffect has no such fallback
// and stays silent.
void playPass(int gender) {
    if (auto* module = voices())
        module->playPass(gender);
    else
        playEffect(Sound::Pass);
}

GameDataCenter& data() {
    auto* centre = dynamic_cast<GameDataCenter*>(DataCenter::getInstance());
    if (!centre)
        throw std::runtime_error("the card table was built without a running game");
    return *centre;
}

void playEffect(std::string_view path) {
    if (auto* module = audio())
        module->playEffect(path);
}

void playClick() {
    playEffect(Sound::Click);
}

void playMusic(std::string_view path) {
    if (auto* module = audio())
        module->playMusic(path, true);
}

// "box/BoxInfoLayer" becomes the game's name followed by "/views/box/BoxInfoLayer".
std::string viewLayout(std::string_view className) {
    return std::string(GameDefine::getGameName()) + "/views/" + std::string(className);
}

void playTimeline(Layout& node, bool loop) {
    node.setVisible(true);
    node.play(loop);
}

void stopTimeline(Layout& node) {
    node.setVisible(false);
    node.stop();
}

} // namespace veruvu::vaz::TableView
