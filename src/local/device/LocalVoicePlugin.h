#pragma once

#include "base/Tracked.h"
#include "engine/core/Scheduler.h"
#include "host/Phone.h"

#include <map>
#include <string>

namespace veruvu::local {

/// The device's voice messages. The device has no microphone of its own: a recording lasts as long as the
/// player holds the talk button, and its upload asks on a sheet of the device. Each upload gets an address
/// of its own, and only addresses that this plug-in gave out are played, for as long as they were recorded;
/// anything else, a file of the device above all, fails to play.
class LocalVoicePlugin final : public VoicePlugin, public Tracked {
public:
    /// The result codes that the plug-in reports.
    enum Result : int {
        kInitSuccess = 0,
        kUploadSuccess = 6,
        kUploadFail = 7,
        kPlaySuccess = 8,
        kPlayFail = 9
    };
    static constexpr double kShortestSeconds = 1;
    static constexpr double kLongestSeconds = 15;
    static constexpr std::string_view kAddressPrefix = "https://voice.invalid/message/";

    void start() override;
    void setCallback(PluginCallback callback) override { _callback = std::move(callback); }
    void startRecord() override;
    void stopRecord() override;
    void cancelRecord() override { _recording = false; }
    void play(std::string_view url) override;
    std::string getVoiceUrl() const override { return _lastUrl; }

private:
    void upload(double seconds, bool agreed);
    /// Never inside the caller's call: between frames, as the device's own answers come.
    void report(int code, std::string message = {});

    PluginCallback _callback;
    bool _recording = false;
    double _recordStarted = 0;
    int _uploads = 0;
    std::string _lastUrl;
    /// How long each message that was uploaded lasts, by its address.
    std::map<std::string, double, std::less<>> _issued;
    Timer _playing;
};

} // namespace veruvu::local
