/*
 * Chooses and plays the table's music and spoken calls. A voice path is put together from the
 * game's name, a language folder, a speaker folder and a file name that depends on the play and,
 * in some cases, on a random draw. The path functions take the draw as an argument and so give the
 * same path for the same input; the GameSound methods make the draw, read the language option and
 * play the file.
 */
#include "vaz/game/module/GameSound.h"

#include "base/Random.h"
#include "engine/storage/Preferences.h"
#include "hall/mgrs/AudioMgr.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/module/RunningModule.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/share/GameShare.h"

#include <fmt/core.h>

namespace veruvu::vaz {

namespace {

/// The dialect's variant of a call is taken on draws above this, 5 in 11.
constexpr int kVariantThreshold = 5;
constexpr int kCardChanceTop = 10;
// Of the 101 draws from 0 to 100, the 40 above 60 give "pass2", the 30 from 31 to 60 give "pass1"
// and the remaining 31 give "pass".
constexpr int kPassChanceTop = 100;
constexpr int kSecondPassAbove = 60;
constexpr int kFirstPassAbove = 30;

struct Speaker {
    std::string_view folder;
    std::string_view prefix;
};

Speaker speakerOf(Gender gender, VoiceLanguage language) {
    // Mandarin has one voice, so the gender counts only for the dialect.
    if (language == VoiceLanguage::Mandarin)
        return {"male", "m"};
    return ServiceString::UserDefine::isFemale(gender) ? Speaker{"female", "fyw"} : Speaker{"male", "fym"};
}

std::string typeSuffix(std::uint8_t type, const Cards& cards, VoiceLanguage language, int chance) {
    const bool dialect = language == VoiceLanguage::Dialect;
    const bool hits = dialect && chance > kVariantThreshold;
    const int face = cards.empty() ? 0 : Card::value(cards.front());
    // Written in hexadecimal, so that each face up to 15 takes one character: 10 becomes "a".
    const std::string value = fmt::format("{:x}", face);
    switch (type) {
    case GameShare::CARD_TYPE_SINGLE:
        // The black five has its own call in the dialect, whatever the draw, so it is tested
        // before the variants. The front card exists because cardVoicePath turns away an empty
        // play first.
        if (dialect && cards.front() == Card::BLACK_FIVE)
            return "_" + value + "2";
        // In the dialect a single 4 gives "_41" on a draw of 8 and "_4" on a draw of 3.
        return "_" + value + (hits && (face == 4 || face == 5) ? "1" : "");
    case GameShare::CARD_TYPE_PAIRS:
        return "2_" + value + (hits && face == 4 ? "1" : "");
    case GameShare::CARD_TYPE_LINK:
        return "_oneline";
    case GameShare::CARD_TYPE_DOUBLE_LINK:
        return "_doubleline";
    case GameShare::CARD_TYPE_BOMB:
        return dialect ? (hits ? "_bomb2" : "_bomb1") : "_bomb";
    case GameShare::CARD_TYPE_HONG_CARD:
        return dialect ? "_bomb3" : "_bomb";
    default:
        return {};
    }
}

std::string_view languageFolder(VoiceLanguage language) {
    return language == VoiceLanguage::Dialect ? "local" : "normal";
}

} // namespace

std::string cardVoicePath(std::uint8_t type, const Cards& cards, Gender gender, VoiceLanguage language,
                          int chance) {
    if (cards.empty())
        return {};
    const auto speaker = speakerOf(gender, language);
    return fmt::format("{}/sound/{}/{}/{}{}.mp3", GameDefine::getGameName(), languageFolder(language),
                       speaker.folder, speaker.prefix, typeSuffix(type, cards, language, chance));
}

std::string passVoicePath(Gender gender, VoiceLanguage language, int chance) {
    const auto speaker = speakerOf(gender, language);
    const std::string_view pass =
        chance > kSecondPassAbove ? "pass2" : (chance > kFirstPassAbove ? "pass1" : "pass");
    return fmt::format("{}/sound/{}/{}/{}_{}.mp3", GameDefine::getGameName(), languageFolder(language),
                       speaker.folder, speaker.prefix, pass);
}

std::string chatVoicePath(int phraseId, Gender gender) {
    const auto speaker = speakerOf(gender, VoiceLanguage::Dialect);
    return fmt::format("{}/sound/local/{}/{}_chat_{}.mp3", GameDefine::getGameName(), speaker.folder,
                       speaker.prefix, phraseId);
}

GameSound* GameSound::find() {
    return runningModule<GameSound>(kFullName);
}

void GameSound::click() {
    if (auto* sound = find())
        sound->playEffect(Sound::Click);
}

void GameSound::startBGM() {
    // Remembered so that playBGM can start the same music again later; before the first startBGM,
    // playBGM does nothing.
    _music = Sound::BGM;
    playBGM();
}

void GameSound::playBGM() {
    if (!_music.empty())
        playMusic(_music, true);
}

void GameSound::playCardEffect(std::uint8_t type, const Cards& cards, Gender gender) {
    const auto lang = language();
    // Mandarin calls have no variants, so no draw is made and the 0 has no effect.
    const int chance = lang == VoiceLanguage::Dialect ? theRandom->between(0, kCardChanceTop) : 0;
    if (auto path = cardVoicePath(type, cards, gender, lang, chance); !path.empty())
        playEffect(path);
}

void GameSound::playPass(Gender gender) {
    playEffect(passVoicePath(gender, language(), theRandom->between(0, kPassChanceTop)));
}

void GameSound::playChatEffect(int phraseId, Gender gender) {
    // The common phrases are voiced in the dialect only; with Mandarin chosen this is silent.
    if (language() == VoiceLanguage::Dialect)
        playEffect(chatVoicePath(phraseId, gender));
}

VoiceLanguage GameSound::language() {
    const auto* settings = SettingModule::find();
    // Without a settings module or a stored option the language is Mandarin; only the exact value
    // 1 selects the dialect.
    const bool dialect = settings && settings->getOption(GameDefine::Option::UserLocalLan, 0) == 1;
    return dialect ? VoiceLanguage::Dialect : VoiceLanguage::Mandarin;
}

} // namespace veruvu::vaz
