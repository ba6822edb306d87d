#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace veruvu::vaz::Utility {

inline constexpr int kShortNameWidth = 10;
/// Characters beyond one byte count this much.
inline constexpr int kWideCharacterWidth = 2;

/// The name as it fits a width counted in Latin letters, a wider character counting two: unchanged when
/// it fits, else its first characters up to the cut width followed by "..". Nothing without a name.
std::optional<std::string> GetShortName(std::optional<std::string_view> name, int maxWidth = kShortNameWidth,
                                        std::optional<int> cutWidth = {});

/// An amount with 万 or 亿 from ten thousand on, one decimal; smaller and negative amounts as they are.
std::string getShortNum(std::int64_t amount);

/// Saves a half-size picture of the node, as the screen shows it, as a JPEG in the writable folder,
/// flashes the screen white, and calls back with the file name once the flash has faded. The name must be
/// a plain file name.
void screenshot(Node& node, std::string_view fileName, std::function<void(const std::string&)> callback);

} // namespace veruvu::vaz::Utility
