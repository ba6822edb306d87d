#pragma once

#include "base/Service.h"
#include "engine/scene/Layer.h"
#include "host/ConfigEnums.h"
#include "host/Phone.h"
#include "host/Records.h"

#include <functional>
#include <map>

namespace veruvu {

class MatchRoomDaemon;

/// The recharge dialog's first page.
enum class RechargePage { Wealth, Diamond };
/// The shop page's tabs, in the order they stand.
enum class ShopTab { Wealth, Diamond, Items, Vb };

/// How services and screens open screens that they do not include. The feature that owns a screen fills its
/// slot, or registers it under the name that data files use, in the feature's registration function. An
/// empty slot or an unknown name opens nothing.
class ScreenOpeners {
public:
    template <class... Args>
    using Maker = std::function<NodePtr(Args...)>;

    Maker<bool /*switchAccount*/> loginScene;
    Maker<> hallScene;
    Maker<> gameBoxHallScene;
    /// The private tables of one game, opened from its room list.
    Maker<int /*gameId*/> gameBoxMiniHallLayer;
    /// The account-and-password dialog.
    Maker<> loginLayer;
    /// The exit confirmation.
    Maker<> closeLayer;
    Maker<RechargePage> rechargeLayer;
    /// The shop page on that tab, or on its wealth tab when it has not that one.
    Maker<ShopTab> rechargeScene;
    /// The first-recharge offer.
    Maker<> firstRechargeLayer;
    Maker<Amount /*roomMinimum*/> quickRechargeLayer;
    Maker<Amount /*balance*/> bankLayer;
    Maker<> bankLoginLayer;
    Maker<> auctionHouseLayer;
    /// The lottery wheel of that kind (1 is the collection wheel).
    Maker<int /*lotteryType*/> lotteryLayer;
    Maker<int /*gameId*/> downloadProgressLayer;
    Maker<> guestGuideLayer;
    /// A web view of that size, to embed in a screen.
    Maker<std::string /*url*/, Size> webView;
    /// The user centre, on its profile page or on its package page.
    Maker<bool /*packagePage*/> userInfoLayer;
    Maker<> inviteCodeLayer;
    Maker<> bindMobileLayer;
    /// The in-app web view on one of the centre's pages or any address.
    Maker<std::string /*url*/, std::string /*title*/> webViewLayer;
    /// The item's details, where it can be bought.
    Maker<int /*itemId*/> propDetailsLayer;
    /// The prize exchange on its award page.
    Maker<> exchangeAwardLayer;
    /// The prize exchange on its record of exchanges.
    Maker<> exchangeRecordLayer;
    /// The prize exchange on the player's won prizes, where they are claimed.
    Maker<> exchangePrizeLayer;
    Maker<int /*prizeId*/, int /*prizeTemplateId*/> prizeDetailLayer;
    /// The delivery address of a won prize.
    Maker<int /*prizeId*/> addresseeInfoLayer;
    /// The horn broadcast.
    Maker<> plazaMessageLayer;
    /// The share chooser, with what to share with a chat friend and on the moments, and who hears the result.
    Maker<ShareInfo /*friend*/, ShareInfo /*moments*/, PluginCallback> shareSelectLayer;
    /// The plug-in bars of a hall.
    Maker<ConfigHallSceneType> pluginTopLayer;
    Maker<ConfigHallSceneType> pluginBottomLayer;
    std::function<void(std::string_view text, double seconds)> toast;
    /// The match list of a match category of the game tree.
    Maker<const GameTreeNode&> matchScene;
    /// A match room's detail dialog, its start countdown dialog and its floating countdown.
    Maker<std::shared_ptr<MatchRoomDaemon>> matchInfoLayer;
    Maker<std::shared_ptr<MatchRoomDaemon>> matchPrepareLayer;
    Maker<std::shared_ptr<MatchRoomDaemon>> matchTimerLayer;

    /// For screens that data files name, such as the daily pop-ups. A later registration replaces one.
    void registerLayer(std::string_view name, Maker<> maker) {
        _byName.insert_or_assign(std::string(name), maker);
    }
    /// Null for a name that nobody registered.
    NodePtr makeLayer(std::string_view name) const;

private:
    std::map<std::string, Maker<>, std::less<>> _byName;
};

inline Service<ScreenOpeners> theScreenOpeners;

inline constexpr int kCloseLayerZOrder = 10000;
inline constexpr double kToastSeconds = 3;

/// Each replaces the running scene, without a transition, or adds a layer to it. False when nothing opened.
bool switchToLoginScene(bool switchAccount);
bool switchToHallScene(ConfigHallSceneType kind);
bool addToRunningScene(NodePtr layer, std::optional<int> zOrder = {});
bool openLayerByName(std::string_view name);
void showToast(std::string_view text, double seconds = kToastSeconds);

} // namespace veruvu
