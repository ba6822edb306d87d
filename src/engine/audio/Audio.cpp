#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/storage/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace veruvu {

namespace {

constexpr int kChannels = 24;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int mixerVolume(double volume) {
    return std::isnan(volume) ? 0 : static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

class MixerAudio final : public Audio {
public:
    ~MixerAudio() override {
        _music.reset();
        _effects.clear();
        if (isOpen())
            Mix_CloseAudio();
        if (_opened) {
            Mix_Quit();
            SDL_Quit();
        }
    }

    void preload(std::string_view path) override {
        if (isOpen())
            load(path);
        else
            _toPreload.emplace(path);
    }

    void playMusic(std::string_view path, bool loop) override {
        if (!open())
            return;
        _music.reset(Mix_LoadMUS(theResources->fullPath(path).c_str()));
        if (_music)
            Mix_PlayMusic(_music.get(), loop ? -1 : 1);
    }

    void stopMusic() override { _music.reset(); }
    void pauseMusic() override {
        if (_music)
            Mix_PauseMusic();
    }
    void resumeMusic() override {
        if (_music)
            Mix_ResumeMusic();
    }
    bool isMusicPlaying() const override { return _music && Mix_PlayingMusic() && !Mix_PausedMusic(); }

    EffectId playEffect(std::string_view path, bool loop) override {
        ++_lastEffect;
        if (Mix_Chunk* chunk = open() ? load(path) : nullptr)
            if (const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0); channel >= 0)
                _effectOnChannel.at(channel) = _lastEffect;
        return _lastEffect;
    }

    void stopEffect(EffectId effect) override {
        for (int channel = 0; isOpen() && channel < kChannels; ++channel)
            if (_effectOnChannel.at(channel) == effect)
                Mix_HaltChannel(channel);
    }

    void stopAllEffects() override {
        if (isOpen())
            Mix_HaltChannel(-1);
    }

    void setMusicVolume(double volume) override {
        _musicVolume = volume;
        applyVolumes();
    }

    void setEffectsVolume(double volume) override {
        _effectsVolume = volume;
        applyVolumes();
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool isOpen() const { return _opened.value_or(false); }

    bool open() {
        if (_opened)
            return *_opened;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _opened = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (!*_opened) {
            cclog("no sound: {}", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(kChannels);
        applyVolumes();
        for (const auto& path : std::exchange(_toPreload, {}))
            load(path);
        return true;
    }

    void applyVolumes() const {
        if (!isOpen())
            return;
        Mix_VolumeMusic(mixerVolume(_musicVolume));
        Mix_Volume(-1, mixerVolume(_effectsVolume));
    }

    Mix_Chunk* load(std::string_view path) {
        // Music is streamed; only short sounds are worth holding decoded.
        constexpr std::uintmax_t kLargestEffectFile = 100'000;
        const auto [entry, isNew] = _effects.try_emplace(std::string(path));
        std::error_code error;
        if (const auto file = isNew ? theResources->locate(path) : std::nullopt;
            file && std::filesystem::file_size(*file, error) <= kLargestEffectFile)
            entry->second.reset(Mix_LoadWAV(file->c_str()));
        return entry->second.get();
    }

    /// Unset until the device has been tried.
    std::optional<bool> _opened;
    std::set<std::string> _toPreload;
    std::unique_ptr<Mix_Music, Free> _music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::array<EffectId, kChannels> _effectOnChannel{};
    EffectId _lastEffect = 0;
    double _musicVolume = 1;
    double _effectsVolume = 1;
};

} // namespace

std::unique_ptr<Audio> makeMixerAudio() {
    return std::make_unique<MixerAudio>();
}

} // namespace veruvu
