/*
 * Plays the table's sound through the engine and keeps local copies of the hall's two switches,
 * which gate new music and effects. Switch and volume changes go to the hall's manager, while
 * volumes are read back from the preferences. Until initModule has run, both copies are false, so
 * playMusic and playEffect do nothing.
 */
#include "vaz/core/module/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "hall/mgrs/AudioMgr.h"

namespace veruvu::vaz {

void AudioModule::initModule() {
    _musicOn = theAudioMgr->getBGMSwitch();
    _effectsOn = theAudioMgr->getEffectSwitch();
}

void AudioModule::setMusicSwitch(bool on) {
    theAudioMgr->setBGMSwitch(on);
    _musicOn = on;
    // The flag only blocks later starts, so music that is already playing has to be stopped here.
    if (!_musicOn)
        stopMusic();
}

void AudioModule::setEffectSwitch(bool on) {
    theAudioMgr->setEffectSwitch(on);
    _effectsOn = on;
    if (!_effectsOn)
        stopAllEffects();
}

void AudioModule::setMusicVolume(int percent) {
    theAudioMgr->setBGMVolume(percent);
}

int AudioModule::getMusicVolume() const {
    // The hall's default answers until a volume has been stored.
    return thePreferences->getInt(Switch::BGM_VOLUME, AudioMgr::kDefaultMusicVolume);
}

int AudioModule::getEffectVolume() const {
    return thePreferences->getInt(Switch::EFFECT_VOLUME, AudioMgr::kDefaultEffectsVolume);
}

void AudioModule::setEffectVolume(int percent) {
    theAudioMgr->setEffectVolume(percent);
}

void AudioModule::playMusic(std::string_view path, bool loop) {
    if (_musicOn)
        theAudio->playMusic(path, loop);
}

void AudioModule::playEffect(std::string_view path, bool loop) {
    if (_effectsOn)
        theAudio->playEffect(path, loop);
}

void AudioModule::pauseMusic() {
    theAudio->pauseMusic();
}

void AudioModule::resumeMusic() {
    theAudio->resumeMusic();
}

void AudioModule::stopMusic() {
    theAudio->stopMusic();
}

void AudioModule::stopAllEffects() {
    theAudio->stopAllEffects();
}

void AudioModule::playClick() {
    theAudioMgr->playClick();
}

} // namespace veruvu::vaz
