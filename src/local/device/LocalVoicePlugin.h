#pragma once

#include "engine/core/Scheduler.h"
#include "host/Phone.h"

#include <map>
#include <optional>
#include <string>

namespace veruvu::local {

/// The phone's voice messages, kept inside the centre. A recording becomes a clip under an address that
/// the plug-in issues; only clips that it issued play back, and any other address fails to play, so a
/// chat line cannot make the device open what it names. Results come on later frames, as from the phone.
class LocalVoicePlugin final : public VoicePlugin, public Tracked {
public:
    static constexpr std::string_view kClipAddress = "https://voice.centre.invalid/clip/";
    static constexpr double kShortestClip = 1;
    static constexpr double kLongestClip = 60;

    void start() override {}
    void setCallback(PluginCallback callback) override { _callback = std::move(callback); }
    void startRecord() override;
    /// Uploads what was recorded: the new clip's address is then the last one.
    void stopRecord() override;
    void cancelRecord() override { _recordingSince.reset(); }
    void play(std::string_view url) override;
    std::string getVoiceUrl() const override { return _lastUrl; }

    bool issued(std::string_view url) const { return _clips.contains(url); }

private:
    void report(Timer& timer, double delay, int code);

    PluginCallback _callback;
    std::optional<double> _recordingSince;
    std::map<std::string, double, std::less<>> _clips;
    std::string _lastUrl;
    Timer _upload;
    Timer _playback;
};

} // namespace veruvu::local
