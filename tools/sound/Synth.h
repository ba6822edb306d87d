#pragma once

#include "engine/audio/Audio.h"
#include "engine/storage/Xml.h"

#include <vector>

namespace veruvu {

inline constexpr int kSampleRate = kSoundSampleRate;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Mixes the <Notes>, <Sweep>, <Noise> and <Speech> children of a <Sound>.
Samples synthesise(const XmlElement& sound);

std::string encodeMp3(const Samples& samples);

} // namespace veruvu
