#pragma once

#include "vaz/core/module/DeviceModule.h"

#include <string_view>

namespace veruvu::vaz {

/// Music and effects of the table. The switches are the hall's: taken over at the start, stored by it.
class AudioModule : public DeviceModule {
public:
    void initModule() override;

    void setMusicSwitch(bool on);
    bool getMusicSwitch() const { return _musicOn; }
    void setEffectSwitch(bool on);
    bool getEffectSwitch() const { return _effectsOn; }
    /// Percent, from 0 to 100, as the hall keeps them.
    void setMusicVolume(int percent);
    void setEffectVolume(int percent);
    int getMusicVolume() const;
    int getEffectVolume() const;

    /// Nothing while the switch is off.
    void playMusic(std::string_view path, bool loop);
    void playEffect(std::string_view path, bool loop = false);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void stopAllEffects();
    void playClick();

private:
    bool _musicOn = false;
    bool _effectsOn = false;
};

} // namespace veruvu::vaz
