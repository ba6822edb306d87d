/*
 * Plays music and short effects through SDL_mixer, whose functions are looked up at run time. A
 * timer starts the loading on another thread; the first sound to be played goes through open(),
 * which waits for that load, or starts one, and then opens the device. The outcome is kept in
 * `_opened`, and after a failure later calls play nothing. Volumes and preload requests that come
 * before the device is open are stored, and open() applies them.
 */
#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <set>

namespace veruvu {

namespace {

// Also the size of `_effectOnChannel`, so a channel number from the mixer is always a valid index
// there.
constexpr int kChannels = 24;
/// 23 ms.
constexpr int kBufferSamples = 512;
/// The mixer library brings the sound system and every codec with it: half the libraries of the program.
/// It is loaded when sound is first wanted, or a little after the start, on a thread of its own, so that
/// neither the first frame nor the first sound waits for it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
constexpr double kLoadAfterSeconds = 1;

// Lists each function once, for both the members of Mixer and their lookup in load(); a name added
// here gets both. The types come from the headers through decltype, which does not evaluate its
// operand, so the program needs no link to the library.
#define VERUVU_MIXER_CALLS(CALL)                                                                             \
    CALL(SDL_SetHint)                                                                                        \
    CALL(SDL_Init)                                                                                           \
    CALL(SDL_GetError)                                                                                       \
    CALL(SDL_Quit)                                                                                           \
    CALL(Mix_OpenAudio)                                                                                      \
    CALL(Mix_CloseAudio)                                                                                     \
    CALL(Mix_Quit)                                                                                           \
    CALL(Mix_AllocateChannels)                                                                               \
    CALL(Mix_LoadMUS)                                                                                        \
    CALL(Mix_FreeMusic)                                                                                      \
    CALL(Mix_PlayMusic)                                                                                      \
    CALL(Mix_PauseMusic)                                                                                     \
    CALL(Mix_ResumeMusic)                                                                                    \
    CALL(Mix_PlayingMusic)                                                                                   \
    CALL(Mix_PausedMusic)                                                                                    \
    CALL(Mix_VolumeMusic)                                                                                    \
    CALL(Mix_LoadWAV)                                                                                        \
    CALL(Mix_FreeChunk)                                                                                      \
    CALL(Mix_PlayChannel)                                                                                    \
    CALL(Mix_HaltChannel)                                                                                    \
    CALL(Mix_Volume)

struct Mixer;

// Carries the result of load() from the loading thread to open(), by way of the future.
struct Loaded {
    /// Null when the library or one of its functions is missing, and then the error says why.
    std::shared_ptr<const Mixer> mixer;
    std::string error;
};

/// The library's functions that the mixer uses, found by name once it is loaded.
struct Mixer {
#define VERUVU_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    VERUVU_MIXER_CALLS(VERUVU_MIXER_MEMBER)
#undef VERUVU_MIXER_MEMBER

    /// The library stays loaded for good: its threads may outlive any moment at which it could be let go.
    static Loaded load();
};

Loaded Mixer::load() {
    // RTLD_NOW resolves all symbols here, on the loading thread, rather than at the first call;
    // RTLD_LOCAL keeps them out of the lookup of libraries loaded later.
    void* library = ::dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = ::dlerror();
        // dlerror() may return null, and then the library's name stands in as the message.
        return {.error = error ? error : kMixerLibrary};
    }
    auto mixer = std::make_shared<Mixer>();
    bool complete = true;
#define VERUVU_MIXER_FIND(name)                                                                              \
    mixer->name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name));                              \
    complete = complete && mixer->name;
    // The SDL_ functions are found through the same handle, as dlsym also searches the libraries
    // that this one depends on. A single missing name fails the whole load, so callers need not
    // test each pointer.
    VERUVU_MIXER_CALLS(VERUVU_MIXER_FIND)
#undef VERUVU_MIXER_FIND
    if (!complete)
        return {.error = fmt::format("{} lacks a function that sound needs", kMixerLibrary)};
    return {.mixer = std::move(mixer)};
}

#undef VERUVU_MIXER_CALLS

int mixerVolume(double volume) {
    // NaN is caught first, since clamp would let it through and its cast to int is undefined. The
    // rest is cut to the range and scaled: 0.5 gives 64 of 128, and 1.7 gives 128.
    return std::isnan(volume) ? 0 : static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

/// Gives a chunk or a track back to the library that made it.
struct Free {
    // Not owned: the Mixer has to outlive each chunk and track. It may be null for an empty
    // pointer, on which unique_ptr does not call its deleter.
    const Mixer* mixer = nullptr;
    void operator()(Mix_Chunk* chunk) const { mixer->Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { mixer->Mix_FreeMusic(music); }
};

class MixerAudio final : public Audio {
public:
    MixerAudio() : _loadSoon(theScheduler->after(kLoadAfterSeconds, [this] { startLoading(); })) {}

    ~MixerAudio() override {
        // Music and chunks go back while the device is still open, since closing it first would
        // leave them to be freed by a mixer already shut down.
        _music.reset();
        _effects.clear();
        if (isOpen())
            _mixer->Mix_CloseAudio();
        // Tests whether opening was tried, not whether it worked: SDL may have been set up even
        // though the device failed to open, and needs its shutdown then too.
        if (_opened && _mixer) {
            _mixer->Mix_Quit();
            _mixer->SDL_Quit();
        }
    }

    // Does not open the device, so a preload never waits for the library. Before opening, paths
    // are only noted, and a path asked for twice is kept once.
    void preload(std::string_view path) override {
        if (isOpen())
            load(path);
        else
            _toPreload.emplace(path);
    }

    void playMusic(std::string_view path, bool loop) override {
        if (!open())
            return;
        // The new track is loaded before the assignment frees the old one. If loading fails, the
        // old one is freed all the same and the music falls silent.
        _music = {_mixer->Mix_LoadMUS(theResources->fullPath(path).c_str()), {_mixer.get()}};
        if (_music)
            _mixer->Mix_PlayMusic(_music.get(), loop ? -1 : 1);
    }

    // Freeing a track also halts it. `_music` is set only after open() has succeeded, so a
    // non-null track implies a usable `_mixer` in the methods below.
    void stopMusic() override { _music.reset(); }
    void pauseMusic() override {
        if (_music)
            _mixer->Mix_PauseMusic();
    }
    void resumeMusic() override {
        if (_music)
            _mixer->Mix_ResumeMusic();
    }
    bool isMusicPlaying() const override {
        // SDL_mixer counts paused music as playing, hence the second test.
        return _music && _mixer->Mix_PlayingMusic() && !_mixer->Mix_PausedMusic();
    }

    EffectId playEffect(std::string_view path, bool loop) override {
        // Counted up even if nothing will sound, so the caller gets a fresh id in any case. Ids
        // begin at 1, which leaves 0 for channels not used yet.
        ++_lastEffect;
        if (Mix_Chunk* chunk = open() ? load(path) : nullptr)
            if (const int channel = _mixer->Mix_PlayChannel(-1, chunk, loop ? -1 : 0); channel >= 0)
                _effectOnChannel.at(channel) = _lastEffect;
        return _lastEffect;
    }

    void stopEffect(EffectId effect) override {
        for (int channel = 0; isOpen() && channel < kChannels; ++channel)
            if (_effectOnChannel.at(channel) == effect)
                _mixer->Mix_HaltChannel(channel);
    }

    void stopAllEffects() override {
        if (isOpen())
            _mixer->Mix_HaltChannel(-1);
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
    // Not tried yet and failed both count as closed. When true, `_mixer` is set.
    bool isOpen() const { return _opened.value_or(false); }

    void startLoading() {
        // A valid future is a load that open() has not collected yet; open() then takes that one
        // instead of starting another.
        if (!_loading.valid())
            _loading = std::async(std::launch::async, Mixer::load);
    }

    bool open() {
        if (_opened)
            return *_opened;
        startLoading();
        // Blocks until the library is loaded, and leaves the future invalid.
        Loaded loaded = _loading.get();
        _mixer = std::move(loaded.mixer);
        if (!_mixer) {
            cclog("no sound: {}", loaded.error);
            _opened = false;
            return false;
        }
        // Has to precede SDL_Init, which would otherwise install SDL's own handlers for SIGINT and
        // SIGTERM.
        _mixer->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _opened = _mixer->SDL_Init(SDL_INIT_AUDIO) == 0 &&
                  _mixer->Mix_OpenAudio(kSoundSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (!*_opened) {
            cclog("no sound: {}", _mixer->SDL_GetError());
            return false;
        }
        _mixer->Mix_AllocateChannels(kChannels);
        // Comes after `_opened` is set, as applyVolumes() does nothing before that.
        applyVolumes();
        for (const auto& path : std::exchange(_toPreload, {}))
            load(path);
        return true;
    }

    void applyVolumes() const {
        if (!isOpen())
            return;
        _mixer->Mix_VolumeMusic(mixerVolume(_musicVolume));
        // -1 sets all channels at once, so effects already playing change too.
        _mixer->Mix_Volume(-1, mixerVolume(_effectsVolume));
    }

    Mix_Chunk* load(std::string_view path) {
        // Music is streamed; only short sounds are worth holding decoded.
        constexpr std::uintmax_t kLargestEffectFile = 100'000;
        // The entry is made before the file is looked at and stays null if that fails, so a
        // missing, oversized or unreadable file is tried only once. Needs `_mixer`, as the deleter
        // takes its pointer from it.
        const auto [entry, isNew] = _effects.try_emplace(std::string(path), nullptr, Free{_mixer.get()});
        std::error_code error;
        // If the size cannot be read, file_size returns the largest possible value, so the file
        // counts as too large.
        if (const auto file = isNew ? theResources->locate(path) : std::nullopt;
            file && std::filesystem::file_size(*file, error) <= kLargestEffectFile)
            entry->second.reset(_mixer->Mix_LoadWAV(file->c_str()));
        return entry->second.get();
    }

    /// Waited for, if still loading, when the mixer goes.
    std::future<Loaded> _loading;
    // Its callback uses `this` and sets `_loading`; declared later, the timer is destroyed before
    // the future.
    Timer _loadSoon;
    std::shared_ptr<const Mixer> _mixer;
    /// Unset until the device has been tried.
    std::optional<bool> _opened;
    std::set<std::string> _toPreload;
    std::unique_ptr<Mix_Music, Free> _music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    // The id of the last effect started on each channel; it stays after the sound has ended.
    std::array<EffectId, kChannels> _effectOnChannel{};
    EffectId _lastEffect = 0;
    double _musicVolume = 1;
    double _effectsVolume = 1;
};

} // namespace

// Returns without touching the library, so whether sound works shows only when something is first
// played.
std::unique_ptr<Audio> makeMixerAudio() {
    return std::make_unique<MixerAudio>();
}

} // namespace veruvu
