#pragma once

#include "host/Phone.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veruvu::vaz {

class GameDataCenter;

/// The texts of a private table: its rules, the invitation and the way numbers are shown. They are free
/// functions of plain values so that they can be checked without a table.
namespace BoxTexts {

/// Closer than this, two players count as near each other.
inline constexpr int kNearMetres = 100;
inline constexpr int kMetresShownUpTo = 10000;

/// "房主支付" when the owner pays (pay rule 0), "AA支付" otherwise.
std::string payRuleText(std::uint32_t payRule);
/// The player count, then the run and bomb options.
std::string ruleSummary(int players, bool a23Link, bool bombDouble);
/// The link that brings a friend to the table.
std::string shareLink(std::string_view webHost, int appId, int boxCode);

struct Invitation {
    int boxCode = 0;
    std::uint32_t payRule = 0;
    int rounds = 0;
    std::string link;
};
std::string clipboardText(const Invitation& invitation);
ShareInfo shareInfo(const Invitation& invitation, std::string_view iconPath);
/// The invitation as the running table has it now.
Invitation currentInvitation(GameDataCenter& data);

/// "未知" below 0, metres below 10000, whole kilometres from there.
std::string distanceText(int metres);
/// Whether a distance says that two players are near: a known one below 100 m.
constexpr bool isNear(int metres) {
    return metres >= 0 && metres < kNearMetres;
}

/// A final total in the score atlases: "/" is the plus glyph of the plus atlas, "." the minus glyph of the
/// minus atlas; 0 is plain.
struct ScoreText {
    std::string text;
    bool plus = true;
};
ScoreText finalScoreText(std::int64_t total);

} // namespace BoxTexts

} // namespace veruvu::vaz
