/*
 * Builds and parses the chat lines that stand for emojis, and finds the running game's chat
 * module.
 */
#include "vaz/game/view/chat/ChatConfig.h"

#include "vaz/game/module/RunningModule.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace veruvu::vaz {

ChatConfig* ChatConfig::find() {
    return runningModule<ChatConfig>(kFullName);
}

std::string ChatConfig::getEmojiFrameName(int number) {
    return fmt::format("vaz/imgs/emoji/face_{}.png", number);
}

std::string ChatConfig::emojiLine(int number) {
    return fmt::format("{}{}", CommandEmoji, number);
}

std::optional<int> ChatConfig::emojiNumberOf(std::string_view line) {
    if (!line.starts_with(CommandEmoji))
        return std::nullopt;
    const auto digits = line.substr(CommandEmoji.size());
    // Two digits at most cannot overflow, and the digit check refuses "-1" and "7x", of which
    // from_chars would accept all or part. "/emoji30" gives 30; "/emoji31" fails the range test.
    if (digits.empty() || digits.size() > 2 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (number < 1 || number > kEmojiCount)
        return std::nullopt;
    return number;
}

} // namespace veruvu::vaz
