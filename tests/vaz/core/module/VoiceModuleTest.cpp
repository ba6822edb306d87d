/*
 * Checks how voice messages from the chat are queued, played one after another and silenced by a
 * recording. The scripted plug-in only notes what it is asked to do; a test reports how a playback
 * or an upload went by calling result(), and that answer makes the module move on. The module's
 * begin, end and send events are collected as text, so both sides, calls to the plug-in and events
 * to the stage, can be compared in order.
 */
#include "vaz/core/module/VoiceModule.h"

#include "host/Phone.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

/// A voice plug-in that keeps what it was asked to do; its results are given by the test.
class ScriptedVoicePlugin final : public VoicePlugin {
public:
    void start() override { started = true; }
    void setCallback(PluginCallback callback) override { this->callback = std::move(callback); }
    void startRecord() override { calls.push_back("record"); }
    void stopRecord() override { calls.push_back("stop"); }
    void cancelRecord() override { calls.push_back("cancel"); }
    // Addresses go into the same list as the words for recording, which keeps the order of playing
    // and recording visible.
    void play(std::string_view url) override { calls.push_back(std::string(url)); }
    std::string getVoiceUrl() const override { return "https://voice.example/7"; }

    bool started = false;
    PluginCallback callback;
    std::vector<std::string> calls;
};

class VoiceModuleTest : public ::testing::Test {
protected:
    // The plug-in has to be in the agent, and the agent bound, before initModule(), which starts
    // the plug-in and gives it the module's callback.
    VoiceModuleTest() {
        agent.voicePlugin = &plugin;
        scope.bind(thePluginAgent, agent);
        auto& stage = addToScene<Layer>();
        // The chair is read unchecked because a playback begins with a queued message, which has
        // one. An end may come without a chair and is tested for it below.
        stage.listen(VoiceModule::Event::E_VOICE_PLAY_BEGIN,
                     [this](std::optional<int> chair) { events.push_back(fmt::format("begin {}", *chair)); });
        stage.listen(VoiceModule::Event::E_VOICE_PLAY_END, [this](std::optional<int> chair) {
            events.push_back(chair ? fmt::format("end {}", *chair) : "end");
        });
        stage.listen(VoiceModule::Event::E_VOICE_SEND,
                     [this](bool uploaded) { events.push_back(uploaded ? "sent" : "not sent"); });
        voice.initModule();
    }

    void result(int code) { plugin.callback(code, "message"); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    testing::Driver driver;
    ScriptedVoicePlugin plugin;
    PluginAgent agent;
    ServiceScope scope;
    // Declared after the plug-in, the agent and the scope, so it is destroyed before them: a
    // module takes its callback out of the plug-in when it ends, and the plug-in must still be
    // there.
    VoiceModule voice;
    std::vector<std::string> events;
};

TEST_F(VoiceModuleTest, MessagesPlayOneAtATimeAndEveryResultEndsOne) {
    ASSERT_TRUE(plugin.started);
    voice.pushVoice(1, "https://voice.example/1");
    voice.pushVoice(2, "https://voice.example/2");
    voice.pushVoice(3, "");
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"https://voice.example/1"}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"begin 1"}));

    result(VoiceModule::kVoicePlayFail);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"end 1", "begin 2"}));
    // A recording error does not end the playback. Had it ended message 2, the success after it
    // would have ended message 3, but the events stop at "begin 3".
    result(VoiceModule::kVoiceRecordError);
    result(VoiceModule::kVoicePlaySuccess);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"end 2", "begin 3"}));
    EXPECT_EQ(plugin.calls.back(), ""); // an empty address is still a message

    // The player's own upload, sent or not, ends the playback too, then the queue goes on.
    voice.pushVoice(4, "https://voice.example/4");
    result(VoiceModule::kVoiceUploadSuccess);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"sent", "end 3", "begin 4"}));
    result(VoiceModule::kVoiceUploadFail);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"not sent", "end 4"}));
    EXPECT_FALSE(voice.isPlaying());
    // An upload result posts an end even with nothing playing, and that end names no chair.
    result(VoiceModule::kVoiceUploadSuccess);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"sent", "end"})) << "nobody was speaking";
}

// Starting a recording ends the current playback, and messages that arrive meanwhile wait.
// Stopping and cancelling both let the queue go on. An interrupted message is not taken up again:
// after the cancel, 6 begins and the address of 5 stands in the calls just once.
TEST_F(VoiceModuleTest, ARecordingSilencesTheQueueUntilItEnds) {
    voice.pushVoice(4, "https://voice.example/4");
    takeEvents();
    voice.startRecordVoice();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"end 4"}));
    voice.pushVoice(5, "https://voice.example/5");
    EXPECT_TRUE(takeEvents().empty());

    voice.stopRecordVoice();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"begin 5"}));
    voice.startRecordVoice();
    voice.pushVoice(6, "https://voice.example/6");
    voice.cancelRecordVoice();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"end 5", "begin 6"}));
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"https://voice.example/4", "record", "stop",
                                                      "https://voice.example/5", "record", "cancel",
                                                      "https://voice.example/6"}));
}

// Local paths are refused both plain and as file addresses, and they do not block the queue: the
// third message begins at once. An empty address, in contrast, is accepted.
TEST_F(VoiceModuleTest, AFileOfTheDeviceIsNeverPlayed) {
    voice.pushVoice(1, "/sdcard/voice.amr");
    voice.pushVoice(2, "file:///data/voice.amr");
    voice.pushVoice(3, "https://voice.example/3");
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"https://voice.example/3"}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"begin 3"}));
}

TEST_F(VoiceModuleTest, TheModuleOfAGameThatEndedIsCalledNoMore) {
    {
        // This second module takes over the plug-in's one callback from the fixture's module, and
        // its destruction at the end of the block leaves the callback empty.
        VoiceModule ended;
        ended.initModule();
    }
    EXPECT_FALSE(plugin.callback);
}

// An empty string means a voice line without an address, and nullopt means no voice line at all,
// so a caller must test the optional and not the text. The mark counts only at the very start of
// the line.
TEST(VoiceModule, RecognisesTheVoiceLineOfTheChat) {
    EXPECT_EQ(VoiceModule::checkVoice("/voice"), "");
    EXPECT_EQ(VoiceModule::checkVoice("/voicehttps://voice.example/1"), "https://voice.example/1");
    EXPECT_EQ(VoiceModule::checkVoice("/voic"), std::nullopt);
    EXPECT_EQ(VoiceModule::checkVoice("hello /voice"), std::nullopt);
}

// Built without the fixture, which would set a plug-in. Pushing and recording then have no effect,
// and neither state flag is left on.
TEST(VoiceModule, WithoutAPlugInNothingIsQueued) {
    testing::Driver driver;
    ServiceScope scope;
    PluginAgent agent;
    scope.bind(thePluginAgent, agent);
    VoiceModule voice;
    voice.initModule();
    voice.pushVoice(1, "https://voice.example/1");
    voice.startRecordVoice();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_FALSE(voice.isRecording());
}

} // namespace

} // namespace veruvu::vaz
