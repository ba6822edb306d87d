/*
 * Draws the sign-in strip from the configuration and the held record, and sends the sign-in.
 * Entering subscribes to the answers, asks for the record if none is held and draws at once. A tap
 * sends the request directly, or opens VerifyLayer first when the record demands a code. On
 * success keepSignIn writes the result into the held record before updateSignInInfo redraws,
 * because the strip is drawn from that record and not from the answer; the gifts are shown last.
 */
#include "hall/ui/task/SignInLayer.h"

#include "base/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/task/TaskRules.h"
#include "hall/ui/task/VerifyLayer.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

using namespace HallEventType;

// The name under which the popup's handler is removed once the closing animation has ended.
constexpr std::string_view kPopupName = "signIn";
constexpr std::string_view kScreenLabel = "signin_layer";
constexpr std::string_view kTodayBackground = "images/Signin3/item_bg1.png";
constexpr std::string_view kNextDayBackground = "images/Signin3/item_bg2.png";
constexpr int kFaded = 123;
constexpr int kOpaque = 255;
constexpr int kBackButtonZOrder = 100;

std::string dayText(UnixTime time) {
    return formatLocalTime(time, "%Y%m%d");
}

/// The picture and caption of one sign-in gift.
RewardLook giftLook(const SignInGift& gift, const std::string& dayName) {
    switch (static_cast<RewardType>(gift.Type.value_or(-1))) {
    case RewardType::Diamond:
        return {"images/Task3/diamond.png", std::string(ClientString::STRING_SCORE_TYPE_DIAMOND)};
    case RewardType::Wealth:
        return {"images/Task3/wealth.png", std::string(ClientString::STRING_SCORE_TYPE_WEALTH)};
    case RewardType::Item:
        return {itemPicture(gift.ItemId.value_or(0)), itemName(gift.ItemId.value_or(0))};
    default:
        // Picture and caption fall back separately: a gift with its own picture may still get the
        // general caption when the day has no name.
        return {gift.iconPath.empty() ? "images/Package3/default.png" : gift.iconPath,
                dayName.empty() ? std::string(ClientString::STRING_SCORE_TYPE_REWARD) : dayName};
    }
}

} // namespace

std::array<SignInSlotLook, 5> signInSlotLooks(int run, bool signedToday) {
    std::array<SignInSlotLook, 5> looks{};
    // A run below zero marks no slot, and one longer than the strip marks no more than the strip
    // has.
    const int signedSlots = std::clamp(run, 0, SignInLayer::kSlots);
    for (int slot = 0; slot < signedSlots; ++slot)
        looks[slot] = {SignInSlotLook::Background::Today, true, true, false};
    // The first open slot is today's, or tomorrow's once today is signed. A run of 2 fades and
    // marks two slots and gives the third its background; the rest keep the layout's. A full strip
    // has no open slot, hence the check.
    if (signedSlots < SignInLayer::kSlots)
        looks[signedSlots].background =
            signedToday ? SignInSlotLook::Background::NextDay : SignInSlotLook::Background::Today;
    // Past the end of the strip the last slot serves each further day. With a run of 7 and today
    // unsigned, the slots before it are faded and marked while the last one is clear again.
    if (run >= SignInLayer::kSlots)
        looks.back() = {SignInSlotLook::Background::Today, signedToday, signedToday, true};
    return looks;
}

std::optional<std::string> rewardDayLabel(const std::vector<SignInReward>& rewards, int slot) {
    // Slots count from 1, and the last one counted gets no label: five rewards name slots 1 to 4.
    // For nullopt the caller leaves the text as it is.
    const int labelled = std::min(static_cast<int>(rewards.size()), SignInLayer::kSlots);
    if (slot < 1 || slot >= labelled || rewards[slot - 1].Name.empty())
        return std::nullopt;
    return rewards[slot - 1].Name;
}

void SignInLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("signin_bg_img");
    auto& back = _panel->find<Button>("back_btn");
    // Keeps the button above the panel's children of lower order.
    back.setZOrder(kBackButtonZOrder);
    back.onTap([this] { onClose(); });
    _signInButton = &ui.find<Button>("signin_btn");
    _signInButton->onTap([this] { onSignInBtnClick(); });
    auto& strip = ui.find("signin_panel");
    for (int index = 0; index < kSlots; ++index) {
        auto& node = strip.find(fmt::format("item_{}", index + 1));
        // The nodes are looked up once and kept as plain pointers into the layout, which the later
        // redraws use.
        auto& slot = _slots[index];
        slot.item = &node.find<ImageView>("item");
        slot.wealth = &slot.item->find<ImageView>("wealth");
        slot.wealthNum = &slot.item->find<Label>("wealth_num");
        slot.dayNum = &slot.item->find<Label>("day_num");
        slot.signedText = &node.find("signed_text");
        slot.signedText->setVisible(false);
        slot.item->setOpacity(kOpaque);
    }
}

void SignInLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    // Both handlers are in place before a request goes out, so its answer finds them.
    bus.registerUiHandler(EVENT_SIGNIN, *this,
                          [this](const ApiAnswer<SignInResult>& answer) { handleSignInResult(answer); });
    bus.registerUiHandler(EVENT_SIGNININFO, *this,
                          [this](const ApiAnswer<SignInInfo>& answer) { handleSignInInfo(answer); });
    showEnterAnimation(*_panel);
    if (!theHallDataMgr->signInInfo) {
        showBusy(true);
        theVqApiRequest->requestSignInInfo();
    }
    // Runs even while the record is on its way: the configured texts show meanwhile, and _classId
    // is set for a sign-in.
    updateSignInInfo();
}

void SignInLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void SignInLayer::onTouchEnded(const Touch& touch) {
    // A touch that ends outside the panel closes the dialog.
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void SignInLayer::onClose() {
    // Later calls return here, so the sound and the animation run once.
    if (std::exchange(_closing, true))
        return;
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    // The busy indicator sits on the panel that shrinks away; it must not outlive the dialog.
    showBusy(false);
    // The callback captures nothing, so it does not depend on the dialog that is being removed.
    runCloseAnimationAndRemove(*_panel, [] { theHallEventMgr->removePopUpHandler(kPopupName); });
}

void SignInLayer::showBusy(bool shown) {
    theGameClientLibUtil->showWaitingLayer(*_panel, shown);
}

void SignInLayer::updateSignInInfo() {
    const auto& config = theConfigMgr->getSignInJson();
    // Kept for the sign-in requests, which send 0 where there is no id.
    _classId = parseInt(config.SignInClassId);
    // Without a held record an empty one is drawn, with a run of 0 and no dates.
    const SignInInfo held = theHallDataMgr->signInInfo.value_or(SignInInfo{});
    const int run = held.ContSignInTimes.value_or(0);
    for (int index = 0; index < kSlots; ++index) {
        auto& slot = _slots[index];
        // A configured slot takes its texts from the configuration; the reward names of the record
        // serve just the slots beyond it.
        if (index < static_cast<int>(config.SignInDisplayInfo.size())) {
            const auto& shown = config.SignInDisplayInfo[index];
            slot.dayNum->setText(shown.day);
            slot.wealthNum->setText(shown.reward);
            if (theResources->exists(shown.image))
                slot.wealth->loadTexture(shown.image);
        } else if (const auto label = rewardDayLabel(held.Rewards, index + 1)) {
            slot.dayNum->setText(*label);
        }
    }
    // The record's day goes before the device's clock. Times are compared as local dates, so 08:00
    // and 23:00 of one day match. Only the last date is looked at, so the newest must stand at the
    // end.
    const auto today = dayText(held.Today.value_or(theClock->now()));
    const bool signedToday = !held.SignInDates.empty() && dayText(held.SignInDates.back()) == today;
    if (signedToday)
        _signInButton->setEnabled(false);
    // The looks are applied after the texts, because the run label replaces the day text set in
    // the loop above.
    const auto looks = signInSlotLooks(run, signedToday);
    for (int index = 0; index < kSlots; ++index) {
        const auto& look = looks[index];
        auto& slot = _slots[index];
        if (look.background != SignInSlotLook::Background::Layout)
            slot.item->loadTexture(look.background == SignInSlotLook::Background::Today ? kTodayBackground
                                                                                        : kNextDayBackground);
        slot.item->setOpacity(look.faded ? kFaded : kOpaque);
        slot.signedText->setVisible(look.marked);
        if (look.runLabel)
            slot.dayNum->setText(fmt::format("{}/", kSlots));
    }
}

void SignInLayer::handleSignInInfo(const ApiAnswer<SignInInfo>& answer) {
    // The indicator goes away on failure too, when the strip stays as last drawn.
    showBusy(false);
    if (answer.succeeded())
        updateSignInInfo();
}

void SignInLayer::onSignInBtnClick() {
    theAudioMgr->playClick();
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_SIGNIN, kScreenLabel);
    const auto& held = theHallDataMgr->signInInfo;
    if (held && held->IsVerify) {
        // Registered on the tap and before VerifyLayer is added, so the handler is there when a
        // code comes.
        theHallEventMgr->registerUiHandler(
            EVENT_VERIFY_CODE_CALL_BACK, *this,
            [this](const std::string& code) { handleVerifyCodeCallBack(code); });
        addChild(make<VerifyLayer>());
        return;
    }
    showBusy(true);
    theVqApiRequest->requestSingInDo2(_classId.value_or(0), "");
}

void SignInLayer::handleVerifyCodeCallBack(const std::string& code) {
    showBusy(true);
    theVqApiRequest->requestSingInDo2(_classId.value_or(0), code);
    // Removes the code handler alone; the one for the sign-in result must stay for the request
    // just sent.
    theHallEventMgr->removeUiHandler(*this, EVENT_VERIFY_CODE_CALL_BACK.id);
}

void SignInLayer::handleSignInResult(const ApiAnswer<SignInResult>& answer) {
    showBusy(false);
    // The data is checked here because the next check reads it. A missing answer gets a fixed
    // text, a refusal one made from its message.
    if (!answer.ok || !answer.data)
        return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!answer.data->IsSuccess)
        return ToastLayer::show(refusalText(answer.data->Message));
    keepSignIn(*answer.data);
    updateSignInInfo();
    showGifts(*answer.data);
}

void SignInLayer::keepSignIn(const SignInResult& result) {
    // A sign-in before any record came still shows on the strip: the record starts from the device's day.
    auto& held = theHallDataMgr->signInInfo;
    if (!held)
        held = SignInInfo{.IsSuccess = true, .Today = theClock->now()};
    const UnixTime today = held->Today.value_or(theClock->now());
    // The record's day does not change here, so a second result for it finds its own date at the
    // end and is not counted again.
    if (!held->SignInDates.empty() && held->SignInDates.back() == today)
        return;
    held->SignInDates.push_back(today);
    held->TotalSignInTimes = held->TotalSignInTimes.value_or(0) + 1;
    // The server counts the run; the record takes its word rather than guessing from the dates.
    const int run = result.ContSignInTimes.value_or(held->ContSignInTimes.value_or(0) + 1);
    held->ContSignInTimes = run;
    // The longest run never shrinks: a held 9 stays 9 when the run is 4.
    held->MaxContSignInTimes = std::max(held->MaxContSignInTimes.value_or(0), run);
}

void SignInLayer::showGifts(const SignInResult& result) {
    const auto days = static_cast<int>(result.HasGivenReward.size());
    // The day is capped at the rewards given: a run of 7 with five days takes the fifth, at index
    // 4. A missing run gives 0 and no gifts.
    const int day = std::min(result.ContSignInTimes.value_or(0), days);
    RewardList rewards;
    if (day > 0) {
        const auto& given = result.HasGivenReward[day - 1];
        for (const auto& gift : given.Gifts) {
            // Gifts with a missing, zero or negative count are left out of the popup.
            if (gift.Count.value_or(0) <= 0)
                continue;
            auto look = giftLook(gift, given.Name);
            rewardConfig(rewards, gift.Count.value_or(0), std::move(look.icon), std::move(look.caption));
        }
    }
    // A run of no day, or a day without gifts, has nothing to present: no empty popup.
    if (!rewards.empty())
        addChild(make<ReceiveRewardsLayer>(std::move(rewards)));
}

} // namespace veruvu
