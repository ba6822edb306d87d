/*
 * Plays the hall's music and sounds according to the player's switches and volumes, which are kept
 * in the preferences. `init` loads them into optional fields, and until then an unset switch
 * counts as on. Looping sounds started by `playMusic` are remembered by path so that `stopMusic`
 * can end them.
 */
#include "hall/mgrs/AudioMgr.h"

#include "engine/storage/Preferences.h"

namespace veruvu {

namespace {

constexpr double kEngineScale = 100;
constexpr int kFullVolume = 100;

} // namespace

void AudioMgr::init() {
    // Only empty fields are loaded, so a switch set before `init` is kept.
    if (!_musicOn)
        _musicOn = thePreferences->getBool(Switch::BGM, true);
    if (!_effectsOn)
        _effectsOn = thePreferences->getBool(Switch::EFFECT, true);
    if (!_musicVolume)
        _musicVolume = thePreferences->getInt(Switch::BGM_VOLUME, kDefaultMusicVolume);
    if (!_effectsVolume)
        _effectsVolume = thePreferences->getInt(Switch::EFFECT_VOLUME, kDefaultEffectsVolume);
    preloadAudio();
    // Volumes are kept as percentages and the engine takes fractions: 50 becomes 0.5.
    theAudio->setMusicVolume(*_musicVolume / kEngineScale);
    theAudio->setEffectsVolume(*_effectsVolume / kEngineScale);
}

void AudioMgr::preloadAudio() {
    for (const auto path : {Sound::BGM, Sound::CLICK, Sound::LOTTERY, Sound::REWARDS})
        theAudio->preload(path);
}

void AudioMgr::playEffect(std::string_view path) {
    if (_effectsOn.value_or(true))
        theAudio->playEffect(path);
}

void AudioMgr::playBGM() {
    if (_musicOn.value_or(true) && !theAudio->isMusicPlaying())
        theAudio->playMusic(Sound::BGM, true);
    // Marked even when the music is switched off, so `isBGMStarted` turns true once the switch is
    // on.
    _musicStarted = true;
}

void AudioMgr::stopBGM() {
    theAudio->stopMusic();
}

bool AudioMgr::isBGMStarted() const {
    return _musicOn.value_or(true) && _musicStarted;
}

void AudioMgr::restoreAfterGame() {
    theAudio->stopAllEffects();
    // The handles belong to effects that were just stopped, so they are dropped with them.
    _loops.clear();
    preloadAudio();
    // The getter reads the preferences and the setter also refreshes `_musicOn`, so the field
    // follows a value changed in the store meanwhile.
    const bool musicOn = getBGMSwitch();
    setBGMSwitch(musicOn);
    setBGMVolume(musicOn ? kFullVolume : 0);
    const bool effectsOn = getEffectSwitch();
    setEffectSwitch(effectsOn);
    setEffectVolume(effectsOn ? kFullVolume : 0);
}

void AudioMgr::playMusic(std::string_view path, bool loop) {
    // Despite the name, this plays on the effect channel and obeys the effects switch.
    if (!_effectsOn.value_or(true))
        return;
    const auto effect = theAudio->playEffect(path, loop);
    if (loop)
        _loops.insert_or_assign(std::string(path), effect);
}

void AudioMgr::stopMusic(std::string_view path) {
    if (!_effectsOn.value_or(true))
        return;
    if (const auto found = _loops.find(path); found != _loops.end()) {
        theAudio->stopEffect(found->second);
        _loops.erase(found);
    }
}

void AudioMgr::setBGMSwitch(bool on) {
    thePreferences->setBool(Switch::BGM, on);
    _musicOn = on;
}

bool AudioMgr::getBGMSwitch() const {
    return thePreferences->getBool(Switch::BGM, true);
}

void AudioMgr::setEffectSwitch(bool on) {
    thePreferences->setBool(Switch::EFFECT, on);
    _effectsOn = on;
}

bool AudioMgr::getEffectSwitch() const {
    return thePreferences->getBool(Switch::EFFECT, true);
}

void AudioMgr::setBGMVolume(int volume) {
    thePreferences->setInt(Switch::BGM_VOLUME, volume);
    theAudio->setMusicVolume(volume / kEngineScale);
}

void AudioMgr::setEffectVolume(int volume) {
    thePreferences->setInt(Switch::EFFECT_VOLUME, volume);
    theAudio->setEffectsVolume(volume / kEngineScale);
}

} // namespace veruvu
