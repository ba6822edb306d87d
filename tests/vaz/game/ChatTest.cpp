/*
 * Drives the chat panel at a table and checks what each seat shows, what the history keeps and
 * which voice clips play. A sent line returns through the room and is sorted by its prefix: plain
 * text becomes a bubble and a history line, /emoji a picture, /voice a clip. Helpers read a seat's
 * bubble or emoji by view number, where view 1 is the player's own seat. Lines from other seats
 * are fed in with chatFrom.
 */
#include "TablePopupHarness.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/game/view/chat/ChatConfig.h"

namespace veruvu::testing {

namespace {

using vaz::ChatConfig;

class ChatAtTheTable : public PopupTable {
protected:
    explicit ChatAtTheTable(Platform platform = Platform::Android) : PopupTable(platform) {}
    void openChat() { driver.tap("bench_chat_btn").settle(); }
    // Dereferences the result of find unchecked, so the chat configuration must exist by then.
    const std::vector<std::string>& history() const { return ChatConfig::find()->recordsStr; }
    /// The bubble's text at the seat, empty when no bubble shows there.
    std::string bubbleAt(int view) const {
        // The label is read only while the bubble shows, so text left in a hidden bubble does not
        // count as a line.
        auto& bubble = theDirector->runningScene().find(fmt::format("node_msg_{}", view));
        return bubble.isShown() ? bubble.find<Label>("text_content").text() : std::string();
    }
    /// The picture of the emoji shown at the seat, empty when none shows there.
    std::string emojiAt(int view) const {
        auto& node = theDirector->runningScene().find(fmt::format("node_emoji_{}", view));
        return node.isShown() ? node.find<ImageView>("img_emoji").texturePath() : std::string();
    }
};

/// On an iPhone, whose keyboard covers the lower half of the screen.
class ChatOnAnIphone : public ChatAtTheTable {
protected:
    ChatOnAnIphone() : ChatAtTheTable(Platform::Ios) {}
};

TEST_F(ChatOnAnIphone, ThePanelRisesOverTheKeyboardAndComesBackHoweverTheEditingEnds) {
    open(5);
    openChat();
    const double rest = driver.shown("btn_close").worldBox().y;
    driver.tap("TextField_input").settle();
    EXPECT_GT(driver.shown("btn_close").worldBox().y, rest) << "the panel rises while the keyboard is up";
    driver.press(EditKey::Return).settle();
    EXPECT_EQ(driver.shown("btn_close").worldBox().y, rest);

    // The box is empty, so the tap on btn_send ends the editing but sends nothing and the panel
    // stays open to be measured.
    driver.tap("TextField_input").settle().tap("btn_send").settle();
    EXPECT_EQ(driver.shown("btn_close").worldBox().y, rest) << "a touch elsewhere takes the keyboard away";
    driver.tap("btn_close").settle();
    EXPECT_FALSE(driver.isShown("node_center"));
}

TEST_F(ChatAtTheTable, PhrasesTypedTextAndEmojiComeBackToTheOwnSeatAndIntoTheHistory) {
    open(5);
    openChat();
    tapInList("ListView_chat", 2);
    driver.settle();
    EXPECT_FALSE(driver.isShown("node_center")) << "a send closes the panel";
    EXPECT_EQ(bubbleAt(1), "你的牌打得太好了");

    openChat();
    driver.tap("btn_short").settle();
    EXPECT_TRUE(driver.isShown("btn_short_1"));
    EXPECT_FALSE(driver.isShown("ListView_chat"));
    tapInList("ListView_short", 3);
    // Shorter than the 3 s a bubble lasts, so the newer line is still up when it is read.
    driver.wait(1);
    EXPECT_EQ(bubbleAt(1), "上火，真上火！") << "the newer line replaces the older";

    openChat();
    driver.tap("btn_send").settle();
    EXPECT_TRUE(driver.isShown("node_center")) << "an empty box sends nothing";
    driver.tap("TextField_input").type("牌打得不错，再来一局").tap("btn_send").settle();
    EXPECT_FALSE(driver.isShown("node_center"));
    EXPECT_EQ(bubbleAt(1), "牌打得不错，再来一局");
    // The earlier bubble's time must not cut this one short: it still shows after 2.9 s and is
    // gone at 3.1 s.
    driver.wait(2.9);
    EXPECT_EQ(bubbleAt(1), "牌打得不错，再来一局") << "a new line shows for a full 3 s";
    driver.wait(0.2);
    EXPECT_EQ(bubbleAt(1), "");

    openChat();
    driver.tap("btn_emoji").settle();
    // Rows count from 0 and hold four pictures, so Image_3 in row 1 is emoji 4 + 3 = 7.
    tapInList("ListView_emoji", 1, "Image_3");
    driver.settle();
    EXPECT_EQ(emojiAt(1), "vaz/imgs/emoji/face_7.png");

    EXPECT_EQ(history(), (std::vector<std::string>{"清风明月：你的牌打得太好了", "清风明月：上火，真上火！",
                                                   "清风明月：牌打得不错，再来一局"}))
        << "emoji make no history lines";
    openChat();
    driver.tap("btn_records").settle();
    auto& records = driver.shown<ListView>("ListView_records");
    ASSERT_EQ(records.itemCount(), 3);
    EXPECT_EQ(records.item(2).find<Label>("Text_str").text(), "清风明月：牌打得不错，再来一局");
    // The button of the tab that is open is disabled.
    EXPECT_FALSE(driver.shown<Button>("btn_records").isEnabled());
    driver.checkLog();
}

TEST_F(ChatAtTheTable, TheEmojiListEndsWithTwoEmptyPlacesAndATypedLineHasAtMost35Characters) {
    open(4);
    openChat();
    driver.tap("btn_emoji").settle();
    auto& emoji = driver.shown<ListView>("ListView_emoji");
    // Thirty emoji in rows of four need eight rows; the last holds 29 and 30 and hides its other
    // two places.
    ASSERT_EQ(emoji.itemCount(), 8);
    auto& last = emoji.item(7);
    EXPECT_EQ(last.find("Image_2").tag(), 30);
    EXPECT_FALSE(last.find("Image_3").isVisible());
    EXPECT_FALSE(last.find("Image_4").isVisible());

    driver.tap("TextField_input").type(std::string(40, 'a'));
    // Each typed letter is one byte, so the byte count equals the number of characters here.
    EXPECT_EQ(driver.shown<EditBox>("TextField_input").text().size(), 35u);
}

TEST_F(ChatAtTheTable, LinesShowAtTheSendersSeatAndOnlyPlainEmojiNumbersFrom1To30Count) {
    open(5);
    chatFrom(2, "/emoji30");
    EXPECT_EQ(emojiAt(2), "vaz/imgs/emoji/face_30.png");
    chatFrom(2, "我来炸，你放心");
    EXPECT_EQ(emojiAt(2), "") << "a text hides the seat's emoji at once";
    EXPECT_EQ(bubbleAt(2), "我来炸，你放心");
    chatFrom(6, "/emoji3");
    EXPECT_EQ(bubbleAt(2), "我来炸，你放心") << "another seat's line leaves it alone";
    EXPECT_EQ(emojiAt(6), "vaz/imgs/emoji/face_3.png");

    driver.wait(3.1);
    // A missing number, one outside 1 to 30, or extra characters, a sign or a space make the line
    // invalid. It is dropped whole, not shown as plain text, and leaves no history line.
    for (const auto* line :
         {"/emoji", "/emoji0", "/emoji31", "/emoji7x", "/emoji-1", "/emoji../../x", "/emoji 7"}) {
        chatFrom(3, line);
        EXPECT_EQ(emojiAt(3), "") << line;
        EXPECT_EQ(bubbleAt(3), "") << line;
    }
    EXPECT_EQ(history(), (std::vector<std::string>{userAt(2).GetNickName() + "：我来炸，你放心"}));
}

TEST_F(ChatAtTheTable, AnUploadedVoiceMessageGoesRoundTheRoomAndPlaysForItsSeat) {
    open(5, true);
    std::vector<std::optional<int>> began;
    auto& root = driver.shown("popup_bench_root");
    // Listening starts before the upload is reported, because playback begins as a result of that
    // report.
    root.listen(vaz::VoiceModule::Event::E_VOICE_PLAY_BEGIN,
                [&](std::optional<int> chair) { began.push_back(chair); });
    // Set before the callback, since this is the address that the sent line carries and the device
    // then plays.
    plugins.uploadedUrl = "https://voice.example/clip/17.amr";
    auto voice = vaz::registModuleAs<vaz::VoiceModule>("core.module.VoiceModule");
    voice->onVoiceCallback(vaz::VoiceModule::kVoiceUploadSuccess, "");
    driver.settle();
    EXPECT_EQ(plugins.played, std::vector<std::string>{"https://voice.example/clip/17.amr"});
    // The event names the chair and not the view number; the sender hears the own clip too.
    EXPECT_EQ(began, (std::vector<std::optional<int>>{data().getMyChairId()}));
    EXPECT_FALSE(driver.isShown("node_msg_1")) << "a voice line shows no bubble";
    EXPECT_TRUE(history().empty());
}

TEST_F(ChatAtTheTable, TheDevicePlaysTheClipsItIssuedAndNoOtherAddress) {
    open(5);
    std::vector<std::string> heard;
    auto& root = driver.shown("popup_bench_root");
    root.listen(vaz::VoiceModule::Event::E_VOICE_PLAY_BEGIN, [&](std::optional<int> chair) {
        // An event without a chair is written as -1, which keeps it apart from chair 0, the
        // player's own.
        heard.push_back(fmt::format("begin {}", chair.value_or(-1)));
    });
    root.listen(vaz::VoiceModule::Event::E_VOICE_PLAY_END, [&](std::optional<int> chair) {
        heard.push_back(fmt::format("end {}", chair.value_or(-1)));
    });
    auto voice = vaz::registModuleAs<vaz::VoiceModule>("core.module.VoiceModule");
    voice->startRecordVoice();
    driver.wait(2);
    voice->stopRecordVoice();
    driver.settle(0.5).tap("sheet_succeed_btn").wait(0.5);
    // The recording and the upload's result each end whatever played, then the own clip comes back.
    EXPECT_EQ(heard, (std::vector<std::string>{"end -1", "end -1", "begin 0"})) << "the own clip plays";
    // The clip was recorded for 2 s, so it has ended by now.
    driver.wait(2.1);
    EXPECT_EQ(heard.back(), "end 0") << "it lasts as long as it was recorded";

    // Emptied so that the next comparison holds just the events of the foreign clip.
    heard.clear();
    driver.log().expectError("plays only the messages that it uploaded");
    chatFrom(2, "/voicehttps://elsewhere.example/clip/1");
    driver.settle(0.5);
    // A refused clip still sends both a begin and an end, so a listener that marks the speaking
    // seat is released again.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 1", "end 1"})) << "a foreign address fails at once";
    EXPECT_TRUE(driver.log().contains("plays only the messages that it uploaded"));
}

} // namespace

} // namespace veruvu::testing
