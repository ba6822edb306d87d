/*
 * Reads the hall's data files on demand and hands out typed, ready-to-use lists. A getter goes
 * through one cache slot: the first call reads and decodes the file, then sorts, filters or
 * completes it, and later calls return the stored result by reference or value. A missing or
 * damaged file is logged and stored as an empty value, so callers see empty lists and the file is
 * not tried again. Some getters share a slot or depend on another getter having loaded first, and
 * the ads are also checked against the clock on each call.
 */
#include "hall/config/ConfigFiles.h"

#include "base/Log.h"
#include "base/TimeRange.h"
#include "hall/config/ClientString.h"

#include <algorithm>

namespace veruvu {

namespace {

// On this channel the Ex variants of the pack files are not read at all.
constexpr std::string_view kReleaseChannel = "release";
// Used when the share file names no picture or names one that cannot be found.
constexpr std::string_view kDefaultShareImage = "images/addin/game/logo/icon.png";
/// The bottom bar's buttons before the overflow button, less one, when the file does not say.
constexpr int kDefaultBottomCount = 7;

// The shapes of the files around their lists.
struct AwardFile {
    // Wrappers like this exist for decoding; the getter takes the list out and the wrapper is
    // dropped.
    std::vector<AwardImageEntry> awards;
    VERUVU_FIELDS(awards)
};
struct PopupFile {
    std::vector<PopupEntry> popups;
    VERUVU_FIELDS(popups)
};
struct RechargeFile {
    std::vector<RechargePack> recharges;
    // Travels with the list above, so both come from whichever file is chosen in the end.
    std::vector<RechargePack> firstrecharge;
    VERUVU_FIELDS(recharges, firstrecharge)
};
struct DiamondFile {
    std::vector<RechargePack> diamonds;
    VERUVU_FIELDS(diamonds)
};
struct ApproachFile {
    std::vector<ApproachEntry> approaches;
    VERUVU_FIELDS(approaches)
};
struct PrizeFile {
    std::vector<PrizeImageEntry> prizes;
    VERUVU_FIELDS(prizes)
};
struct ActivityFile {
    std::vector<ActivityEntry> activities;
    VERUVU_FIELDS(activities)
};
struct AdFile {
    std::vector<AdEntry> ads;
    VERUVU_FIELDS(ads)
};
struct TaskFile {
    std::vector<TaskCategoryEntry> taskCfg;
    // A list in the file, of which getTaskCfg keeps the first entry.
    std::vector<TaskGiftEntry> gift;
    VERUVU_FIELDS(taskCfg, gift)
};
struct ExtraActivityFile {
    std::vector<ExtraActivityEntry> extraActivity;
    VERUVU_FIELDS(extraActivity)
};
struct PluginFile {
    std::vector<PluginEntry> top;
    std::vector<PluginEntry> bottom;
    // Optional, so that a file without the number can be told from one that says 0.
    std::optional<int> bottomCount;
    VERUVU_FIELDS(top, bottom, bottomCount)
};
struct GeographyFile {
    std::vector<GeographyCountry> Countries;
    VERUVU_FIELDS(Countries)
};
struct PaymentFile {
    std::vector<PaymentEntry> payments;
    VERUVU_FIELDS(payments)
};
struct FaceFile {
    // Stays 0 when the file cannot be read, and getFaceJson then returns 0.
    int face = 0;
    VERUVU_FIELDS(face)
};

/// The typed content of a data file; an empty value when the file is missing, empty or damaged.
template <class T>
T readDataFile(const Resources& files, std::string_view path) {
    const auto text = files.read(path);
    // A file of blanks counts as empty and gives a warning; text that does not parse or does not
    // fit T gives an error below. The caller gets the same empty value either way.
    if (!text || trim(*text).empty()) {
        logWarning("the data file {} is missing or empty", path);
        return T{};
    }
    const auto json = parseJson(*text);
    auto value = json ? decodeJson<T>(*json) : std::nullopt;
    if (!value) {
        logError("the data file {} is damaged and is left out", path);
        return T{};
    }
    return std::move(*value);
}

// Ascending and stable: entries with equal keys keep their order from the file.
template <class T, class Key>
std::vector<T> sortedBy(std::vector<T> list, Key T::*key) {
    std::ranges::stable_sort(list, {}, key);
    return list;
}

// Keeps the entries for which the test is true, in their order, so it can follow a sort.
template <class T, class Keep>
std::vector<T> kept(std::vector<T> list, Keep keep) {
    std::erase_if(list, [&](const T& entry) { return !keep(entry); });
    return list;
}

// The slot itself records whether loading was done, so an empty list counts as loaded. The
// reference points into the slot and stays good as long as the slot is not reassigned or
// destroyed.
template <class T, class Read>
const T& cached(std::optional<T>& cache, Read read) {
    if (!cache)
        cache = read();
    return *cache;
}

// No range means no limit. A range that is given but cannot be understood hides the entry instead
// of showing it all the time.
bool holdsNow(std::string_view showTimeRange, UnixTime now) {
    if (showTimeRange.empty())
        return true;
    TimeRange range;
    range.Reset();
    range.Parse(showTimeRange);
    return range.IsValid() && range.IsInRange(now);
}

} // namespace

const BlackPayChannelConfig& ConfigFiles::getBlackPayChannelJson() {
    return cached(_blackPayChannel, [&] {
        return readDataFile<BlackPayChannelConfig>(_sources.files, "recharge/black_pay_channel.json");
    });
}

const SignInConfig& ConfigFiles::getSignInJson() {
    return cached(_signIn, [&] { return readDataFile<SignInConfig>(_sources.files, "signin/signin.json"); });
}

const ShareInfo& ConfigFiles::getShareInfo() {
    return cached(_shareInfo, [&] {
        auto info = readDataFile<ShareInfo>(_sources.files, "config/ShareInfo.json");
        auto image = info.imagePath.empty() ? "" : _sources.files.fullPath(info.imagePath);
        // From here on the field holds a resolved path, not the path written in the file.
        info.imagePath = image.empty() ? _sources.files.fullPath(kDefaultShareImage) : image;
        if (!info.text.empty()) {
            // The name is looked up once, while the share text is being built; a later change of
            // the game name does not reach the cached text.
            const auto gameName = _sources.ownGameName();
            info.text =
                fill(info.text,
                     {{"$GameName$", gameName.value_or(std::string(ClientString::STRING_CLIENT_NAME))}});
        }
        return info;
    });
}

const std::vector<AwardImageEntry>& ConfigFiles::getAwardJson() {
    return cached(_awards,
                  [&] { return readDataFile<AwardFile>(_sources.files, "award/award.json").awards; });
}

const std::vector<PopupEntry>& ConfigFiles::getPopupJson() {
    return cached(_popups, [&] {
        return sortedBy(readDataFile<PopupFile>(_sources.files, "config/popup.json").popups,
                        &PopupEntry::sortId);
    });
}

// Chooses between two files and filters the packs for the app's channel. The first-recharge packs
// are passed on unfiltered. The slot is filled by whichever caller comes first, so all callers of
// one slot have to pass the same two paths.
const ConfigFiles::PackLists& ConfigFiles::packsOfChannel(std::optional<PackLists>& cache,
                                                          std::string_view exFile,
                                                          std::string_view plainFile) {
    return cached(cache, [&] {
        const auto appChannel = channel();
        // On the release channel the empty value leads straight to the plain file. On other
        // channels the plain file is read when the Ex file is missing, damaged or has no packs,
        // and it then replaces the Ex file's first-recharge packs too.
        auto file = appChannel == kReleaseChannel ? RechargeFile{}
                                                  : readDataFile<RechargeFile>(_sources.files, exFile);
        if (file.recharges.empty())
            file = readDataFile<RechargeFile>(_sources.files, plainFile);
        return PackLists{
            .packs = kept(std::move(file.recharges),
                          [&](const RechargePack& pack) { return pack.channels.admitsPack(appChannel); }),
            .firstPacks = std::move(file.firstrecharge)};
    });
}

const std::vector<RechargePack>& ConfigFiles::getRechargeJson() {
    return packsOfChannel(_coinPacks, "recharge/rechargeEx.json", "recharge/recharge.json").packs;
}

// Shares its slot with getRechargeJson, so calling both reads the files once.
const std::vector<RechargePack>& ConfigFiles::coinFirstRecharges() {
    return packsOfChannel(_coinPacks, "recharge/rechargeEx.json", "recharge/recharge.json").firstPacks;
}

// Works like the coin packs, with a slot and files of its own.
const std::vector<RechargePack>& ConfigFiles::getVBJson() {
    return packsOfChannel(_vbPacks, "recharge/vbEx.json", "recharge/vb.json").packs;
}

const std::vector<RechargePack>& ConfigFiles::vbFirstRecharges() {
    return packsOfChannel(_vbPacks, "recharge/vbEx.json", "recharge/vb.json").firstPacks;
}

const std::vector<RechargePack>& ConfigFiles::getDiamondJson() {
    return cached(_diamondPacks, [&] {
        return readDataFile<DiamondFile>(_sources.files, "recharge/diamond.json").diamonds;
    });
}

const FirstRechargeOffer& ConfigFiles::getFirstRechargeJson() {
    return cached(_firstRecharge, [&] {
        return readDataFile<FirstRechargeOffer>(_sources.files, "recharge/first_recharge.json");
    });
}

const LotteryConfig& ConfigFiles::getLotteryJson() {
    return cached(_lottery,
                  [&] { return readDataFile<LotteryConfig>(_sources.files, "lottery/lottery.json"); });
}

const LotteryConfig& ConfigFiles::getCollectionLotteryJson() {
    return cached(_collectionLottery, [&] {
        return readDataFile<LotteryConfig>(_sources.files, "lottery/collection_lottery.json");
    });
}

const std::vector<ApproachEntry>& ConfigFiles::getApproachJson() {
    return cached(_approaches, [&] {
        return sortedBy(readDataFile<ApproachFile>(_sources.files, "lottery/approach.json").approaches,
                        &ApproachEntry::sortId);
    });
}

const std::vector<PrizeImageEntry>& ConfigFiles::getPrizeJson() {
    return cached(_prizes,
                  [&] { return readDataFile<PrizeFile>(_sources.files, "prize/prizes.json").prizes; });
}

// Sorting and the channel test happen once, at loading; admitsPage decides here, where the packs
// use admitsPack.
const std::vector<ActivityEntry>& ConfigFiles::getActivityJson() {
    return cached(_activities, [&] {
        auto file = readDataFile<ActivityFile>(_sources.files, "activities/uibehave_3/activities.json");
        const auto appChannel = channel();
        return kept(sortedBy(std::move(file.activities), &ActivityEntry::sortId),
                    [&](const ActivityEntry& entry) { return entry.channels.admitsPage(appChannel); });
    });
}

// Order and channel are settled at loading, but time goes on, so the ranges are tested on each
// call and an ad that has run out is gone at the next one.
const std::vector<AdEntry>& ConfigFiles::getAdsJson() {
    auto& ads = cached(_ads, [&] {
        auto file = readDataFile<AdFile>(_sources.files, "hallAds/ads.json");
        const auto appChannel = channel();
        return kept(sortedBy(std::move(file.ads), &AdEntry::sortId),
                    [&](const AdEntry& ad) { return ad.channels.admitsPage(appChannel); });
    });
    const auto now = _sources.clock.now();
    // Works on the cached list itself, to which the returned reference also points. Pointers and
    // iterators into the list may therefore not survive another call.
    std::erase_if(*_ads, [&](const AdEntry& ad) { return !holdsNow(ad.showTimeRange, now); });
    return ads;
}

const std::vector<TaskCategoryEntry>& ConfigFiles::getTaskCfg() {
    return cached(_taskCategories, [&] {
        auto file = readDataFile<TaskFile>(_sources.files, "task/taskCfg.json");
        // Filled as a side effect of loading the categories, since both stand in one file. Without
        // a gift in the file the member is left as it was.
        if (!file.gift.empty())
            _taskGift = file.gift.front();
        return sortedBy(std::move(file.taskCfg), &TaskCategoryEntry::sortId);
    });
}

const std::optional<TaskGiftEntry>& ConfigFiles::taskGift() {
    // Makes sure that the file has been read; without this call the gift would be missing until
    // someone asked for the categories.
    getTaskCfg();
    return _taskGift;
}

// The slot is an optional around an optional: the outer one says that the file was looked at, the
// inner one whether there is an entry. So "nothing to show" is remembered as well.
const std::optional<ExtraActivityEntry>& ConfigFiles::getExtraActivityJson() {
    return cached(_extraActivity, [&]() -> std::optional<ExtraActivityEntry> {
        const auto file = readDataFile<ExtraActivityFile>(
            _sources.files, "images/addin/hall/extra_activity/extra_activity.json");
        const auto appChannel = channel();
        // The first entry for "all" or for a channel name contained in the app's own is taken;
        // entries without a channel are passed over.
        const auto found = std::ranges::find_if(file.extraActivity, [&](const ExtraActivityEntry& entry) {
            return entry.channel && (*entry.channel == "all" || contains(appChannel, *entry.channel));
        });
        // An entry needs both picture and link. If the matching one lacks either, the result is
        // empty, and later entries are not tried.
        if (found == file.extraActivity.end() || found->imgPath.empty() || found->url.empty())
            return std::nullopt;
        return *found;
    });
}

// Both bars and the count come from one file, so the three getters below share this slot.
const ConfigFiles::PluginLists& ConfigFiles::pluginLists() {
    return cached(_plugins, [&] {
        auto file = readDataFile<PluginFile>(_sources.files, "plugin/pluginlist.json");
        // The number in the file is one less than the count handed out: 5 gives 6, and a file
        // without it gives 7 + 1 = 8.
        return PluginLists{.top = sortedBy(std::move(file.top), &PluginEntry::pluginPositionId),
                           .bottom = sortedBy(std::move(file.bottom), &PluginEntry::pluginPositionId),
                           .bottomCount = file.bottomCount.value_or(kDefaultBottomCount) + 1};
    });
}

const std::vector<PluginEntry>& ConfigFiles::getTopBtnsJson() {
    return pluginLists().top;
}

const std::vector<PluginEntry>& ConfigFiles::getBottomBtnsJson() {
    return pluginLists().bottom;
}

int ConfigFiles::getBottomBtnsCount() {
    return pluginLists().bottomCount;
}

// Names of the top bar come first, then those of the bottom bar, each in its sorted order. A name
// found in both is listed twice.
const std::vector<std::string>& ConfigFiles::getAllBtnNameJson() {
    return cached(_pluginNames, [&] {
        std::vector<std::string> names;
        for (const auto* bar : {&getTopBtnsJson(), &getBottomBtnsJson()})
            for (const auto& entry : *bar)
                names.push_back(entry.pluginName);
        return names;
    });
}

bool ConfigFiles::isPluginBtnDeploy(std::string_view pluginName) {
    // Both calls return the same cached vector, which is what makes comparing the found position
    // with its end valid.
    return std::ranges::find(getAllBtnNameJson(), pluginName) != getAllBtnNameJson().end();
}

const std::vector<GeographyCountry>& ConfigFiles::getGeographyJson() {
    return cached(_geography, [&] {
        return readDataFile<GeographyFile>(_sources.files, "config/Geography.json").Countries;
    });
}

const std::vector<PaymentEntry>& ConfigFiles::getPaymentJson() {
    return cached(_payments, [&] {
        return readDataFile<PaymentFile>(_sources.files, "recharge/payment.json").payments;
    });
}

// Returned by value, as it is a single number.
int ConfigFiles::getFaceJson() {
    return cached(_faceCount,
                  [&] { return readDataFile<FaceFile>(_sources.files, "config/face.json").face; });
}

} // namespace veruvu
