/*
 * Shows the amount and the count of the held relief record, sends the claim on a tap and closes on
 * its answer. The handler for that answer is registered on entering and removed on closing or
 * leaving, so an answer that comes during the closing animation is not handled. A claim that
 * succeeds opens the reward popup; another one asks for the relief record again.
 */
#include "hall/ui/task/GetReliefLayer.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"

namespace veruvu {

namespace {

using namespace HallEventType;

} // namespace

void GetReliefLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("relief_bg_img");
    _panel->find<Button>("back_btn").onTap([this] { onClose(); });
    ui.find<Layout>("relief_fund_ani").play(true);
    const auto& relief = theHallDataMgr->reliefWealthInfo;
    if (!relief) {
        // Nothing is offered: the dialog goes once it has come on the stage.
        runAction(act::after(0, [this] { onClose(); }));
        return;
    }
    auto& tip = ui.find<Label>("tip");
    // The label's own text serves as the pattern, and values missing from the record show as 0.
    tip.setText(fill(tip.text(), {{"$relief$", std::to_string(relief->Wealth.value_or(0))},
                                  {"$count$", std::to_string(relief->TotalCount.value_or(0))}}));
    // Wired only past the check above, so a dialog created without a record cannot send a claim.
    ui.find<Button>("get_btn").onTap([this] { onGetReliefBtnClicked(); });
}

void GetReliefLayer::onEnter() {
    showEnterAnimation(*_panel);
    theHallEventMgr->registerUiHandler(
        EVENT_GET_RELIEF_WEALTH, *this,
        [this](const ApiAnswer<ReliefWealthInfo>& answer) { getReliefCallback(answer); });
}

void GetReliefLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void GetReliefLayer::onGetReliefBtnClicked() {
    theAudioMgr->playClick();
    theVqApiRequest->requestGetReliefWealth();
}

void GetReliefLayer::getReliefCallback(const ApiAnswer<ReliefWealthInfo>& answer) {
    // The message is shown on success as well as on refusal.
    if (answer.data && !answer.data->Message.empty())
        ToastLayer::show(answer.data->Message);
    if (answer.succeeded()) {
        RewardList rewards;
        // The amount comes from the held record, not from the answer, so that record must still be
        // there.
        rewardConfig(rewards, theHallDataMgr->reliefWealthInfo->Wealth.value_or(0), "images/Task3/wealth.png",
                     std::string(ClientString::STRING_SCORE_TYPE_WEALTH));
        addToRunningScene(make<ReceiveRewardsLayer>(std::move(rewards)));
    } else {
        theVqApiRequest->requestGetReliefWealthInfo();
    }
    onClose();
}

void GetReliefLayer::onClose() {
    // The back button and the answer both lead here; only the first call goes on.
    if (std::exchange(_closing, true))
        return;
    theAudioMgr->playClick();
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
