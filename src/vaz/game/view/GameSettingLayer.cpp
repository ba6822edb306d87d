/*
 * Puts each change into effect at once through the sound module, the option store or the table
 * data, and saves the option store on closing. The present values are read into the widgets once
 * the nodes are loaded; after that each setter keeps its own switch in step. The sound module is
 * looked up once and may be absent, so each use of it is guarded. The dialect switch also decides
 * whether the gender boxes can be used.
 */
#include "vaz/game/view/GameSettingLayer.h"

#include "engine/widget/Widgets.h"
#include "host/ServiceString.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/PopIn.h"
#include "vaz/game/view/TableAccess.h"

#include <cmath>

namespace veruvu::vaz {

namespace {

constexpr int kFullVolume = 100;

// A missing module or an option never set reads as off; 1 is the one value that means on.
bool dialectOn() {
    const auto* settings = SettingModule::find();
    return settings && settings->getOption(GameDefine::Option::UserLocalLan, 0) == 1;
}

/// Acts on the end of a touch on the widget, as the switches do.
void onRelease(Widget& widget, std::function<void()> action) {
    widget.onTouch([action = std::move(action)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended)
            action();
    });
}

} // namespace

void GameSettingLayer::Switch::show(bool isOn) const {
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

void GameSettingLayer::onInit() {
    LayoutLayerBase::onInit();
    setResourceFilename(std::string(kLayout));
    // Looked up before the widgets are filled and kept as a plain pointer, so the module must
    // outlive this layer.
    _sound = GameSound::find();
}

void GameSettingLayer::onMemberAsigned() {
    auto& panel = m_rootNode->find("img_bg");
    // Builds both names from one stem: "switch_music" finds "switch_music_on" and
    // "switch_music_off".
    const auto pair = [&](std::string_view name) {
        return Switch{&panel.find<Widget>(std::string(name) + "_on"),
                      &panel.find<Widget>(std::string(name) + "_off")};
    };
    _music = pair("switch_music");
    _effect = pair("switch_effect");
    _local = pair("switch_local");
    _check_male = &panel.find<CheckBox>("check_male");
    _check_female = &panel.find<CheckBox>("check_female");
    _slider_vol = &panel.find<Slider>("slider_vol");
}

void GameSettingLayer::onLinkBtnCallBack() {
    auto& panel = m_rootNode->find("img_bg");
    // The visible widget shows the present state, so releasing the "on" widget turns the switch
    // off and the other way round.
    onRelease(*_music.on, [this] { setMusic(false); });
    onRelease(*_music.off, [this] { setMusic(true); });
    onRelease(*_effect.on, [this] { setEffects(false); });
    onRelease(*_effect.off, [this] { setEffects(true); });
    onRelease(*_local.on, [this] { setDialect(false); });
    onRelease(*_local.off, [this] { setDialect(true); });
    _check_male->onChange([this](bool selected) { chooseGender(true, selected); });
    _check_female->onChange([this](bool selected) { chooseGender(false, selected); });
    _slider_vol->onChange([this](double percent) {
        if (!_sound)
            return;
        // Rounded to the nearest whole step, so 49.6 becomes 50 rather than being cut to 49; both
        // volumes get the same value.
        const int volume = static_cast<int>(std::lround(percent));
        _sound->setEffectVolume(volume);
        _sound->setMusicVolume(volume);
    });
    panel.find<Button>("btn_close").onTap([this] { closeAndSave(true); });
    onRelease(m_rootNode->find<Widget>("panle_touch"), [this] { closeAndSave(false); });
}

void GameSettingLayer::onNodeLoaded() {
    _music.show(_sound && _sound->getMusicSwitch());
    _effect.show(_sound && _sound->getEffectSwitch());
    const bool dialect = dialectOn();
    _local.show(dialect);
    enableGenderChoice(dialect);
    auto* data = tableData();
    // Without table data the male box is chosen, as it is for any gender that is not female.
    const bool male = !data || !ServiceString::UserDefine::isFemale(data->getMyself().GetGender());
    _check_male->setSelected(male);
    _check_female->setSelected(!male);
    // One slider stands for two volumes, and the music's is the one it opens with.
    _slider_vol->setPercent(_sound ? _sound->getMusicVolume() : 0);
    playPopIn(m_rootNode->find("img_bg"));
}

void GameSettingLayer::setMusic(bool on) {
    GameSound::click();
    // Without the module the switch keeps its picture, since nothing was changed.
    if (!_sound)
        return;
    _sound->setMusicSwitch(on);
    if (on) {
        // Switching on at volume 0 would be silent, so the volume goes to full before the music
        // starts; any other volume is kept.
        if (_sound->getMusicVolume() == 0)
            _sound->setMusicVolume(kFullVolume);
        _sound->playBGM();
    }
    _music.show(on);
}

void GameSettingLayer::setEffects(bool on) {
    GameSound::click();
    if (!_sound)
        return;
    _sound->setEffectSwitch(on);
    // Effects are judged by their own volume, independently of the music's.
    if (on && _sound->getEffectVolume() == 0)
        _sound->setEffectVolume(kFullVolume);
    _effect.show(on);
}

void GameSettingLayer::setDialect(bool on) {
    GameSound::click();
    if (auto* settings = SettingModule::find())
        settings->setOption(GameDefine::Option::UserLocalLan, on ? 1 : 0);
    _local.show(on);
    enableGenderChoice(on);
}

void GameSettingLayer::enableGenderChoice(bool enabled) {
    // The boxes speak for the dialect only: faded while Mandarin speaks.
    constexpr int kFaded = 110, kFull = 255;
    // Fading and disabling go together, and the selection is left as it is, so the choice is still
    // visible while the boxes are disabled.
    for (auto* box : {_check_male, _check_female}) {
        box->setEnabled(enabled);
        box->setOpacity(enabled ? kFull : kFaded);
    }
}

void GameSettingLayer::chooseGender(bool male, bool becameSelected) {
    GameSound::click();
    auto* chosen = male ? _check_male : _check_female;
    if (!becameSelected) {
        // A tap on the chosen box keeps it chosen.
        chosen->setSelected(true);
        // Leaves before the gender is sent, as the choice has not changed.
        return;
    }
    (male ? _check_female : _check_male)->setSelected(false);
    // The other box is cleared even without table data; then there is just nobody to send the
    // choice to.
    if (auto* data = tableData())
        data->sendGender(male ? ServiceString::UserDefine::GENDER_MALE
                              : ServiceString::UserDefine::GENDER_FEMALE);
}

// The flag decides about the click sound alone: the button passes true, the surrounding panel
// false, and both ways save.
void GameSettingLayer::closeAndSave(bool withClick) {
    if (withClick)
        GameSound::click();
    if (auto* settings = SettingModule::find())
        settings->saveLocalModule();
    removeFromParent();
}

} // namespace veruvu::vaz
