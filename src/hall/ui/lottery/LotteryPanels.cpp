// The panels around the wheel: draws left, price and wallet, the crawl of winners, rules and approaches.

#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/lottery/LotteryLayer.h"
#include "host/Myself.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

constexpr int kCrawlTag = 7106;
constexpr double kCrawlStepSeconds = 0.02;
constexpr double kCrawlStep = 1;
constexpr int kNameMaxWidth = 10;
constexpr int kNameCutWidth = 8;
constexpr double kRuleLabelExtra = 50;
constexpr double kRuleInnerExtra = 70;

/// The picture of each fee currency.
std::optional<std::string_view> feePicture(int feeType) {
    switch (feeType) {
    case 0:
        return "images/Lottery3/lucky_bag_img.png";
    case 1:
        return "images/Misc3/wealth_img.png";
    case 2:
        return "images/Misc3/diamond_img.png";
    case 3:
        return "images/Misc3/ticket_img.png";
    default:
        return std::nullopt;
    }
}

} // namespace

void LotteryLayer::handleLotteryCount(const ApiAnswer<LoginUserInfo>& answer) {
    if (!answer.ok || !answer.data)
        return;
    // The first test passes over an entry without an id, which would otherwise equal a `lotteryId`
    // that is empty as well.
    for (const auto& lottery : answer.data->Lottery)
        if (lottery.Id && lottery.Id == theHallDataMgr->lotteryId) {
            // An entry without a count empties both the number and the label, and mayDrawOrdinary
            // then refuses.
            _drawsLeft = lottery.Count;
            _totalNum->setText(lottery.Count ? std::to_string(*lottery.Count) : "");
        }
}

void LotteryLayer::handleLotteryFeeType(const ApiAnswer<LotteryFeeAnswer>& answer) {
    if (!answer.ok || !answer.data)
        return;
    const auto& fee = *answer.data;
    if (!fee.IsSuccess)
        return ToastLayer::show(fee.Message.empty() ? ClientString::STRING_FAILED_TO_GET_DATA
                                                    : std::string_view(fee.Message));
    // A missing fee counts as 0 and shows as "/0".
    _price = fee.FeeValue.value_or(0);
    _costNum->setText(fmt::format("/{}", *_price));
    // A missing type counts as 0. For a type that feePicture does not know, both pictures stay as
    // they are.
    if (const auto picture = feePicture(fee.FeeType.value_or(0))) {
        _luckyBag->loadTexture(*picture);
        _costImg->loadTexture(*picture);
    }
}

// The label that counts draws on the ordinary wheel shows the wallet here. At most one unit
// picture is visible; an amount in neither unit hides both.
void LotteryLayer::iniWealth() {
    const auto shown = wealthConvertion(theMyself->GetWealth());
    _totalNum->setText(shown.text);
    _wanImg->setVisible(shown.unit == WealthUnit::TenThousands);
    _yiImg->setVisible(shown.unit == WealthUnit::HundredMillions);
}

void LotteryLayer::handleLotteryDrawResults(const ApiAnswer<LotteryDrawResults>& answer) {
    // Runs before the answer is judged: a failed list of winners must not keep the player from
    // drawing.
    _waitingAni->setVisible(false);
    enableLotteryBtns(true);
    if (!answer.ok || !answer.data)
        return;
    if (!answer.data->IsSuccess)
        return ToastLayer::show(answer.data->Message.empty() ? ClientString::STRING_FAILED_TO_GET_DATA
                                                             : std::string_view(answer.data->Message));
    _winners = answer.data->Records;
    iniWinList();
}

// Ends an earlier fill and crawl before the rows go, then starts afresh from the top. The return
// for no winners also keeps onWinListUpdate from taking a remainder by 0.
void LotteryLayer::iniWinList() {
    stopWinList();
    _winList->removeAllChildren();
    _winList->jumpToStart();
    const auto count = static_cast<int>(_winners.size());
    if (count == 0)
        return;
    const double margin = _winList->itemsMargin();
    // Thirty rows of 40 with a margin of 5 come to 1345; in a list 200 high that overflows, so 60
    // rows are filled and the cycle is 1350.
    const double rows = count * _winRowHeight + (count - 1) * margin;
    const bool overflows = rows > _winList->size().height;
    _winRowsToFill = overflows ? 2 * count : count;
    // The second copy begins one row pitch after the end of the first.
    _winCycle = rows + margin;
    _winFill = theScheduler->every(0, whileAlive([this] { onWinListUpdate(); }));
}

// Adds one row at each call of the timer. Once all of them stand, the timer is cancelled and the
// crawl begins, so the crawl does not start on a half-filled list.
void LotteryLayer::onWinListUpdate() {
    const int row = _winList->itemCount();
    if (row >= _winRowsToFill) {
        _winFill.cancel();
        runAction(act::every(kCrawlStepSeconds, [this] { crawlWinList(); }), kCrawlTag);
        return;
    }
    // With 30 winners, row 30 wraps round to winner 0 and begins the second copy.
    const auto& record = _winners[row % _winners.size()];
    auto& item = _winList->pushBackDefaultItem();
    item.find<Label>("nickname").setText(getShortName(record.Nickname, kNameMaxWidth, kNameCutWidth));
    item.find<Label>("prize_text").setText(record.ItemName);
}

void LotteryLayer::crawlWinList() {
    if (_winList->itemCount() == 0)
        return;
    // At the end the list jumps back by one cycle, to the place where the same rows are in view:
    // with a cycle of 1350, an end at 2495 goes back to 1145. Rows that fit have no scroll range
    // and stay put.
    const double scrolled = _winList->scrolled();
    if (scrolled < _winList->scrollRange())
        _winList->jumpTo(scrolled + kCrawlStep);
    else if (_winList->scrollRange() > 0)
        _winList->jumpTo(scrolled - _winCycle);
}

// The fill and the crawl follow each other, so either may be running; both are ended.
void LotteryLayer::stopWinList() {
    _winFill.cancel();
    stopActionByTag(kCrawlTag);
}

void LotteryLayer::onActivityRuleBtnClick() {
    _rulePanel->setVisible(true);
    if (!_ruleLoaded)
        iniActivityRule();
}

void LotteryLayer::iniActivityRule() {
    const auto text = lotteryRuleText(_type);
    if (!text)
        return;
    // Set only once a text was found, so a missing file is looked for again at the next tap.
    _ruleLoaded = true;
    const double width = _ruleScroll->size().width;
    _ruleText->setText(*text);
    _ruleText->setWrapping(width);
    // Measured after the wrapping is set, as the height depends on the line breaks. A text 200
    // high gets a label of 250 and asks for an inner area of 270.
    const double height = _ruleText->textSize().height;
    _ruleText->setSize({width, height + kRuleLabelExtra});
    _ruleText->setAnchor({0, 0});
    _ruleScroll->setInnerSize({width, height + kRuleInnerExtra});
    // A short text stands at the top of the panel, not at the foot of the view.
    _ruleText->setPosition({0, _ruleScroll->innerSize().height - _ruleText->size().height});
    _ruleScroll->jumpToStart();
}

void LotteryLayer::onApproachBtnClick() {
    _approachPanel->setVisible(true);
    iniApproachLayer();
}

void LotteryLayer::iniApproachLayer() {
    // The rows are built anew at each opening; without clearing, they would double.
    _approachScroll->removeAllChildren();
    for (const auto& entry : theConfigMgr->getApproachJson()) {
        auto row = _approachTemplate->clone<Node>();
        row->find<Label>("way_text").setText(entry.way);
        row->find<Label>("detail_text").setText(entry.detail);
        auto& go = row->find<Button>("approach_btn");
        go.setVisible(entry.showBtn);
        // The id is copied into the handler because `entry` ends with its turn of the loop.
        go.onTap([this, id = entry.approachId] { onToApproachBtnClick(id); });
        _approachScroll->addChild(std::move(row));
    }
    alignItemsWithAverage(*_approachScroll, *_approachTemplate, GridDirection::Horizontally, 1, 0, 1);
}

void LotteryLayer::onToApproachBtnClick(int approachId) {
    runLotteryApproach(approachId);
}

// Serves both the recharge button and the offer that mayDrawCollection makes; without an opener
// nothing happens.
void LotteryLayer::onRechargeBtnClick() {
    if (const auto& recharge = theScreenOpeners->rechargeLayer)
        addChild(recharge(RechargePage::Wealth));
}

} // namespace veruvu
