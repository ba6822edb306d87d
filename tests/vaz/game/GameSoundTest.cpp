/*
 * Checks which sound file follows from a card play, a pass or a chat phrase, and how the settings
 * panel changes and stores what is heard. The path functions take their random draw as an
 * argument, so both sides of a threshold can be tested without chance. The options test covers the
 * text form that the table tests later read back from the preferences. UserLocalLan links the
 * parts: it brings in the dialect's chat voices and enables the gender boxes.
 */
#include "vaz/game/module/GameSound.h"

#include "TablePopupHarness.h"
#include "engine/storage/Preferences.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/module/SettingModule.h"
#include "vaz/game/view/chat/ChatConfig.h"

namespace veruvu::testing {

namespace {

using namespace vaz;
using enum ServiceString::UserDefine::Gender;
constexpr auto Mandarin = VoiceLanguage::Mandarin;
constexpr auto Dialect = VoiceLanguage::Dialect;

TEST(CardVoice, IsChosenByTypeFaceGenderLanguageAndChance) {
    struct Case {
        std::uint8_t type;
        Cards cards;
        Gender gender;
        VoiceLanguage language;
        int chance;
        std::string_view path;
    };
    // The low hex digit of a card names its face in the file, so 0x1a gives m_a and the pair 0x2d,
    // 0x1d gives m2_d. In Mandarin a female speaker still gets the male folder, and in the dialect
    // an unknown gender does. The draw picks between dialect variants: 0x14 gives fym_4 at 5 and
    // fym_41 at 6, and a bomb changes from bomb1 to bomb2 at the same step. A CARD_TYPE_HONG_CARD
    // has its own bomb3 in the dialect but shares m_bomb in Mandarin.
    const std::vector<Case> cases{
        {GameShare::CARD_TYPE_SINGLE, {0x1a}, GENDER_FEMALE, Mandarin, 9, "vaz/sound/normal/male/m_a.mp3"},
        {GameShare::CARD_TYPE_PAIRS,
         {0x2d, 0x1d},
         GENDER_MALE,
         Mandarin,
         0,
         "vaz/sound/normal/male/m2_d.mp3"},
        {GameShare::CARD_TYPE_HONG_CARD,
         {0x46, 0x36, 0x26, 0x16},
         GENDER_MALE,
         Mandarin,
         0,
         "vaz/sound/normal/male/m_bomb.mp3"},
        {GameShare::CARD_TYPE_BOMB,
         {0x46, 0x36, 0x26},
         GENDER_MALE,
         Mandarin,
         10,
         "vaz/sound/normal/male/m_bomb.mp3"},
        {GameShare::CARD_TYPE_SINGLE,
         {0x45},
         GENDER_FEMALE,
         Dialect,
         10,
         "vaz/sound/local/female/fyw_52.mp3"},
        {GameShare::CARD_TYPE_SINGLE, {0x35}, GENDER_FEMALE, Dialect, 6, "vaz/sound/local/female/fyw_51.mp3"},
        {GameShare::CARD_TYPE_SINGLE, {0x14}, GENDER_MALE, Dialect, 6, "vaz/sound/local/male/fym_41.mp3"},
        {GameShare::CARD_TYPE_SINGLE, {0x14}, GENDER_MALE, Dialect, 5, "vaz/sound/local/male/fym_4.mp3"},
        {GameShare::CARD_TYPE_SINGLE, {0x16}, GENDER_UNKNOWN, Dialect, 10, "vaz/sound/local/male/fym_6.mp3"},
        {GameShare::CARD_TYPE_PAIRS,
         {0x24, 0x14},
         GENDER_MALE,
         Dialect,
         6,
         "vaz/sound/local/male/fym2_41.mp3"},
        {GameShare::CARD_TYPE_PAIRS,
         {0x35, 0x15},
         GENDER_MALE,
         Dialect,
         10,
         "vaz/sound/local/male/fym2_5.mp3"},
        {GameShare::CARD_TYPE_BOMB,
         {0x47, 0x37, 0x27},
         GENDER_MALE,
         Dialect,
         5,
         "vaz/sound/local/male/fym_bomb1.mp3"},
        {GameShare::CARD_TYPE_BOMB,
         {0x47, 0x37, 0x27},
         GENDER_MALE,
         Dialect,
         6,
         "vaz/sound/local/male/fym_bomb2.mp3"},
        {GameShare::CARD_TYPE_HONG_CARD,
         {0x47, 0x37, 0x27, 0x17},
         GENDER_MALE,
         Dialect,
         0,
         "vaz/sound/local/male/fym_bomb3.mp3"},
        {GameShare::CARD_TYPE_LINK,
         {0x16, 0x17, 0x18},
         GENDER_FEMALE,
         Dialect,
         0,
         "vaz/sound/local/female/fyw_oneline.mp3"},
        {GameShare::CARD_TYPE_DOUBLE_LINK,
         {0x16, 0x26, 0x17, 0x27},
         GENDER_MALE,
         Mandarin,
         0,
         "vaz/sound/normal/male/m_doubleline.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardVoicePath(c.type, c.cards, c.gender, c.language, c.chance), c.path) << c.path;
}

TEST(PassAndChatVoices, SplitTheirDrawsAndFollowTheSpeaker) {
    // The dialect's draws 31 and 60 give the first recording and 61 the second, so the split lies
    // right after 60.
    EXPECT_EQ(passVoicePath(GENDER_FEMALE, Mandarin, 30), "vaz/sound/normal/male/m_pass.mp3");
    EXPECT_EQ(passVoicePath(GENDER_FEMALE, Dialect, 31), "vaz/sound/local/female/fyw_pass1.mp3");
    EXPECT_EQ(passVoicePath(GENDER_MALE, Dialect, 60), "vaz/sound/local/male/fym_pass1.mp3");
    EXPECT_EQ(passVoicePath(GENDER_UNKNOWN, Dialect, 61), "vaz/sound/local/male/fym_pass2.mp3");
    EXPECT_EQ(chatVoicePath(4, GENDER_FEMALE), "vaz/sound/local/female/fyw_chat_4.mp3");
}

TEST(OptionsText, KeepsReadablePiecesAndWritesNumbersInTheirShortestForm) {
    // Three of the six pieces are dropped: one has no name, one no equals sign and one no number.
    // The semicolon at the end adds no empty option.
    const auto options = parseOptions("UserLocalLan=1;Zoom=1.5;=3;bare;Bad=x;Tail=2;");
    EXPECT_EQ(options,
              (std::map<std::string, double, std::less<>>{{"Tail", 2}, {"UserLocalLan", 1}, {"Zoom", 1.5}}));
    // The map orders the options by name, so Tail comes first although it was read last. Whole
    // numbers get no decimals and the last option no semicolon.
    EXPECT_EQ(formatOptions(options), "Tail=2;UserLocalLan=1;Zoom=1.5");
    EXPECT_TRUE(parseOptions("").empty());
    EXPECT_EQ(formatOptions({}), "");
}

class SoundsAtTheTable : public PopupTable {};

TEST_F(SoundsAtTheTable, TheTableStartsItsMusicAndCommonPhrasesSpeakOnlyInTheDialect) {
    open(5);
    EXPECT_EQ(audio().music, "vaz/sound/bgm.mp3");
    // The list counts from 0 and the voice files from 1, so phrase 3 is spoken by chat voice 4.
    const auto phrase = std::string(vaz::ChatConfig::CommonStr[3].text);
    chatFrom(3, phrase);
    EXPECT_TRUE(std::ranges::none_of(audio().effects, [](const std::string& path) {
        return path.find("_chat_") != std::string::npos;
    })) << "Mandarin has no chat voices";

    vaz::SettingModule::find()->setOption(GameDefine::Option::UserLocalLan, 1);
    const auto voiceAt = [&](int view) { return vaz::chatVoicePath(4, userAt(view).GetGender()); };
    // The added space makes the text differ from the phrase, which is enough to keep it silent.
    chatFrom(3, phrase + " ");
    EXPECT_FALSE(effectPlayed(voiceAt(3))) << "only the phrase itself speaks";
    chatFrom(3, phrase);
    EXPECT_TRUE(effectPlayed(voiceAt(3))) << "in the voice of the sender at seat 3";
    // Without this, the first sender's voice would pass for the second's if both have the same
    // gender.
    audio().effects.clear();
    chatFrom(2, phrase);
    EXPECT_TRUE(effectPlayed(voiceAt(2))) << "in the voice of the sender at seat 2";
}

TEST_F(SoundsAtTheTable, SettingsSurviveLeavingTheTableAndARestartAndKeepUnknownOptions) {
    // Zoom stands for an option that the panel has no control for; it has to come through every
    // save unchanged.
    thePreferences->setString("vaz-options", "Zoom=2");
    open(5);
    driver.tap("bench_setting_btn").settle();
    EXPECT_TRUE(driver.isShown("switch_local_off"));
    // The gender boxes stay disabled until the dialect is switched on.
    EXPECT_FALSE(driver.shown<CheckBox>("check_female").isEnabled());
    driver.tap("switch_local_off");
    EXPECT_TRUE(driver.isShown("switch_local_on"));
    EXPECT_TRUE(driver.shown<CheckBox>("check_female").isEnabled());
    EXPECT_TRUE(effectPlayed(vaz::Sound::Click));
    driver.tapAt({5, 5}).settle(); // around the panel
    EXPECT_FALSE(driver.isShown("img_bg"));
    EXPECT_EQ(thePreferences->getString("vaz-options"), "UserLocalLan=1;Zoom=2");

    // The first pass only enters a table again, while the second restarts the app before it, so
    // there the setting has to come from the stored preferences.
    for (int entry = 0; entry < 2; ++entry) {
        if (entry == 1)
            driver.restartApp();
        open(4);
        driver.tap("bench_setting_btn").settle();
        EXPECT_TRUE(driver.isShown("switch_local_on")) << "entry " << entry;
        driver.tap("btn_close").settle();
    }
    EXPECT_EQ(thePreferences->getString("vaz-options"), "UserLocalLan=1;Zoom=2");
}

TEST_F(SoundsAtTheTable, MusicOnFromSilenceRaisesTheVolumeAndTheSliderMutesWithoutSwitchingOff) {
    open(5);
    auto& sound = *vaz::GameSound::find();
    driver.tap("bench_setting_btn").settle();
    // The node on show is named after the present state, so tapping switch_music_on turns the
    // music off and switch_music_off turns it on again.
    driver.tap("switch_music_on");
    EXPECT_EQ(audio().music, "") << "music off stops it";
    // Brought to silence while the music is off, so that switching it on has to restore a volume
    // that can be heard, here 100.
    sound.setMusicVolume(0);
    driver.tap("switch_music_off");
    EXPECT_EQ(audio().music, "vaz/sound/bgm.mp3");
    EXPECT_EQ(sound.getMusicVolume(), 100);

    auto& slider = driver.shown<Slider>("slider_vol");
    const Rect track = slider.worldBox();
    // The drag ends 40 to the left of the track, so the value has to stop at 0. The one slider
    // sets both the music and the effect volume, and neither switch changes with it.
    driver.drag(track.centre(), {track.x - 40, track.centre().y});
    EXPECT_EQ(sound.getMusicVolume(), 0);
    EXPECT_EQ(sound.getEffectVolume(), 0);
    EXPECT_DOUBLE_EQ(audio().musicVolume, 0);
    EXPECT_TRUE(driver.isShown("switch_music_on"));
    EXPECT_TRUE(driver.isShown("switch_effect_on"));
}

TEST_F(SoundsAtTheTable, ExactlyOneGenderBoxStaysChosen) {
    open(5);
    // Set before the panel opens, because the gender boxes take no choice without the dialect.
    vaz::SettingModule::find()->setOption(GameDefine::Option::UserLocalLan, 1);
    driver.tap("bench_setting_btn").settle();
    auto& male = driver.shown<CheckBox>("check_male");
    auto& female = driver.shown<CheckBox>("check_female");
    EXPECT_TRUE(male.isSelected()) << "the player is male";
    // Tapping the chosen box again must not clear it, or no gender would be chosen.
    driver.tap("check_male");
    EXPECT_TRUE(male.isSelected());
    driver.tap("check_female");
    EXPECT_TRUE(female.isSelected());
    EXPECT_FALSE(male.isSelected());
}

} // namespace

} // namespace veruvu::testing
