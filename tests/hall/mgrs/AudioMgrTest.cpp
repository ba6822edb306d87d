/*
 * These tests check how switches, stored preferences and calls to theAudioMgr end up at the audio
 * device. Every test starts from a new HallHarness, whose SilentAudio records volumes, music and
 * effects instead of sounding them. Calls go in through theAudioMgr and the results are read from
 * hall.audio or thePreferences.
 */
#include "hall/mgrs/AudioMgr.h"

#include "engine/storage/Preferences.h"
#include "hall/mgrs/HallHarness.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

class AudioMgrTest : public ::testing::Test {
protected:
    HallHarness hall;
};

TEST_F(AudioMgrTest, AFirstStartPlaysMusicAtHalfAndEffectsAtNineTenths) {
    EXPECT_DOUBLE_EQ(hall.audio.musicVolume, 0.5);
    EXPECT_DOUBLE_EQ(hall.audio.effectsVolume, 0.9);
    EXPECT_TRUE(theAudioMgr->getBGMSwitch());
    EXPECT_TRUE(theAudioMgr->getEffectSwitch());
}

TEST_F(AudioMgrTest, WithEffectsOffNothingSoundsAndALoopCanOnlyBeStoppedOnceTheyAreBack) {
    theAudioMgr->playMusic(Sound::LOTTERY, true);
    ASSERT_EQ(hall.audio.effects, std::vector<std::string>{std::string(Sound::LOTTERY)});
    // The id is the count of effects played so far, so the first effect has id 1.
    const auto lottery = static_cast<Audio::EffectId>(hall.audio.effects.size());

    theAudioMgr->setEffectSwitch(false);
    theAudioMgr->playClick();
    theAudioMgr->playEffect(Sound::REWARDS);
    theAudioMgr->playMusic(Sound::REWARDS);
    // With effects off this stop does not reach the device, so the loop keeps running and stays
    // known to the manager.
    theAudioMgr->stopMusic(Sound::LOTTERY);
    EXPECT_EQ(hall.audio.effects.size(), 1u);
    EXPECT_TRUE(hall.audio.stoppedEffects.empty());

    theAudioMgr->setEffectSwitch(true);
    theAudioMgr->stopMusic(Sound::LOTTERY);
    // The second stop finds no loop left, so the id is recorded once.
    theAudioMgr->stopMusic(Sound::LOTTERY);
    EXPECT_EQ(hall.audio.stoppedEffects, std::vector{lottery});
}

TEST_F(AudioMgrTest, TheMusicSwitchIsStoredAndTheHallActsOnIt) {
    theAudioMgr->setBGMSwitch(false);
    theAudioMgr->playBGM();
    EXPECT_TRUE(hall.audio.music.empty());
    EXPECT_FALSE(theAudioMgr->isBGMStarted());

    // The hall asked for music while it was off: switching it on counts as started, yet plays nothing.
    theAudioMgr->setBGMSwitch(true);
    EXPECT_TRUE(theAudioMgr->isBGMStarted());
    EXPECT_TRUE(hall.audio.music.empty());
    theAudioMgr->playBGM();
    // Music that is already playing is not started again, hence one start for two calls.
    theAudioMgr->playBGM();
    EXPECT_EQ(hall.audio.music, Sound::BGM);
    EXPECT_EQ(hall.audio.musicStarts, 1);

    theAudioMgr->setBGMSwitch(false);
    EXPECT_EQ(hall.audio.music, Sound::BGM);
    // The fallback is true, so reading false proves that the switch was written.
    EXPECT_FALSE(thePreferences->getBool(Switch::BGM, true));
    EXPECT_FALSE(theAudioMgr->getBGMSwitch());
}

TEST_F(AudioMgrTest, AfterAGameTheStoredSwitchesSetTheVolumesFullOrSilent) {
    for (const bool on : {true, false}) {
        thePreferences->setBool(Switch::BGM, on);
        // The two switches are set opposite to each other, so mixing up their keys would fail in
        // both rounds.
        thePreferences->setBool(Switch::EFFECT, !on);
        theAudioMgr->playMusic(Sound::LOTTERY, true);
        theAudioMgr->restoreAfterGame();
        EXPECT_EQ(thePreferences->getInt(Switch::BGM_VOLUME), on ? 100 : 0) << on;
        EXPECT_EQ(thePreferences->getInt(Switch::EFFECT_VOLUME), on ? 0 : 100) << on;
        EXPECT_DOUBLE_EQ(hall.audio.musicVolume, on ? 1.0 : 0.0) << on;
    }
}

} // namespace

} // namespace veruvu::testing
