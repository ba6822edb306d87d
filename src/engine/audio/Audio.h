#pragma once

#include "base/Service.h"

#include <memory>
#include <string_view>

namespace veruvu {

/// Samples a second of the sounds that the app is made with, and of the mixer that plays them: music at its
/// own rate is not resampled as it plays, which took more of a core than decoding it.
inline constexpr int kSoundSampleRate = 22050;

/// One music track and any number of effects, by resource path. A missing sound or device is silence.
class Audio {
public:
    using EffectId = int;

    virtual ~Audio() = default;

    virtual void preload(std::string_view path) = 0;

    virtual void playMusic(std::string_view path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// False while paused.
    virtual bool isMusicPlaying() const = 0;

    virtual EffectId playEffect(std::string_view path, bool loop = false) = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;

    /// Volumes run from 0 to 1.
    virtual void setMusicVolume(double volume) = 0;
    virtual void setEffectsVolume(double volume) = 0;
};

inline Service<Audio> theAudio;

/// Plays through the sound card, which it opens when the first sound is due.
std::unique_ptr<Audio> makeMixerAudio();

} // namespace veruvu
