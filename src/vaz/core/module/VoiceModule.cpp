/*
 * Sends recorded voice messages as chat lines and plays queued ones in turn through the phone's
 * plug-in. pushVoice queues a message, and resumeVoice starts the next one only while nothing
 * plays or records. The plug-in's callback reports the end of a playback, and playFinished then
 * moves the queue on. Recording holds the queue back until it is stopped or cancelled. initModule
 * must run first, because it fetches the plug-in without which messages are neither queued nor
 * recorded.
 */
#include "vaz/core/module/VoiceModule.h"

#include "base/Log.h"
#include "engine/core/Shell.h"
#include "host/Phone.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/control/EventModule.h"

namespace veruvu::vaz {

namespace {

/// Only what a voice service can have issued is played: a web address, never a file of the device.
bool isWebAddress(std::string_view url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

VoicePlugin* VoiceModule::getVoicePlugin() {
    if (theShell && theShell->platform() == Platform::Windows)
        return nullptr;
    return thePluginAgent ? thePluginAgent->voicePlugin : nullptr;
}

VoiceModule::~VoiceModule() {
    if (_plugin)
        _plugin->setCallback({});
}

void VoiceModule::initModule() {
    _queue.clear();
    _isPlaying = _isRecording = false;
    _playingChair.reset();
    _plugin = getVoicePlugin();
    if (!_plugin)
        return cclog("no plugins");
    _plugin->start();
    _plugin->setCallback([this](int code, const std::string& message) { onVoiceCallback(code, message); });
}

void VoiceModule::startRecordVoice() {
    if (!_plugin)
        return;
    _isPlaying = false;
    _isRecording = true;
    _plugin->startRecord();
    // The flags are already set, because listeners run inside this call and may ask for them. The
    // event goes out even when nothing was playing, then without a chair.
    EventModule::postEventEx(Event::E_VOICE_PLAY_END, std::exchange(_playingChair, std::nullopt));
}

void VoiceModule::endRecording() {
    // No end event is posted here, since startRecordVoice has already posted one.
    _isRecording = _isPlaying = false;
    _playingChair.reset();
    resumeVoice();
}

void VoiceModule::stopRecordVoice() {
    if (!_plugin)
        return;
    _plugin->stopRecord();
    endRecording();
}

void VoiceModule::cancelRecordVoice() {
    if (!_plugin)
        return;
    _plugin->cancelRecord();
    endRecording();
}

void VoiceModule::onVoiceCallback(int code, const std::string& message) {
    if (!_plugin)
        return;
    cclog("voice plug-in: {} {}", code, message.size());
    switch (code) {
    // The upload's result ends a playback as a play result does, and the queue goes on.
    case kVoiceUploadSuccess:
        EventModule::postEventEx(Event::E_VOICE_SEND, true);
        sendVoice(_plugin->getVoiceUrl());
        playFinished();
        break;
    case kVoiceUploadFail:
        EventModule::postEventEx(Event::E_VOICE_SEND, false);
        playFinished();
        break;
    case kVoicePlaySuccess:
    case kVoicePlayFail:
        playFinished();
        break;
    default:
        break;
    }
}

void VoiceModule::sendVoice(const std::optional<std::string>& url) {
    if (!url)
        return;
    if (auto* centre = DataCenter::getInstance())
        centre->sendChat(std::string(cmd) + *url);
}

std::optional<std::string> VoiceModule::checkVoice(std::string_view text) {
    // Undoes the prefix that sendVoice adds: "/voiceabc" gives "abc", while "hello" gives nothing.
    if (!text.starts_with(cmd))
        return std::nullopt;
    return std::string(text.substr(cmd.size()));
}

void VoiceModule::pushVoice(int chair, const std::string& url) {
    if (!_plugin)
        return;
    _queue.push_back({chair, url});
    resumeVoice();
}

void VoiceModule::resumeVoice() {
    if (_isPlaying || _isRecording || _queue.empty())
        return;
    // The entry leaves the queue before it plays, because playVoice calls back here after refusing
    // an address and must then meet the next entry, not the same one.
    auto next = std::move(_queue.front());
    _queue.pop_front();
    playVoice(next.chair, next.url);
}

void VoiceModule::playVoice(std::optional<int> chair, const std::optional<std::string>& url) {
    if (!chair || !url || !_plugin)
        return;
    if (!isWebAddress(*url)) {
        logWarning("a voice line that is no web address was not played");
        return resumeVoice();
    }
    _isPlaying = true;
    _playingChair = chair;
    _plugin->play(*url);
    EventModule::postEventEx(Event::E_VOICE_PLAY_BEGIN, chair);
}

void VoiceModule::playFinished() {
    // Posted while _isPlaying is still set, so a listener that calls pushVoice only queues its
    // message, and this end is announced before the next begin.
    EventModule::postEventEx(Event::E_VOICE_PLAY_END, std::exchange(_playingChair, std::nullopt));
    _isPlaying = false;
    resumeVoice();
}

} // namespace veruvu::vaz
