#pragma once

#include "base/Clock.h"
#include "engine/storage/Resources.h"
#include "hall/config/ConfigRecords.h"
#include "host/Phone.h"

#include <functional>

namespace veruvu {

/// The data files that ship with the app: shop packs, sign-in, daily pop-ups, lottery, prizes, activities,
/// hall ads, tasks, plug-in buttons, addresses, payment channels, faces and the share text. Each getter
/// reads its file once, shapes it and keeps it for the run; a missing file gives an empty value, and so
/// does a damaged one, which is logged.
class ConfigFiles {
public:
    struct Sources {
        const Resources& files;
        const WallClock& clock;
        /// The app channel, as the phone bridge reports it.
        std::function<std::string()> appChannel;
        /// The name of the app's own game; nothing for a hall of many games or an unknown game.
        std::function<std::optional<std::string>()> ownGameName;
    };

    explicit ConfigFiles(Sources sources) : _sources(std::move(sources)) {}

    const BlackPayChannelConfig& getBlackPayChannelJson();
    const SignInConfig& getSignInJson();
    /// The image path is resolved, and "$GameName$" in the text filled.
    const ShareInfo& getShareInfo();
    const std::vector<AwardImageEntry>& getAwardJson();
    const std::vector<PopupEntry>& getPopupJson();
    /// Coin packs for this channel.
    const std::vector<RechargePack>& getRechargeJson();
    const std::vector<RechargePack>& getDiamondJson();
    /// Packs of the second currency for this channel.
    const std::vector<RechargePack>& getVBJson();
    /// The first-purchase packs that came with the coin packs, and with the second currency's packs.
    const std::vector<RechargePack>& coinFirstRecharges();
    const std::vector<RechargePack>& vbFirstRecharges();
    const FirstRechargeOffer& getFirstRechargeJson();
    const LotteryConfig& getLotteryJson();
    const LotteryConfig& getCollectionLotteryJson();
    const std::vector<ApproachEntry>& getApproachJson();
    const std::vector<PrizeImageEntry>& getPrizeJson();
    const std::vector<ActivityEntry>& getActivityJson();
    /// The same list, for the activity centre, which removes from it what it does not list, for the run.
    std::vector<ActivityEntry>& editableActivityJson() {
        getActivityJson();
        return *_activities;
    }
    /// The ads for this channel whose show time holds now. An ad outside its time is dropped for the run.
    const std::vector<AdEntry>& getAdsJson();
    const std::vector<TaskCategoryEntry>& getTaskCfg();
    const std::optional<TaskGiftEntry>& taskGift();
    /// The first entry for this channel, when it has a picture and a page.
    const std::optional<ExtraActivityEntry>& getExtraActivityJson();
    const std::vector<PluginEntry>& getTopBtnsJson();
    const std::vector<PluginEntry>& getBottomBtnsJson();
    /// How many bottom buttons show before the overflow button.
    int getBottomBtnsCount();
    const std::vector<std::string>& getAllBtnNameJson();
    bool isPluginBtnDeploy(std::string_view pluginName);
    const std::vector<GeographyCountry>& getGeographyJson();
    const std::vector<PaymentEntry>& getPaymentJson();
    /// The number of built-in faces.
    int getFaceJson();

protected:
    const Sources& sources() const { return _sources; }

private:
    struct PackLists {
        std::vector<RechargePack> packs;
        std::vector<RechargePack> firstPacks;
    };
    struct PluginLists {
        std::vector<PluginEntry> top, bottom;
        int bottomCount = 0;
    };

    const PackLists& packsOfChannel(std::optional<PackLists>& cache, std::string_view exFile,
                                    std::string_view plainFile);
    const PluginLists& pluginLists();
    std::string channel() const { return _sources.appChannel(); }

    Sources _sources;
    std::optional<BlackPayChannelConfig> _blackPayChannel;
    std::optional<SignInConfig> _signIn;
    std::optional<ShareInfo> _shareInfo;
    std::optional<std::vector<AwardImageEntry>> _awards;
    std::optional<std::vector<PopupEntry>> _popups;
    std::optional<PackLists> _coinPacks;
    std::optional<std::vector<RechargePack>> _diamondPacks;
    std::optional<PackLists> _vbPacks;
    std::optional<FirstRechargeOffer> _firstRecharge;
    std::optional<LotteryConfig> _lottery;
    std::optional<LotteryConfig> _collectionLottery;
    std::optional<std::vector<ApproachEntry>> _approaches;
    std::optional<std::vector<PrizeImageEntry>> _prizes;
    std::optional<std::vector<ActivityEntry>> _activities;
    std::optional<std::vector<AdEntry>> _ads;
    std::optional<std::vector<TaskCategoryEntry>> _taskCategories;
    std::optional<TaskGiftEntry> _taskGift;
    std::optional<std::optional<ExtraActivityEntry>> _extraActivity;
    std::optional<PluginLists> _plugins;
    std::optional<std::vector<std::string>> _pluginNames;
    std::optional<std::vector<GeographyCountry>> _geography;
    std::optional<std::vector<PaymentEntry>> _payments;
    std::optional<int> _faceCount;
};

} // namespace veruvu
