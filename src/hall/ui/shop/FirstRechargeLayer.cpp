/*
 * Offers the first-recharge pack and carries a payment from the tap to the rewards. onCreate
 * copies the offer from the configuration, loads the payment plug-ins and builds the pay buttons
 * from one template button. pay raises the waiting layer and hands the pack to a plug-in; the
 * outcome returns as an event to onPayResult, which lowers the waiting layer again. After a
 * success the closing steps run on the running scene, so they do not depend on this dialog staying
 * open.
 */
#include "hall/ui/shop/FirstRechargeLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/shop/PayResult.h"
#include "hall/ui/shop/RechargePayLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

constexpr double kRewardDelaySeconds = 0.5;
constexpr std::string_view kDefaultPicture = "images/Package3/default.png";

// Carries over what the plug-in chooser needs to pay; the other fields of the pack keep their
// defaults.
RechargePack packOf(const FirstRechargeOffer& offer) {
    RechargePack pack;
    pack.id = offer.id;
    pack.name = offer.name;
    pack.price = offer.price;
    return pack;
}

/// What a first recharge leaves behind, whether or not the offer is still on screen: the popup, the
/// device's note that the offer is used, and the word to the hall's button.
void finishFirstRecharge(const RewardList& rewards) {
    addToRunningScene(make<ReceiveRewardsLayer>(rewards));
    // Written before the event goes out, so that a listener that reads the preference already
    // finds the offer used.
    thePreferences->setBool(FirstRechargeLayer::kUsedPreference, true);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_REFRESH_FIRST_RECHARGE);
}

} // namespace

RewardList FirstRechargeLayer::rewardsOf(const FirstRechargeOffer& offer) {
    RewardList rewards;
    for (const auto& reward : offer.reward) {
        switch (static_cast<RewardType>(reward.itemType)) {
        case RewardType::Diamond:
            rewardConfig(rewards, reward.itemCount, "images/Task3/diamond.png",
                         std::string(ClientString::STRING_SCORE_TYPE_DIAMOND));
            break;
        case RewardType::Wealth:
            rewardConfig(rewards, reward.itemCount, "images/Task3/wealth.png",
                         std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
            break;
        case RewardType::Item: {
            // The id is padded to three digits: 7 looks for "007.png", while 1234 keeps all four.
            auto picture = fmt::format("images/addin/package/{:03d}.png", reward.itemId);
            const auto* item = theObjectMgr->FindItemPrototype(reward.itemId);
            rewardConfig(rewards, reward.itemCount,
                         theResources->exists(picture) ? picture : std::string(kDefaultPicture),
                         item ? item->name : std::string(ClientString::STRING_SCORE_TYPE_REWARD));
            break;
        }
        default:
            rewardConfig(rewards, reward.itemCount,
                         reward.iconPath.empty() ? std::string(kDefaultPicture) : reward.iconPath,
                         reward.itemName.empty() ? std::string(ClientString::STRING_SCORE_TYPE_REWARD)
                                                 : reward.itemName);
            break;
        }
    }
    return rewards;
}

void FirstRechargeLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    _offer = theConfigMgr->getFirstRechargeJson();
    auto& picture = ui.find<ImageView>("reward_img");
    // If the offer's picture is not among the resources, the one from the layout stays.
    if (theResources->exists(_offer.rewardImage))
        picture.loadTexture(_offer.rewardImage);
    _buttons = &ui.find<ListView>("pay_btn_list");
    // The shared pointer is taken before the removal, as the list may hold the only other one and
    // the button would be gone before it could be cloned.
    _template = _buttons->item(0).shared();
    _template->removeFromParent();
    // Loaded before addButtons, which reads the list of plug-ins.
    thePayEventMgr->loadIAPPlugins();
    // The offer gives the button position as a share of the picture's size: with the picture at x
    // 100 and 400 wide, payBtnX 0.5 means world x 300. That point is then converted to the panel's
    // coordinates.
    const auto box = picture.worldBox();
    _buttons->setPosition(
        _panel->convertToNode({box.x + _offer.payBtnX * box.width, box.y + _offer.payBtnY * box.height}));
    addButtons();
    const int count = _buttons->itemCount();
    // One or two buttons shrink the list to their own width: two of 200 with a margin of 20 make
    // 420. Other counts keep the width from the layout.
    if (count == 1 || count == 2)
        _buttons->setSize({_template->size().width * count + _buttons->itemsMargin() * (count - 1),
                           _buttons->size().height});
}

void FirstRechargeLayer::addButtons() {
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    // Any mode but 0 shows a single button for all plug-ins. They are read again on the tap, so
    // the choice between toast, payment and chooser follows what is on offer at that moment.
    if (_offer.payBtnMode != 0) {
        auto& button = _buttons->insertItem(_template->clone<Button>(), 0);
        button.onTap([this] {
            theAudioMgr->playClick();
            const auto& offered = thePayEventMgr->getIAPPlugins();
            if (offered.empty())
                return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
            if (offered.size() == 1)
                return pay(offered.front());
            addToRunningScene(make<RechargePayLayer>(packOf(_offer)));
        });
        return;
    }
    if (theShell->is(Platform::Windows))
        return;
    if (plugins.size() == 1)
        return pay(plugins.front());
    // One button for each plug-in, in list order. The tap keeps a plain pointer, so the plug-in
    // must live as long as its button.
    for (PayPlugin* plugin : plugins) {
        auto& button = _buttons->insertItem(_template->clone<Button>(), _buttons->itemCount());
        const auto name = plugin->getPluginName();
        button.setName(fmt::format("pay_{}_btn", name));
        const auto picture = fmt::format("plugins/{}/pay_btn_img.png", name);
        if (theResources->exists(picture)) {
            button.loadTextureNormal(picture);
            // The plug-in's own picture replaces the caption; without a picture the template's
            // look and title stay.
            button.setTitle("");
        }
        button.onTap([this, plugin] {
            theAudioMgr->playClick();
            pay(plugin);
        });
    }
}

void FirstRechargeLayer::pay(PayPlugin* plugin) {
    // Raised before the payment starts, so that a quick result finds it up and can lower it.
    theWaitingLayer->show(true);
    thePayEventMgr->payInPlugin(PayPack{_offer.id, _offer.name, _offer.price}, plugin);
}

void FirstRechargeLayer::onEnter() {
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, *this,
        [this](int code, const std::optional<std::string>& message) { onPayResult(code, message); });
    showEnterAnimation(*_panel);
}

void FirstRechargeLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    // The template has no parent after onCreate and is held only here, so it is released with the
    // dialog; no button can be cloned after this.
    _template.reset();
}

void FirstRechargeLayer::onPayResult(int code, const std::optional<std::string>& message) {
    // Lowered for every code, before any branch returns, or the player would be left waiting.
    theWaitingLayer->show(false);
    if (code == HallConstants::kPaySuccess) {
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_SUCCESS, kLabel);
        // The running scene keeps the step going when the player closes the offer within the delay.
        std::weak_ptr<Node> self = shared();
        theDirector->runningScene().runAction(
            act::after(kRewardDelaySeconds, [rewards = rewardsOf(_offer), self] {
                finishFirstRecharge(rewards);
                if (auto offer = self.lock())
                    offer->removeFromParent();
            }));
        return;
    }
    // An unfinished payment is a question to the player, neither logged as a failure nor shown as
    // a toast.
    if (code == HallConstants::kPayNowPaying)
        return askWhetherToWaitForPayment();
    if (code == HallConstants::kPayFail)
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE_FAILED, kLabel);
    // Not every code has a text; without one the dialog stays open and silent.
    if (const auto text = firstRechargeFailureText(code, message))
        ToastLayer::show(*text);
}

void FirstRechargeLayer::onTouchEnded(const Touch& touch) {
    // Touches that end on the panel are left alone; only those outside close the offer.
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void FirstRechargeLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
