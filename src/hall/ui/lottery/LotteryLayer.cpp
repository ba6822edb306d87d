/*
 * Builds the wheel's dialog, connects it to the hall's events and takes it down again. onCreate
 * picks the configuration and the layout by `_type`, sorts the items and fills the slots. onEnter
 * registers the handlers before the opening requests go out, and those wait for the entry
 * animation; from then on answers reach the layer through the event bus. Widgets that only one of
 * the two layouts has stay null on the other wheel, so shared code has to test them.
 */
#include "hall/ui/lottery/LotteryLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr std::string_view kPopupName = "lottery";
/// The winners' crawl shows the latest thirty.
constexpr int kWinnersPage = 1;
constexpr int kWinnersPageSize = 30;

} // namespace

LotteryLayer::LotteryLayer(LotteryType type, Color backdrop) : DialogBase(backdrop), _type(type) {}

void LotteryLayer::onCreate() {
    const bool ordinary = _type == LotteryType::Ordinary;
    _config = ordinary ? theConfigMgr->getLotteryJson() : theConfigMgr->getCollectionLotteryJson();
    _config.LotteryItems = sortedLotteryItems(std::move(_config.LotteryItems), _type);
    // An id of 0 leaves `_lotteryId` empty, and onLotteryBtnClick then starts no draw. The hall
    // data gets the same value, which handleLotteryCount and sendOpeningRequests read back.
    if (_config.LotteryId != 0)
        _lotteryId = _config.LotteryId;
    (ordinary ? theHallDataMgr->lotteryId : theHallDataMgr->collectionLotteryId) = _lotteryId;
    // The widgets must be found before the slots and the wallet are filled in. iniWealth writes to
    // pictures that loadUI looks up for the collection wheel alone.
    loadUI();
    iniLotteryItems();
    if (!ordinary)
        iniWealth();
}

void LotteryLayer::loadUI() {
    const bool ordinary = _type == LotteryType::Ordinary;
    auto& ui = loadLayout(ordinary ? kLayout : kCollectionLayout);
    _panel = &ui.find("lottery_bg_img");
    _rulePanel = &ui.find("rule_panel");
    _rulePanel->setVisible(false);
    _ruleScroll = &ui.find<ScrollView>("rule_scrollView");
    _ruleScroll->setScrollBarEnabled(false);
    _ruleText = &ui.find<Label>("rule_text");
    ui.find<Button>("rule_close_btn").onTap([this] { _rulePanel->setVisible(false); });
    _winList = &ui.find<ListView>("win_list");
    _winList->setScrollBarEnabled(false);
    _winList->setTouchEnabled(false);
    auto& winExample = ui.find("win_example");
    // iniWinList needs this height to work out the length of the rows before any of them stands in
    // the list.
    _winRowHeight = winExample.size().height;
    _winList->setItemModel(winExample);
    _lotteryBtn = &ui.find<Button>("lottery_btn");
    _lotteryBtn->onTap([this] { onLotteryBtnClick(); });
    _wheel = &ui.find("lottery_items");
    _ruleBtn = &ui.find<Button>("rule_btn");
    _ruleBtn->onTap([this] { onActivityRuleBtnClick(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    _totalNum = &ui.find<Label>("lottery_total_num");
    _outerAni = &ui.find<Layout>("lottery_outer_ani");
    _innerAni = &ui.find<Layout>("lottery_inner_ani");
    _waitingAni = &ui.find<Layout>("waiting_ani");
    _luckyBag = &ui.find<ImageView>("luckybag_img");
    _costImg = &ui.find<ImageView>("cost_img");
    if (ordinary) {
        _approachPanel = &ui.find("approach_panel");
        _approachPanel->setVisible(false);
        _approachScroll = &ui.find<ScrollView>("approach_scrollView");
        _approachScroll->setScrollBarEnabled(false);
        auto& example = ui.find("example_item");
        // The shared hold is taken before the row leaves its parent, so that iniApproachLayer can
        // still clone it for each entry.
        _approachTemplate = example.shared<Node>();
        example.removeFromParent();
        ui.find<Button>("approach_close_btn").onTap([this] { _approachPanel->setVisible(false); });
        _approachBtn = &ui.find<Button>("approach_btn");
        _approachBtn->onTap([this] { onApproachBtnClick(); });
        _totalNum->setText("0");
        if (!_config.CostImg.empty()) {
            _luckyBag->loadTexture(_config.CostImg);
            _costImg->loadTexture(_config.CostImg);
        }
    } else {
        _wanImg = &ui.find("wan_img");
        _yiImg = &ui.find("yi_img");
        _wanImg->setVisible(false);
        _yiImg->setVisible(false);
        _costNum = &ui.find<AtlasLabel>("cost_num");
        _rechargeBtn = &ui.find<Button>("recharge_btn");
        _rechargeBtn->onTap([this] { onRechargeBtnClick(); });
    }
}

void LotteryLayer::iniLotteryItems() {
    const auto& items = _config.LotteryItems;
    // Slots count from 1 in the layout and items from 0: `item_1` and `item_text_1` show items[0].
    for (int slot = 1; slot <= static_cast<int>(items.size()); ++slot) {
        auto* picture = dynamic_cast<ImageView*>(_wheel->childByName(fmt::format("item_{}", slot)));
        auto* name = dynamic_cast<Label*>(_wheel->childByName(fmt::format("item_text_{}", slot)));
        if (!picture || !name)
            break; // the layout holds fewer slots than the configuration
        picture->loadTexture(items[slot - 1].ImagePath);
        name->setText(items[slot - 1].ItemName);
    }
}

void LotteryLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    if (_type == LotteryType::Ordinary) {
        bus.registerUiHandler(EVENT_RECEIVE_REWARD_BTN_CLICK, *this, [this] { showPrizeTipLayer(); });
        bus.registerUiHandler(EVENT_USER_LOGIN_INFO, *this,
                              [this](const ApiAnswer<LoginUserInfo>& answer) { handleLotteryCount(answer); });
        // Binding the mobile, one of the ways to more draws, earns one while the wheel stays open.
        bus.registerUiHandler(EVENT_BINDED_MOBILE, *this, [] { theVqApiRequest->requestUserLoginInfo(); });
    } else {
        bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] { iniWealth(); });
        bus.registerUiHandler(
            EVENT_LOTTERY_FEE_TYPE, *this,
            [this](const ApiAnswer<LotteryFeeAnswer>& answer) { handleLotteryFeeType(answer); });
    }
    bus.registerUiHandler(
        EVENT_LOTTERY_DRAW_RESULT, *this,
        [this](const ApiAnswer<LotteryDrawResults>& answer) { handleLotteryDrawResults(answer); });
    bus.registerUiHandler(EVENT_LOTTERY_BTN_CLICK, *this, [this](const ApiAnswer<LotteryDrawAnswer>& answer) {
        handleLotteryMessage(answer);
    });
    showEnterAnimation(*_panel, [this] {
        // The buttons stay off while the opening requests are out; the winners' answer, handled by
        // handleLotteryDrawResults, turns them on.
        enableLotteryBtns(false);
        sendOpeningRequests();
    });
}

void LotteryLayer::onEnterTransitionFinish() {
    _outerAni->play(true);
    // The inner animation belongs to the spin: hidden here, shown by startSpin. The waiting one
    // stays until handleLotteryDrawResults hides it.
    _innerAni->setVisible(false);
    _waitingAni->play(true);
}

void LotteryLayer::sendOpeningRequests() {
    const bool ordinary = _type == LotteryType::Ordinary;
    if (ordinary)
        theVqApiRequest->requestUserLoginInfo();
    else
        theVqApiRequest->requestLotteryFeeType();
    const auto& lotteryId = ordinary ? theHallDataMgr->lotteryId : theHallDataMgr->collectionLotteryId;
    theVqApiRequest->requestLotteryDrawResults(true, lotteryId, kWinnersPage, kWinnersPageSize);
}

void LotteryLayer::enableLotteryBtns(bool on) {
    // `_approachBtn` is null on the collection wheel and `_rechargeBtn` on the ordinary one.
    for (auto* button : {_lotteryBtn, _ruleBtn, _approachBtn, _rechargeBtn})
        if (button)
            button->setEnabled(on);
}

// Repeats part of onClose for a layer that leaves the screen in another way, and silences the
// music of a spin still under way.
void LotteryLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    stopWinList();
    theAudioMgr->stopMusic(Sound::LOTTERY);
}

void LotteryLayer::onClose() {
    // Only the first call runs the close; a second tap during the animation returns here.
    if (std::exchange(_closing, true))
        return;
    // With the handlers gone, no event of the bus reaches the layer while the closing animation
    // runs. The fill must stop before the list is emptied, or onWinListUpdate would put rows back.
    theHallEventMgr->removeUiHandler(*this);
    stopWinList();
    _winList->removeAllChildren();
    runCloseAnimationAndRemove(*_panel, [] { theHallEventMgr->removePopUpHandler(kPopupName); });
}

} // namespace veruvu
