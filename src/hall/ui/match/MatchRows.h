#pragma once

#include "base/Clock.h"
#include "host/Records.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veruvu {

class MatchDaemon;

/// The texts and pictures of the match list's rows and of the match dialogs, worked out without a scene.

/// The entry fee; nothing when the text is to stay as it was (an item that the plaza does not know).
std::optional<std::string> matchFeeText(const RoomInfo& room);
/// The start's day, "今天" on today's date; without a start time, the stage. Nothing leaves the text.
std::optional<std::string> matchDayText(const RoomInfo& room, UnixTime today);
/// The sign-up condition of a fill-up match, else the start's time of day.
std::string matchConditionText(const RoomInfo& room);
/// The normal-state picture of a row's sign button.
std::string signButtonPicture(const RoomInfo& room, bool signedUp);
/// Orders the hall data's daemons as the list shows them.
void sortMatchDaemons(std::vector<std::shared_ptr<MatchDaemon>>& daemons);
/// The floating countdown's "minutes.seconds".
std::string matchTimerText(int secondsLeft);

/// One reward of a place: its count text and the tag that picks its picture.
struct RewardPiece {
    std::string count;
    std::string tag;
};
struct RewardLine {
    std::string place;
    std::vector<RewardPiece> rewards;
};
/// The lines of a room's reward text: a place, then rewards such as "5000<wealth>", separated by blanks.
std::vector<RewardLine> parseRewardDetail(std::string_view text);

} // namespace veruvu
