/*
 * Turns a room's record into the texts and the button picture of a match row, orders the daemons
 * for the list and splits the reward text into lines. The functions keep no state between calls
 * and touch no widgets, so a caller passes in the room and applies the result itself. Times go
 * through secondsOf(), where 0 stands for no time, and the day text and the button picture share
 * opensForSignUp() so that they agree on when a match is open.
 */
#include "hall/ui/match/MatchRows.h"

#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "host/Plaza.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

namespace veruvu {

using namespace HallConstants;
using namespace ClientString;

namespace {

constexpr std::string_view kSign = "images/Match3/sign_btn.png";
constexpr std::string_view kSigned = "images/Match3/signed_btn.png";
constexpr std::string_view kMatched = "images/Match3/matched_btn.png";

/// Decimal seconds, as the host gives its times; 0 for not set.
std::int64_t secondsOf(UnixTime time) {
    const auto text =
        thePlazaController ? thePlazaController->formatTimeToString(time) : std::to_string(time);
    return text.empty() ? 0 : parseInteger(text).value_or(0);
}

// A loop match still takes players while it is running; any other mode is open only in the sign-up
// stage.
bool opensForSignUp(const RoomInfo& room) {
    const auto stage = room.GetMatchStage();
    return stage == MATCH_STATUS_STAGE_ACCEPTSIGN ||
           (stage == MATCH_STATUS_STAGE_MATCHING && room.GetMatchMode() == MATCH_MODE_LOOP);
}

} // namespace

// A wealth, item or diamond fee of 0 leaves the switch and reads as free, as does a fee type
// without a case here.
std::optional<std::string> matchFeeText(const RoomInfo& room) {
    const Amount value = room.GetMatchFeeValue();
    switch (room.GetMatchFeeType()) {
    case MATCH_FEE_TYPE_WEALTH:
        if (value != 0)
            return fmt::format("{}{}", value, STRING_SCORE_TYPE_WEALTH);
        break;
    case MATCH_FEE_TYPE_ITEM:
        if (value != 0) {
            // For an item fee the value is the item's prototype id, and the amount comes from
            // GetMatchFeeCount(): value 7 with count 2 gives "2", the counting word and the name
            // of item 7.
            const auto* item =
                theObjectMgr ? theObjectMgr->FindItemPrototype(static_cast<int>(value)) : nullptr;
            if (!item)
                return std::nullopt;
            return fmt::format("{}{}{}", room.GetMatchFeeCount(), STRING_CHN_GE, item->name);
        }
        break;
    case MATCH_FEE_TYPE_UNACCEPT:
        return std::string(STRING_MATCH_FEE_TYPE_UNACCEPT);
    case MATCH_FEE_TYPE_CONTINUE:
        return std::string(STRING_MATCH_FEE_TYPE_CONTINUE);
    case MATCH_FEE_TYPE_DIAMOND:
        if (value != 0)
            return fmt::format("{}{}", value, STRING_SCORE_TYPE_DIAMOND);
        break;
    }
    return std::string(STRING_MATCH_FREE);
}

std::optional<std::string> matchDayText(const RoomInfo& room, UnixTime today) {
    // A start time wins over the stage. Both dates pass through the same format, so comparing the
    // texts compares the days and ignores the time of day.
    if (const auto start = secondsOf(room.GetValidTime()); start != 0) {
        const auto day = formatLocalTime(start, "%m月%d日");
        return day == formatLocalTime(today, "%m月%d日") ? "今天" : day;
    }
    // No start, no end and open for sign-up means all day. The sign-up stage below is therefore
    // reached only when an end time is set.
    if (secondsOf(room.GetInvalidTime()) == 0 && opensForSignUp(room))
        return "全天";
    switch (static_cast<int>(room.GetMatchStage())) {
    case MATCH_STATUS_STAGE_NOTOPEN:
        return std::string(STRING_MATCH_NOT_OPEN);
    case MATCH_STATUS_STAGE_PREPARE:
        return std::string(STRING_MATCH_PREPARE);
    case MATCH_STATUS_STAGE_ACCEPTSIGN:
        return std::string(STRING_MATCH_ACCEPT_SIGN);
    case MATCH_STATUS_STAGE_MATCHING:
        return std::string(STRING_MATCH_MATCHING);
    case MATCH_STATUS_PAUSED:
        return std::string(STRING_MATCH_PAUSED);
    case MATCH_STATUS_STAGE_ENDING:
        return std::string(STRING_MATCH_ENDING);
    default:
        return std::nullopt;
    }
}

// A fill-up match depends on its number of players, so its start time is not looked at. A timed
// match without a start gives an empty text, which clears the label.
std::string matchConditionText(const RoomInfo& room) {
    if (room.GetMatchSignMode() == MATCH_SIGN_MODE_MATCHERS)
        return replaceAll(STRING_MATCHERS_MATCH_INFO, "$requireCount$",
                          std::to_string(room.GetMatchSignValue()));
    if (const auto start = secondsOf(room.GetValidTime()); start != 0)
        return formatLocalTime(start, "%H:%M");
    return {};
}

std::string signButtonPicture(const RoomInfo& room, bool signedUp) {
    // Being signed up changes the picture only while the match is open. A running match that is
    // not a loop shows the matched picture either way, and the remaining stages show the plain
    // sign picture.
    if (opensForSignUp(room))
        return std::string(signedUp ? kSigned : kSign);
    if (room.GetMatchStage() == MATCH_STATUS_STAGE_MATCHING)
        return std::string(kMatched);
    return std::string(kSign);
}

void sortMatchDaemons(std::vector<std::shared_ptr<MatchDaemon>>& daemons) {
    // A daemon that is not a MatchRoomDaemon sorts with key 0.
    const auto key = [](const std::shared_ptr<MatchDaemon>& daemon) {
        const auto* match = dynamic_cast<const MatchRoomDaemon*>(daemon.get());
        return match ? match->getSort() : 0;
    };
    const auto room = [](const std::shared_ptr<MatchDaemon>& daemon) -> const RoomInfo* {
        const auto* match = dynamic_cast<const MatchRoomDaemon*>(daemon.get());
        return match ? &match->geRoomInfo() : nullptr;
    };
    // The smaller sort key comes first. Under equal keys fill-up matches go before timed ones, and
    // timed ones run from the latest start to the earliest: starts 100 and 300 come out as 300,
    // 100. The stable sort keeps fill-up matches with equal keys in their incoming order.
    std::ranges::stable_sort(daemons, [&](const auto& left, const auto& right) {
        if (key(left) != key(right))
            return key(left) < key(right);
        const auto* a = room(left);
        const auto* b = room(right);
        if (!a || !b)
            return false;
        const bool fillA = a->GetMatchSignMode() == ServiceString::GameDefine::MATCH_SIGN_MODE_MATCHERS;
        const bool fillB = b->GetMatchSignMode() == ServiceString::GameDefine::MATCH_SIGN_MODE_MATCHERS;
        if (fillA != fillB)
            return fillA;
        if (!fillA)
            return secondsOf(a->GetValidTime()) > secondsOf(b->GetValidTime());
        return false;
    });
}

// 59 gives "00.59" and 125 gives "02.05". Minutes are not wrapped into hours, so 6000 gives
// "100.00".
std::string matchTimerText(int secondsLeft) {
    if (secondsLeft < 0)
        return "00.00";
    if (secondsLeft < 60)
        return fmt::format("00.{:02d}", secondsLeft);
    return fmt::format("{:02d}.{:02d}", secondsLeft / 60, secondsLeft % 60);
}

std::vector<RewardLine> parseRewardDetail(std::string_view text) {
    static const std::regex tag("<([A-Za-z]*[0-9]*)>");
    std::vector<RewardLine> lines;
    for (const auto& line : split(text, "\n")) {
        std::vector<std::string> pieces;
        // Several blanks in a row yield empty pieces, which are dropped so that the first piece
        // left is the place.
        for (auto& piece : split(line, " "))
            if (!piece.empty())
                pieces.push_back(std::move(piece));
        if (pieces.empty())
            continue;
        RewardLine parsed{.place = pieces.front()};
        for (std::size_t index = 1; index < pieces.size(); ++index) {
            std::smatch found;
            RewardPiece reward{.count = pieces[index]};
            // "5000<wealth>" becomes count "5000" and tag "wealth". Only the first tag is cut out,
            // and a piece without one keeps its whole text as the count and an empty tag.
            if (std::regex_search(pieces[index], found, tag)) {
                reward.tag = found[1].str();
                reward.count = pieces[index].substr(0, found.position(0)) +
                               pieces[index].substr(found.position(0) + found.length(0));
            }
            parsed.rewards.push_back(std::move(reward));
        }
        // A line with a place alone is kept, with no rewards.
        lines.push_back(std::move(parsed));
    }
    return lines;
}

} // namespace veruvu
