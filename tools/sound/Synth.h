#pragma once

#include "engine/storage/Xml.h"

#include <vector>

namespace veruvu {

inline constexpr int kSampleRate = 22050;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Mixes the <Notes>, <Sweep>, <Noise> and <Speech> children of a <Sound>.
Samples synthesise(const XmlElement& sound);

std::string encodeMp3(const Samples& samples);

} // namespace veruvu
