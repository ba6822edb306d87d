// A draw: its checks, the spin while it is asked for, the answer, the landing on the won slot and the prize.

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/RewardEntry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/lottery/LotteryLayer.h"
#include "host/Myself.h"
#include "host/Popups.h"

namespace veruvu {

namespace {

// The waiting spin and the landing both run on the wheel under this tag, so stopping it ends
// whichever of the two is under way.
constexpr int kSpinTag = 7105;
constexpr int kFullTurn = 360;
// The spin while the draw is asked for: a pause, then a turn every two seconds, a hundred at most.
constexpr double kSpinDelay = 3;
constexpr double kSpinTurnSeconds = 2;
constexpr int kSpinTurns = 100;
// The landing: three quick turns, then three equal steps under one ease-out.
constexpr int kQuickTurns = 3;
constexpr double kQuickTurnSeconds = 0.7;
constexpr int kEasedSteps = 3;
constexpr double kEasedStepSeconds = 1.4;
constexpr int kNothingWon = 0;
constexpr int kPhysicalPrize = 2;

/// The day of the daily count: the server's day of the sign-in record, or the device's.
std::string today() {
    const auto& signIn = theHallDataMgr->signInInfo;
    const UnixTime now = signIn && signIn->Today ? *signIn->Today : theClock->now();
    return formatLocalTime(now, "%Y%m%d");
}

// Returns a view, not a copy: the text behind `message` must outlive its use, as the answer does
// in handleLotteryMessage.
std::string_view messageOr(const std::string& message, std::string_view fallback) {
    return message.empty() ? fallback : std::string_view(message);
}

} // namespace

// A refused check or a wheel without an id ends here, before anything moves or is requested.
// startSpin switches the buttons off; stopOnFailure or onLanded switches them on again.
void LotteryLayer::onLotteryBtnClick() {
    if (!(_type == LotteryType::Ordinary ? mayDrawOrdinary() : mayDrawCollection()) || !_lotteryId)
        return;
    startSpin();
    theVqApiRequest->requestLottery(*_lotteryId);
}

// An unknown number of draws refuses without a message. The daily limit is tested before the draws
// left, so a player who has run into both hears of the limit.
bool LotteryLayer::mayDrawOrdinary() {
    if (!_drawsLeft)
        return false;
    theConfigMgr->loadUserConfigValue();
    const auto& user = theConfigMgr->user();
    // A count saved on another day is worth 0 here: with a MaxCount of 3 and 3 draws booked
    // yesterday, the limit lets the player through today.
    const int drawnToday = user.lotteryTime == today() ? user.lotteryCount : 0;
    if (drawnToday >= _config.MaxCount) {
        ToastLayer::show(ClientString::STRING_NO_LOTTERY_TORROW_AGAIN);
        return false;
    }
    if (*_drawsLeft < 1) {
        ToastLayer::show(ClientString::STRING_NO_LOTTERY_PALY_GAME_AGAIN);
        return false;
    }
    return true;
}

bool LotteryLayer::mayDrawCollection() {
    // Without a price a tap does nothing; handleLotteryFeeType brings it.
    if (!_price)
        return false;
    if (theMyself->GetWealth() < *_price) {
        theMessageBoxLayer->confirm(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE,
                                    whileAlive([this] { onRechargeBtnClick(); }));
        return false;
    }
    return true;
}

void LotteryLayer::startSpin() {
    enableLotteryBtns(false);
    _innerAni->setVisible(true);
    _innerAni->play();
    theAudioMgr->playMusic(Sound::LOTTERY, true);
    // After the pause the turns last 100 × 2 = 200 seconds, so without an answer the wheel stands
    // still after 203.
    _wheel->runAction(act::sequence({act::delay(kSpinDelay),
                                     act::repeat(act::rotateBy(kSpinTurnSeconds, kFullTurn), kSpinTurns)}),
                      kSpinTag);
}

void LotteryLayer::handleLotteryMessage(const ApiAnswer<LotteryDrawAnswer>& answer) {
    if (!answer.ok || !answer.data)
        return stopOnFailure(ClientString::STRING_FAILED_TO_GET_DATA);
    const auto& draw = *answer.data;
    if (!draw.IsSuccess)
        return stopOnFailure(messageOr(draw.Message, ClientString::STRING_FAILED_TO_GET_DATA));
    // An id that is absent or 0 stands for the configured NotHitItem: with ItemId 0 and NotHitItem
    // 8 the wheel lands on item 8.
    const int wonId = draw.ItemId.value_or(0) != 0 ? *draw.ItemId : _config.NotHitItem.value_or(0);
    // Booked before the slot is looked up, so that the draw counts towards the day even when its
    // item has no slot.
    if (_type == LotteryType::Ordinary)
        bookOrdinaryDraw(draw.Opportunities);
    const auto* item = hasLotteryItem(wonId);
    // The centre has charged and paid this draw already; another request would charge again. The prize
    // stands on no slot, so the wheel stops and says so.
    if (!item)
        return stopOnFailure(kPrizeOffWheel);
    getEaseAngle(*item);
}

void LotteryLayer::stopOnFailure(std::string_view text) {
    _innerAni->setVisible(false);
    _wheel->stopActionByTag(kSpinTag);
    enableLotteryBtns(true);
    ToastLayer::show(text);
    theAudioMgr->stopMusic(Sound::LOTTERY);
}

void LotteryLayer::bookOrdinaryDraw(std::optional<int> drawsLeft) {
    // An absent value is taken over too, and mayDrawOrdinary then refuses until handleLotteryCount
    // brings a number; the label keeps its last one.
    _drawsLeft = drawsLeft;
    if (drawsLeft)
        _totalNum->setNumber(*drawsLeft);
    auto& user = theConfigMgr->user();
    const auto day = today();
    // The first draw of a day stores the new day and restarts the count at 1; later draws only
    // raise the count.
    if (user.lotteryTime != day) {
        user.lotteryTime = day;
        theConfigMgr->writeStringUserConfig(CONFIG_STRING_LOTTERY_TIME);
        user.lotteryCount = 1;
    } else {
        ++user.lotteryCount;
    }
    theConfigMgr->writeIntUserConfig(CONFIG_UINT32_LOTTERY_COUNT);
}

// The pointer leads into `_config.LotteryItems` and holds only while that vector is unchanged;
// null means that no item has the id.
const LotteryItem* LotteryLayer::hasLotteryItem(int lotteryItemId) const {
    const auto& items = _config.LotteryItems;
    const auto found = std::ranges::find(items, lotteryItemId, &LotteryItem::LotteryItemId);
    return found == items.end() ? nullptr : &*found;
}

void LotteryLayer::getEaseAngle(const LotteryItem& item) {
    // Stopping first fixes the rotation that lotteryLanding starts from. The quick turns are whole
    // ones, so they do not alter where the eased steps end.
    _wheel->stopActionByTag(kSpinTag);
    const int slots = static_cast<int>(_config.LotteryItems.size());
    const auto landing = lotteryLanding(_wheel->rotation(), lotterySlotAngle(lotterySlotNumber(item), slots));
    // Kept beyond the landing, because showPrizeTipLayer needs the name and type when the reward
    // button's event comes.
    _won = Won{item.ItemName, item.ItemType};
    std::vector<Action> eased;
    eased.reserve(kEasedSteps);
    for (int step = 0; step < kEasedSteps; ++step)
        eased.push_back(act::rotateBy(kEasedStepSeconds, landing.step));
    // The whole landing takes 3 × 0.7 + 3 × 1.4 = 6.3 seconds. The last action holds its own copy
    // of `item`.
    _wheel->runAction(act::sequence({act::repeat(act::rotateBy(kQuickTurnSeconds, kFullTurn), kQuickTurns),
                                     act::eased(ease::exponentialOut, act::sequence(std::move(eased))),
                                     act::call([this, item] { onLanded(item); })}),
                      kSpinTag);
}

void LotteryLayer::onLanded(const LotteryItem& item) {
    theAudioMgr->stopMusic(Sound::LOTTERY);
    enableLotteryBtns(true);
    if (item.ItemType != kNothingWon)
        showRewardLayer(item);
}

void LotteryLayer::showRewardLayer(const LotteryItem& item) {
    RewardList rewards;
    rewardConfig(rewards, item.ItemCount, item.ImagePath, item.ItemName, _type == LotteryType::Collection);
    addChild(make<ReceiveRewardsLayer>(std::move(rewards)));
}

void LotteryLayer::showPrizeTipLayer() {
    if (!_won || _won->type != kPhysicalPrize)
        return;
    // The exchange opens only after the player confirms, and only if an opener for it is set by
    // then.
    theMessageBoxLayer->confirm(replaceAll(ClientString::STRING_LOTTERY_TO_PRIZE, "$prizeName$", _won->name),
                                whileAlive([this] {
                                    if (const auto& exchange = theScreenOpeners->exchangePrizeLayer)
                                        addChild(exchange());
                                }));
}

} // namespace veruvu
