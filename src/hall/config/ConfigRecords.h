#pragma once

#include "base/Json.h"
#include "host/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace veruvu {

/// Who sees an entry of a data file: "all", a list of texts of which one must occur in the app channel
/// (an empty text occurs in every channel), or nothing said. A lone text other than "all" is no list: it
/// admits no channel.
struct ChannelRule {
    enum class Kind { Unsaid, All, Listed, Unlisted };
    Kind kind = Kind::Unsaid;
    std::vector<std::string> names;

    /// Packs on sale: an unsaid rule admits every channel, an empty list none.
    bool admitsPack(std::string_view channel) const;
    /// Pages and ads: an unsaid rule admits none, nor does an empty list.
    bool admitsPage(std::string_view channel) const;

private:
    bool listsPartOf(std::string_view channel) const;
};
bool readJson(const Json& json, ChannelRule& target);

struct SignInSlot {
    std::string day, reward, image;
    VERUVU_FIELDS(day, reward, image)
};

/// The sign-in scheme and the five slots that the sign-in dialog shows.
struct SignInConfig {
    std::string SignInClassId;
    std::vector<SignInSlot> SignInDisplayInfo;
    VERUVU_FIELDS(SignInClassId, SignInDisplayInfo)
};

/// The payment plug-ins that the payment flow leaves out.
struct BlackPayChannelConfig {
    std::vector<std::string> BlackPayChannel;
    VERUVU_FIELDS(BlackPayChannel)
};

/// One of the daily pop-ups: "signIn", "activity", "task", "lottery", "guide" or a further layer in `src`.
struct PopupEntry {
    std::string event;
    std::string src;
    int sortId = 0;
    VERUVU_FIELDS(event, src, sortId)
};

/// A pack on sale, for money or, when `vb` is given, for the second currency.
struct RechargePack {
    int id = 0;
    std::string name;
    std::string image;
    /// In money units.
    double price = 0;
    std::optional<Amount> vb;
    /// The bonus label; empty or "0" shows none.
    std::string extraCount2;
    bool hot = false;
    ChannelRule channels;
    /// First-purchase packs: the wealth the pack brings.
    std::optional<Amount> wealth;
    VERUVU_FIELDS(id, name, image, price, vb, extraCount2, hot, channels, wealth)

    bool hasBonus() const { return !extraCount2.empty() && extraCount2 != "0"; }
};

/// One line of what the first-recharge offer gives; `itemType` is a reward type.
struct FirstRechargeReward {
    int itemType = 0;
    int itemId = 0;
    Amount itemCount = 0;
    std::string iconPath;
    std::string itemName;
    VERUVU_FIELDS(itemType, itemId, itemCount, iconPath, itemName)
};

struct FirstRechargeOffer {
    int id = 0;
    std::string name;
    double price = 0;
    std::string rewardImage;
    /// 0: one button per payment plug-in; other values: a single button.
    int payBtnMode = 0;
    /// Where the buttons stand, as fractions of the picture's width and height.
    double payBtnX = 0;
    double payBtnY = 0;
    std::vector<FirstRechargeReward> reward;
    VERUVU_FIELDS(id, name, price, rewardImage, payBtnMode, payBtnX, payBtnY, reward)
};

/// One slot of a lottery wheel. `ItemType` 0 wins nothing, 2 a physical prize, others a credited reward.
struct LotteryItem {
    int ItemId = 0;
    std::optional<int> SortId;
    int LotteryItemId = 0;
    std::string ItemName;
    std::string ImagePath;
    Amount ItemCount = 0;
    int ItemType = 0;
    VERUVU_FIELDS(ItemId, SortId, LotteryItemId, ItemName, ImagePath, ItemCount, ItemType)
};

struct LotteryConfig {
    int LotteryId = 0;
    std::vector<LotteryItem> LotteryItems;
    /// Draws per day on the ordinary wheel.
    int MaxCount = 0;
    /// The `LotteryItemId` of the slot that a draw without a win stops on.
    std::optional<int> NotHitItem;
    std::string CostImg;
    VERUVU_FIELDS(LotteryId, LotteryItems, MaxCount, NotHitItem, CostImg)
};

/// One way to earn lottery draws; `approachId` names the approach that its button runs.
struct ApproachEntry {
    int approachId = 0;
    std::string way;
    std::string detail;
    bool showBtn = false;
    int sortId = 0;
    VERUVU_FIELDS(approachId, way, detail, showBtn, sortId)
};

struct AwardImageEntry {
    int id = 0;
    std::string imagePath;
    bool hot = false;
    VERUVU_FIELDS(id, imagePath, hot)
};

struct PrizeImageEntry {
    int prizeId = 0;
    std::string img;
    VERUVU_FIELDS(prizeId, img)
};

/// A tab of the activity centre; `activityType` picks its page, `activityId` when absent.
struct ActivityEntry {
    int sortId = 0;
    ChannelRule channels;
    std::string showTimeRange;
    int activityId = 0;
    std::optional<int> activityType;
    std::string itemName;
    // Read by the progress-quest page alone.
    std::optional<int> urlId;
    std::optional<int> gameId;
    std::optional<std::string> activityTimeText;
    std::string gameRoomText;
    std::string condition;
    std::string help;
    VERUVU_FIELDS(sortId, channels, showTimeRange, activityId, activityType, itemName, urlId, gameId,
                  activityTimeText, gameRoomText, condition, help)

    int pageType() const { return activityType.value_or(activityId); }
};

/// A page of the hall's ad pager: a tap runs `urlEvent`, or else opens the hall layer `event`.
struct AdEntry {
    int sortId = 0;
    ChannelRule channels;
    std::string showTimeRange;
    std::string imgName;
    std::string urlEvent;
    std::string event;
    VERUVU_FIELDS(sortId, channels, showTimeRange, imgName, urlEvent, event)
};

struct TaskCategoryEntry {
    int CategoryId = 0;
    /// Names the tab pictures.
    std::string taskType;
    int sortId = 0;
    VERUVU_FIELDS(CategoryId, taskType, sortId)
};

/// The new-player gift of the task screen.
struct TaskGiftEntry {
    int taskId = 0;
    std::string taskImg;
    VERUVU_FIELDS(taskId, taskImg)
};

/// The web-activity button; `channel` is one channel text or "all".
struct ExtraActivityEntry {
    /// One channel text, which may be "all"; an entry without one is for no channel.
    std::optional<std::string> channel;
    std::string imgPath;
    std::string url;
    VERUVU_FIELDS(channel, imgPath, url)
};

enum PluginScene : int { PLUGIN_SCENE_HALL = 0, PLUGIN_SCENE_GAME_BOX_HALL = 1, PLUGIN_SCENE_BOTH = 2 };

/// A hall plug-in button and its place in its bar.
struct PluginEntry {
    std::string pluginName;
    int pluginPositionId = 0;
    PluginScene pluginScene = PLUGIN_SCENE_BOTH;
    VERUVU_FIELDS(pluginName, pluginPositionId, pluginScene)
};

struct GeographyDistrict {
    std::string Name;
    VERUVU_FIELDS(Name)
};
struct GeographyCity {
    std::string Name;
    std::vector<GeographyDistrict> Districts;
    VERUVU_FIELDS(Name, Districts)
};
struct GeographyProvince {
    std::string Name;
    std::vector<GeographyCity> Cities;
    VERUVU_FIELDS(Name, Cities)
};
/// The address pickers read the provinces of the first country.
struct GeographyCountry {
    std::vector<GeographyProvince> Provinces;
    VERUVU_FIELDS(Provinces)
};

/// A desktop payment channel: the button's caption and the platform of the web order.
struct PaymentEntry {
    std::string name;
    VERUVU_FIELDS(name)
};

} // namespace veruvu
