#pragma once

#include "base/Service.h"
#include "engine/audio/Audio.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

/// The preference keys of the player's sound choices, which the card game reads too.
namespace Switch {
inline constexpr std::string_view BGM = "sound-bg-switch";
inline constexpr std::string_view BGM_VOLUME = "sound-bg";
inline constexpr std::string_view EFFECT = "sound-ef-switch";
inline constexpr std::string_view EFFECT_VOLUME = "sound-ef";
} // namespace Switch

namespace Sound {
inline constexpr std::string_view BGM = "sound/bgm.mp3";
inline constexpr std::string_view CLICK = "sound/click.mp3";
inline constexpr std::string_view LOTTERY = "sound/lottery.mp3";
inline constexpr std::string_view REWARDS = "sound/rewards.mp3";
} // namespace Sound

/// The hall's music and effects, and the player's two switches and two volumes, kept in the preferences
/// so that the hall and the card game agree on them.
class AudioMgr {
public:
    static constexpr int kDefaultMusicVolume = 50;
    static constexpr int kDefaultEffectsVolume = 90;

    /// Reads what is not yet known, preloads the sounds and sets the engine's volumes.
    void init();
    void preloadAudio();

    void playEffect(std::string_view path);
    void playClick() { playEffect(Sound::CLICK); }

    /// Starts the music unless it is off or plays already. Either way the hall now wants music.
    void playBGM();
    void stopBGM();
    /// True when music is on and the hall has asked for it.
    bool isBGMStarted() const;
    /// After a game module: the game may have changed the engine's sounds and volumes; this puts the hall's
    /// back, full or silent as the stored switches say.
    void restoreAfterGame();

    /// An effect, despite the name. A looping one is remembered by path, for `stopMusic`.
    void playMusic(std::string_view path, bool loop = false);
    void stopMusic(std::string_view path);

    /// Stores the choice; starts or stops nothing by itself.
    void setBGMSwitch(bool on);
    /// As stored, not as last set in memory.
    bool getBGMSwitch() const;
    void setEffectSwitch(bool on);
    bool getEffectSwitch() const;
    /// From 0 to 100.
    void setBGMVolume(int volume);
    void setEffectVolume(int volume);

private:
    std::optional<bool> _musicOn;
    std::optional<bool> _effectsOn;
    std::optional<int> _musicVolume;
    std::optional<int> _effectsVolume;
    bool _musicStarted = false;
    std::map<std::string, Audio::EffectId, std::less<>> _loops;
};

inline Service<AudioMgr> theAudioMgr;

} // namespace veruvu
