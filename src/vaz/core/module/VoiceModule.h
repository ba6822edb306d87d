#pragma once

#include "base/Event.h"
#include "vaz/core/module/DeviceModule.h"

#include <deque>
#include <optional>
#include <string>

namespace veruvu {
class VoicePlugin;
}

namespace veruvu::vaz {

/// Recorded voice messages through the phone's voice plug-in: one plays at a time, in arrival order, and
/// never while the player records. Without a plug-in it does nothing.
class VoiceModule final : public DeviceModule {
public:
    static constexpr std::string_view cmd = "/voice";
    struct Event {
        static constexpr NamedEvent<std::optional<int> /*chair*/> E_VOICE_PLAY_BEGIN{"E_VOICE_PLAY_BEGIN"};
        static constexpr NamedEvent<std::optional<int> /*chair*/> E_VOICE_PLAY_END{"E_VOICE_PLAY_END"};
        static constexpr NamedEvent<bool /*uploaded*/> E_VOICE_SEND{"E_VOICE_SEND"};
    };
    enum Result : int {
        kVoiceInitSuccess = 0,
        kVoiceInitFail = 1,
        kVoiceLoginSuccess = 2,
        kVoiceLoginFail = 3,
        kVoiceReconnectSuccess = 4,
        kVoiceRecordError = 5,
        kVoiceUploadSuccess = 6,
        kVoiceUploadFail = 7,
        kVoicePlaySuccess = 8,
        kVoicePlayFail = 9,
    };

    /// The plug-in outlives the game: it calls nobody once the module is gone.
    ~VoiceModule() override;

    void initModule() override;
    void startRecordVoice();
    void stopRecordVoice();
    void cancelRecordVoice();
    void onVoiceCallback(int code, const std::string& message);
    void sendVoice(const std::optional<std::string>& url);
    /// The URL of a voice line, empty when nothing follows the command; nothing for other texts.
    static std::optional<std::string> checkVoice(std::string_view text);
    void pushVoice(int chair, const std::string& url);
    void resumeVoice();
    void playVoice(std::optional<int> chair, const std::optional<std::string>& url);

    bool isPlaying() const { return _isPlaying; }
    bool isRecording() const { return _isRecording; }

private:
    struct Queued {
        int chair;
        std::string url;
    };
    static VoicePlugin* getVoicePlugin();
    void playFinished();
    void endRecording();

    VoicePlugin* _plugin = nullptr;
    std::deque<Queued> _queue;
    bool _isPlaying = false;
    bool _isRecording = false;
    std::optional<int> _playingChair;
};

} // namespace veruvu::vaz
