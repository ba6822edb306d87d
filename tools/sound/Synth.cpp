/*
 * Builds short sounds from an XML description and packs them as MP3. Each child element names a
 * kind of wave, whose function reads the attributes and hands a formula to mix, which adds it to
 * the shared buffer. Parts may overlap, as they are summed; synthesise then bends the sum back
 * into range, and encodeMp3 takes the finished samples.
 */
#include "sound/Synth.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/layout/Attributes.h"

#include <QProcess>
#include <fmt/core.h>
#include <lame/lame.h>

#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace veruvu {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Adds `seconds` of a wave, faded in and out just enough not to click.
void mix(Samples& into, double start, double seconds, const std::function<double(double time)>& wave) {
    constexpr double kAttack = 0.003, kRelease = 0.02;
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    // Only ever grows, so a short part does not cut off a longer one before it.
    into.resize(std::max(into.size(), first + count));
    // Calls the wave once per sample and in order of time; addNoise and addSpeech carry state from
    // call to call and depend on it.
    for (std::size_t at = 0; at < count; ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        into[first + at] +=
            static_cast<float>(wave(time) * std::min({time / kAttack, (seconds - time) / kRelease, 1.0}));
    }
}

/// "A4" is 440 Hz; "F#5" is allowed.
double frequencyOf(std::string_view note) {
    // The place in the string is the number of semitones above C, a blank standing for each black
    // key: C is 0, F is 5, A is 9.
    const auto step = std::string_view("C D EF G A B").find(note.front());
    const auto octave = parseInt(note.substr(note.size() - 1));
    if (step == note.npos || !octave)
        throw std::runtime_error(fmt::format("{} is no note", note));
    // "F#5" gives 5 - 4 + (5 + 1 - 9) / 12 = 0.75 octaves above A4, about 740 Hz.
    return 440 * std::exp2(*octave - 4 + (static_cast<double>(step) + contains(note, "#") - 9) / 12);
}

/// A plucked string: the overtones die away sooner than the root.
void addNotes(Samples& into, Attributes& part, double start, double gain) {
    // The beat parts the starts of two notes and the ring is the length of each, so by default up
    // to five notes sound together. A "-" adds nothing and only moves the start on.
    const double beat = part.number("beat").value_or(0.1);
    const double ring = part.number("ring").value_or(0.5);
    for (const auto& note : splitWords(part.text("notes").value())) {
        if (note != "-") {
            mix(into, start, ring, [&, frequency = frequencyOf(note)](double time) {
                double sum = 0;
                for (int overtone = 1; overtone <= 3; ++overtone)
                    sum += std::sin(kTurn * frequency * overtone * time) *
                           std::exp(-5 * overtone * time / ring) / (overtone * overtone);
                return gain * sum;
            });
        }
        start += beat;
    }
}

void addSweep(Samples& into, Attributes& part, double start, double gain) {
    const double seconds = part.number("seconds").value();
    const double from = part.number("from").value(), to = part.number("to").value();
    mix(into, start, seconds, [&](double time) {
        // The halved share makes the phase the integral of a steadily moving pitch. From 400 to
        // 800 Hz in one second, it ends at 600 turns and a pitch of 800; without the half the
        // pitch would run up to 1200.
        return gain * (1 - time / seconds) * std::sin(kTurn * time * std::lerp(from, to, time / seconds / 2));
    });
}

/// `brightness` runs from a rumble near 0 to a hiss at 1.
void addNoise(Samples& into, Attributes& part, double start, double gain) {
    const double seconds = part.number("seconds").value();
    const double brightness = part.number("brightness").value_or(0.3);
    // A fixed seed, so the same description gives the same noise each time.
    Random random(1);
    double level = 0;
    mix(into, start, seconds, [&](double time) {
        // Moves only part of the way to each random value, which dampens the high tones; dividing
        // by the root of the brightness makes up for the loudness lost.
        level = std::lerp(level, random.real(-1, 1), brightness);
        return gain * level / std::sqrt(brightness) * std::exp(-5 * time / seconds);
    });
}

// Lays the voice down sample for sample without resampling, so kSampleRate has to be the rate at
// which espeak-ng writes.
void addSpeech(Samples& into, Attributes& part, double start, double gain) {
    constexpr qsizetype kWaveHeaderBytes = 44;
    const bool female = part.choice("voice", {"male", "female"}).value_or(0) == 1;
    QProcess speaker;
    speaker.start("espeak-ng",
                  {"--stdout", "-z", "-s", "185", "-v", female ? "cmn-latn-pinyin+f3" : "cmn-latn-pinyin",
                   QString::fromStdString(part.text("text").value())});
    if (!speaker.waitForFinished() || speaker.exitCode() != 0)
        throw std::runtime_error("espeak-ng failed");
    const QByteArray bytes = speaker.readAllStandardOutput().mid(kWaveHeaderBytes);
    std::vector<std::int16_t> voice(bytes.size() / 2);
    // Copies the 16-bit samples as they lie, which fits a little-endian machine, as WAV is
    // little-endian.
    std::memcpy(voice.data(), bytes.data(), voice.size() * 2);
    std::size_t next = 0;
    mix(into, start, static_cast<double>(voice.size()) / kSampleRate,
        [&](double) { return gain * voice.at(next++) / 32768; });
}

} // namespace

Samples synthesise(const XmlElement& sound) {
    const std::map<std::string, void (*)(Samples&, Attributes&, double, double)> kinds{
        {"Notes", addNotes}, {"Sweep", addSweep}, {"Noise", addNoise}, {"Speech", addSpeech}};
    Samples samples;
    for (const auto& child : sound.children) {
        Attributes part(child.attributes);
        // An unknown element name throws here.
        kinds.at(child.name)(samples, part, part.number("at").value_or(0),
                             part.number("gain").value_or(child.name == "Speech" ? 0.8 : 0.3));
        // Has to follow the call above, in which the kind's function reads its own attributes.
        part.requireAllRead();
    }
    // A given length cuts what is longer and fills up with silence what is shorter.
    if (const auto seconds = Attributes(sound.attributes).number("seconds"))
        samples.resize(static_cast<std::size_t>(*seconds * kSampleRate));
    for (float& sample : samples)
        sample = std::tanh(sample);
    return samples;
}

std::string encodeMp3(const Samples& samples) {
    constexpr int kKilobits = 48;
    constexpr std::size_t kFlushBytes = 16384;
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), kKilobits);
    // The tag would be a frame at the front to be filled in after encoding, which this single pass
    // does not do.
    lame_set_bWriteVbrTag(lame.get(), 0);
    std::vector<unsigned char> bytes(samples.size() * 2 + kFlushBytes);
    const int room = static_cast<int>(bytes.size());
    const int body =
        lame_init_params(lame.get()) < 0
            ? -1
            : lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                            static_cast<int>(samples.size()), bytes.data(), room);
    if (body < 0)
        throw std::runtime_error("cannot encode MP3");
    // The flush writes the frames that LAME still holds right behind the body; without it the end
    // of the sound would be missing.
    return {bytes.begin(),
            bytes.begin() + body + lame_encode_flush(lame.get(), bytes.data() + body, room - body)};
}

} // namespace veruvu
