/*
 * Plays music and effects through the Audio interface and reads the mixer's own state to see what
 * arrived. Each test has its own Audio, made after the stage is set up. Waits use real time, since
 * the mixer does not follow the stage's virtual clock. Missing files and a missing device must
 * give silence and leave later calls working.
 */
#include "engine/audio/Audio.h"

#include "engine/Stage.h"

// The mixer is read back to see what reached it.
#include <SDL2/SDL_mixer.h>

#include <thread>

namespace veruvu::testing {

namespace {

void wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

// The mixer runs on the dummy sound driver, which plays in real time to nowhere.
class Sound : public Stage {
protected:
    // As a member of the derived class it is destroyed before the stage's destructor reads the
    // log, so errors from its closing count too.
    std::unique_ptr<Audio> audio = makeMixerAudio();
};

TEST_F(Sound, MusicLoopsPausesAndResumes) {
    audio->playMusic("sound/bgm.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());

    // A clip far shorter than the wait: once it ends, looped it goes on.
    audio->playMusic("sound/click.mp3", false);
    wait(0.6);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("sound/click.mp3", true);
    wait(0.6);
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(Sound, TwoVolumesHoldFromBeforeTheDeviceOpens) {
    audio->setMusicVolume(0.5);
    audio->setEffectsVolume(0.25);
    audio->playEffect("sound/click.mp3");
    // Passing -1 as the volume reads it without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    // Volumes outside 0 to 1 are clamped, and NaN counts as silence.
    const std::vector<std::pair<double, int>> volumes{{2, MIX_MAX_VOLUME}, {-1, 0}, {std::nan(""), 0}};
    for (const auto& [given, level] : volumes) {
        audio->setMusicVolume(given);
        audio->setEffectsVolume(given);
        EXPECT_EQ(Mix_VolumeMusic(-1), level) << given;
        EXPECT_EQ(Mix_Volume(5, -1), level) << given;
    }
}

TEST_F(Sound, EffectsStopByIdAndMissingSoundsAreSilence) {
    const auto looped = audio->playEffect("sound/click.mp3", true);
    const auto other = audio->playEffect("sound/rewards.mp3", true);
    EXPECT_NE(looped, other);
    // Both effects loop, so neither can end by itself and upset the counts.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stopEffect(looped);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopEffect(looped); // already stopped: the other plays on
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    const auto missing = audio->playEffect("sound/none.mp3");
    // A missing sound still takes a new id, so stopping it cannot hit another effect.
    EXPECT_GT(missing, other);
    audio->stopEffect(missing);
    audio->playMusic("sound/none.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->pauseMusic();
    audio->resumeMusic();
    audio->preload("../../outside.mp3");
}

TEST_F(Sound, NoDeviceIsSilence) {
    const char* set = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string former = set ? set : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name is changed before the first sound, as the device opens only when one is
    // played.
    audio->setMusicVolume(0.5);
    audio->playMusic("sound/bgm.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->stopEffect(audio->playEffect("sound/click.mp3", true));
    audio->pauseMusic();
    audio->stopAllEffects();
    ::setenv("SDL_AUDIODRIVER", former.c_str(), 1);
}

} // namespace veruvu::testing
