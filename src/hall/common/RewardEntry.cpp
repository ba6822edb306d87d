/*
 * Builds the lines of the reward popup and picks the picture and caption of each kind of reward.
 * Callers append to one RewardList: plain lines carry no type, while mail lines do and can be
 * merged by it. Icons and captions come from a separate lookup that does not touch the list.
 */
#include "hall/common/RewardEntry.h"

#include "engine/storage/Resources.h"
#include "hall/config/ClientString.h"
#include "host/Plaza.h"

#include <fmt/format.h>

#include <algorithm>

namespace veruvu {

namespace {

constexpr std::string_view kDefaultItemPicture = "images/Package3/default.png";

// The id is padded to three digits, so item 7 looks for 007.png and item 1234 for 1234.png.
std::string itemPicture(int itemId) {
    auto path = fmt::format("images/addin/package/{:03d}.png", itemId);
    return theResources->exists(path) ? path : std::string(kDefaultItemPicture);
}

// Before the object manager exists, or for an unknown item, the caption is the general reward
// word.
std::string itemName(int itemId) {
    const ItemPrototype* item = theObjectMgr ? theObjectMgr->FindItemPrototype(itemId) : nullptr;
    return item ? item->name : std::string(ClientString::STRING_SCORE_TYPE_REWARD);
}

} // namespace

void rewardConfig(RewardList& list, std::int64_t amount, std::string img, std::string name, bool ignoreImg) {
    list.push_back(
        {.wealth = amount, .img = std::move(img), .name = std::move(name), .ignoreImg = ignoreImg});
}

void mailRewardConfig(RewardList& list, std::int64_t amount, std::string img, std::string name,
                      bool ignoreImg, RewardType type, int itemId) {
    // Lines from rewardConfig hold no type, so they never match here.
    const auto same = std::ranges::find(list, std::optional(type), &RewardEntry::type);
    if (same != list.end() && !(type == RewardType::Item && same->id != itemId)) {
        // On a merge the line keeps its first picture and caption, and those passed now are
        // dropped. Diamonds of 5 and then 3 give one line of 8.
        same->wealth = same->wealth.value_or(0) + amount;
        return;
    }
    list.push_back({.wealth = amount,
                    .img = std::move(img),
                    .name = std::move(name),
                    .ignoreImg = ignoreImg,
                    .type = type,
                    .id = itemId});
}

RewardLook getRewardIconPathAndName(RewardType type, int itemId, const std::optional<std::string>& caption) {
    switch (type) {
    case RewardType::Diamond:
        return {"images/Task3/diamond.png", std::string(ClientString::STRING_SCORE_TYPE_DIAMOND)};
    case RewardType::Wealth:
        return {"images/Task3/wealth.png", std::string(ClientString::STRING_SCORE_TYPE_WEALTH)};
    case RewardType::Item:
        return {itemPicture(itemId), itemName(itemId)};
    // Award tickets and activity points land here too. The caller's caption counts in this branch
    // only.
    default:
        return {std::string(kDefaultItemPicture),
                caption.value_or(std::string(ClientString::STRING_SCORE_TYPE_REWARD))};
    }
}

} // namespace veruvu
