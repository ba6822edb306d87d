#include "local/device/LocalVoicePlugin.h"

#include "base/Log.h"

#include <algorithm>

namespace veruvu::local {

namespace {

// The result codes of a voice plug-in.
constexpr int kRecordError = 5;
constexpr int kUploadSuccess = 6;
constexpr int kPlaySuccess = 8;
constexpr int kPlayFail = 9;
constexpr double kUploadSeconds = 0.3;

} // namespace

void LocalVoicePlugin::startRecord() {
    _recordingSince = theScheduler->now();
}

void LocalVoicePlugin::stopRecord() {
    if (!_recordingSince)
        return report(_upload, 0, kRecordError);
    const double seconds = std::clamp(theScheduler->now() - *std::exchange(_recordingSince, std::nullopt),
                                      kShortestClip, kLongestClip);
    _lastUrl = std::string(kClipAddress) + std::to_string(_clips.size() + 1);
    _clips.insert_or_assign(_lastUrl, seconds);
    report(_upload, kUploadSeconds, kUploadSuccess);
}

void LocalVoicePlugin::play(std::string_view url) {
    const auto clip = _clips.find(url);
    if (clip == _clips.end()) {
        logWarning("a voice message that this device did not issue was not played");
        return report(_playback, 0, kPlayFail);
    }
    report(_playback, clip->second, kPlaySuccess);
}

void LocalVoicePlugin::report(Timer& timer, double delay, int code) {
    timer = theScheduler->after(delay, whileAlive([this, code] {
                                    if (_callback)
                                        _callback(code, {});
                                }));
}

} // namespace veruvu::local
