/*
 * Plays the part of a voice service with timers and a sheet, without any sound. A recording is
 * only its length: stopRecord measures it, the player agrees on the sheet, and upload files it
 * under a new address, which play looks up to know how long to wait before it reports success.
 */
#include "local/device/LocalVoicePlugin.h"

#include "base/Log.h"
#include "local/device/DeviceSheet.h"

#include <algorithm>
#include <cmath>

namespace veruvu::local {

void LocalVoicePlugin::start() {
    report(kInitSuccess);
}

void LocalVoicePlugin::startRecord() {
    _recording = true;
    _recordStarted = theScheduler->now();
    // Recording silences what plays, as a phone's does; the caller has stopped waiting for it.
    _playing.cancel();
}

void LocalVoicePlugin::stopRecord() {
    // A stop counts once: after cancelRecord, or without a start, the flag is already down and no
    // sheet appears.
    if (!std::exchange(_recording, false))
        return;
    // Rounded first, then clamped: 0.3 seconds becomes 0 and then 1, 7.6 becomes 8, and 40 becomes
    // 15.
    const double seconds =
        std::clamp(std::round(theScheduler->now() - _recordStarted), kShortestSeconds, kLongestSeconds);
    DeviceSheet::show({.title = "发送语音消息",
                       .text = fmt::format("本机没有真实的麦克风，将发送一段{}秒的模拟语音。", seconds),
                       .succeedText = "发送"},
                      whileAlive([this, seconds](bool agreed) { upload(seconds, agreed); }));
}

void LocalVoicePlugin::upload(double seconds, bool agreed) {
    if (!agreed)
        return report(kUploadFail, "cancelled");
    _lastUrl = fmt::format("{}{}", kAddressPrefix, ++_uploads);
    _issued[_lastUrl] = seconds;
    report(kUploadSuccess);
}

void LocalVoicePlugin::play(std::string_view url) {
    const auto issued = _issued.find(url);
    if (issued == _issued.end()) {
        logWarning("the voice plug-in plays only the messages that it uploaded");
        return report(kPlayFail, "unknown message");
    }
    _playing = theScheduler->after(issued->second, whileAlive([this] { report(kPlaySuccess); }));
}

void LocalVoicePlugin::report(int code, std::string message) {
    // The callback is looked up when the post runs, so one set after start() in the same frame
    // still hears its result.
    theScheduler->post(whileAlive([this, code, message = std::move(message)] {
        if (_callback)
            _callback(code, message);
    }));
}

} // namespace veruvu::local
