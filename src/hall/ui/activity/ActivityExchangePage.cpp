/*
 * Offers one exchange button for each kind from 1 to kKinds and lets the server decide which of
 * them work. All start disabled; entering the page asks for the check, and its answer enables the
 * kinds that may be exchanged. A tap sends the kind, and success shows the reward and disables
 * that button again.
 */
#include "hall/ui/activity/ActivityExchangePage.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Popups.h"

#include <fmt/format.h>

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr std::string_view kMovieTicket = "电影票";

void showMessage(std::string_view text) {
    theMessageBoxLayer->show(text);
}

} // namespace

void ActivityExchangePage::onCreate() {
    setPlacement(Placement::filling());
    auto& ui = loadLayout(kLayout);
    for (int kind = 1; kind <= kKinds; ++kind) {
        auto& button = ui.find<Button>(fmt::format("btn_{}", kind));
        button.setEnabled(false);
        button.onTap([this, kind] { exchange(kind); });
        _buttons[kind - 1] = &button;
    }
}

void ActivityExchangePage::onEnter() {
    theHallEventMgr->registerUiHandler(
        EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE, *this,
        [this](const ApiAnswer<ExchangeCheckAnswer>& answer) { onCheckAnswer(answer); });
    // The handler is registered before the request, so the answer finds it in place.
    theVqApiRequest->requestCheckActivity1();
}

void ActivityExchangePage::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

// Kinds count from 1 and the array from 0, so kind 1 is _buttons[0]; 0 or anything above kKinds
// gives null.
Button* ActivityExchangePage::buttonOf(int kind) const {
    return kind >= 1 && kind <= kKinds ? _buttons[kind - 1] : nullptr;
}

void ActivityExchangePage::onCheckAnswer(const ApiAnswer<ExchangeCheckAnswer>& answer) {
    if (!answer.ok || !answer.data)
        return showMessage(ClientString::STRING_FAILED_TO_GET_DATA);
    // A refused check shows no message; the buttons just stay as they are.
    if (!answer.data->IsSuccess)
        return;
    for (const auto& item : answer.data->Items) {
        // An item without a type counts as kind 0, for which there is no button, so it is skipped.
        if (auto* button = buttonOf(item.Type.value_or(0)); button && item.Check)
            button->setEnabled(true);
    }
}

void ActivityExchangePage::exchange(int kind) {
    theAudioMgr->playClick();
    theVqApiRequest->requestActivity1(kind, whileAlive([this, kind](const ApiAnswer<Envelope>& answer) {
                                          onExchangeAnswer(kind, answer);
                                      }));
}

void ActivityExchangePage::onExchangeAnswer(int kind, const ApiAnswer<Envelope>& answer) {
    // The answer may come after the page has left the scene, and the popup would then open over
    // whatever runs instead.
    if (!isRunning())
        return;
    if (!answer.ok || !answer.data)
        return showMessage(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!answer.data->IsSuccess)
        return showMessage(answer.messageOr(ClientString::STRING_FAILED_TO_GET_DATA));
    RewardList rewards;
    // The picture follows the kind, so kind 1 shows award_1.png; only the last kind passes a name,
    // the others an empty text.
    rewardConfig(rewards, 1, fmt::format("activities/uibehave_3/images/award_{}.png", kind),
                 kind == kKinds ? std::string(kMovieTicket) : std::string(), true);
    addToRunningScene(make<ReceiveRewardsLayer>(std::move(rewards)));
    if (auto* button = buttonOf(kind))
        button->setEnabled(false);
}

} // namespace veruvu
