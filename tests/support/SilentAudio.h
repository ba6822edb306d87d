/*
 * Takes the place of the audio engine in tests and turns its calls into public fields that a test
 * can read. No sound ends by itself here, so what counts as playing follows from the calls alone.
 */
#pragma once

#include "engine/audio/Audio.h"

#include <string>
#include <vector>

namespace veruvu::testing {

/// Plays nothing, and remembers what it was asked to play.
class SilentAudio final : public Audio {
public:
    void preload(std::string_view) override {}
    void playMusic(std::string_view path, bool) override {
        music = path;
        // Counts every start, so a test can tell the same path started twice from a single start.
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    // A path is held from playMusic until stopMusic clears it, so an empty one means that nothing
    // was started or that it was stopped.
    bool isMusicPlaying() const override { return !music.empty() && !musicPaused; }
    EffectId playEffect(std::string_view path, bool) override {
        effects.emplace_back(path);
        // The id is the effect's place in the list counted from 1: the second effect gets 2 and
        // stands at effects[1]. Stopping an effect leaves the list as it is, so no id comes up
        // twice.
        return static_cast<EffectId>(effects.size());
    }
    void stopEffect(EffectId effect) override { stoppedEffects.push_back(effect); }
    void stopAllEffects() override {}
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void setEffectsVolume(double volume) override { effectsVolume = volume; }

    std::string music;
    int musicStarts = 0;
    bool musicPaused = false;
    std::vector<std::string> effects;
    std::vector<EffectId> stoppedEffects;
    double musicVolume = 1;
    double effectsVolume = 1;
};

} // namespace veruvu::testing
