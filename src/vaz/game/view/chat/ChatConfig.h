#pragma once

#include "vaz/core/ModuleRegist.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu::vaz {

struct ChatPhrase {
    int id;
    std::string_view text;
};

/// The chat's constant tables and the table's chat history. The history belongs to the loaded module, so
/// it lasts until the player leaves the game.
class ChatConfig final : public Module {
public:
    static constexpr std::string_view kFullName = "vaz.game.config.ChatConfig";
    static constexpr std::string_view CommandVoice = "/voice";
    static constexpr std::string_view CommandEmoji = "/emoji";
    static constexpr int kEmojiCount = 30;
    /// A typed line holds at most this many characters.
    static constexpr int kMaxInputLength = 35;

    /// A received line equal to one of these also plays its voice.
    static constexpr std::array<ChatPhrase, 9> CommonStr{{
        {1, "大家好，很高兴见到各位！"},
        {2, "快点吧，我等到花儿也谢了"},
        {3, "你的牌打得太好了"},
        {4, "又断线了，网络怎么这么差啊？"},
        {5, "不要吵了，有什么好吵的，专心玩游戏"},
        {6, "就想问你满不满足？"},
        {7, "和你合作真是太愉快啦"},
        {8, "不要走，再打一会呀！"},
        {9, "再见了，我会想念大家的"},
    }};
    static constexpr std::array<ChatPhrase, 11> ShortStr{{
        {1, "你先走，不用管我"},
        {2, "我来炸，你放心"},
        {3, "放他走，抓下家"},
        {12, "上火，真上火！"},
        {4, "把他压死撒，别让他跑了！"},
        {5, "Sorry，牌出错了^_^"},
        {7, "你们继续，我吃瓜"},
        {8, "你的良心不会痛吗？"},
        {9, "请开始你的表演"},
        {10, "too young too simple!"},
        {11, "大吉大利，今晚送币"},
    }};

    /// The running game's module; null without a game.
    static ChatConfig* find();

    static std::string getEmojiFrameName(int number);
    /// The line that sends emoji `number`.
    static std::string emojiLine(int number);
    /// The emoji number of an emoji line: only a plain decimal number from 1 to 30 counts, since it names
    /// a picture. Nothing for any other text.
    static std::optional<int> emojiNumberOf(std::string_view line);

    std::vector<std::string> recordsStr;
};

} // namespace veruvu::vaz
