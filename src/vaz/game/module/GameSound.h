#pragma once

#include "host/Records.h"
#include "vaz/core/module/AudioModule.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/share/Card.h"

#include <string>
#include <string_view>

namespace veruvu::vaz {

namespace Sound = GameDefine::Sound;

/// Which voice speaks: the plain Mandarin one, or the local dialect's in the speaker's gender.
enum class VoiceLanguage { Mandarin, Dialect };

/// The spoken call of a play. `chance` is a draw from 0 to 10; the dialect's variants take it when above 5.
std::string cardVoicePath(std::uint8_t type, const Cards& cards, Gender gender, VoiceLanguage language,
                          int chance);
/// The spoken pass; `chance` is a draw from 0 to 100.
std::string passVoicePath(Gender gender, VoiceLanguage language, int chance);
/// The dialect's reading of a common phrase.
std::string chatVoicePath(int phraseId, Gender gender);

/// The game's audio service: the hall-shared switches and volumes, with the table's background music and
/// the voices that call each play, each pass and each common phrase. One object for the whole game: the
/// audio module's name and the game sound's name load the same one.
class GameSound final : public AudioModule {
public:
    static constexpr std::string_view kFullName = "vaz.game.module.GameSound";

    /// The running game's sounds; null without a game.
    static GameSound* find();
    /// The click of a table button, switch or check box, when a game runs.
    static void click();

    /// Makes the table's music the current one and plays it.
    void startBGM();
    /// The current music, looped; nothing while music is off.
    void playBGM();
    void playCardEffect(std::uint8_t type, const Cards& cards, Gender gender);
    void playPass(Gender gender);
    void playChatEffect(int phraseId, Gender gender);

private:
    static VoiceLanguage language();

    std::string _music;
};

} // namespace veruvu::vaz
