#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veruvu {

/// The kinds of reward that the servers and the data files put on rewards.
enum class RewardType : int {
    Wealth = 0,
    Item = 2,
    AwardTicket = 4,
    Diamond = 11,
    ActivityPoints = 13,
};

/// One line of the reward popup.
struct RewardEntry {
    std::optional<std::int64_t> wealth;
    /// Empty: the line keeps its template's picture.
    std::string img;
    /// Empty: the line keeps its template's caption.
    std::string name;
    /// The picture keeps its natural size instead of the template's.
    bool ignoreImg = false;
    /// Set on the lines of mail rewards.
    std::optional<RewardType> type;
    /// The item, for lines of type `Item`.
    int id = 0;
};

using RewardList = std::vector<RewardEntry>;

/// Appends a line.
void rewardConfig(RewardList& list, std::int64_t amount, std::string img, std::string name,
                  bool ignoreImg = false);
/// Adds the amount to the first line of the same type, or appends a line. Items add up only on the first
/// item line, and only when it is the same item.
void mailRewardConfig(RewardList& list, std::int64_t amount, std::string img, std::string name,
                      bool ignoreImg, RewardType type, int itemId);

struct RewardLook {
    std::string icon;
    std::string caption;
};

/// The picture and caption of a reward; an item's own picture falls back to the package default.
RewardLook getRewardIconPathAndName(RewardType type, int itemId,
                                    const std::optional<std::string>& caption = {});

} // namespace veruvu
