/*
 * Shows one match in a dialog with two tabs, its rewards and its details, and lets the player sign
 * up or quit. The daemon supplies the match's data and carries out the sign-up and the quit.
 * onCreate finds the widgets and sets the buttons, while the reward rows and the detail text wait
 * for the end of the entry transition. From onEnter until closing, news about sign-ups refreshes
 * the buttons and may start the match.
 */
#include "hall/ui/match/MatchInfoLayer.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/match/MatchRows.h"

namespace veruvu {

namespace {

/// The room a reward's picture is given beyond its text, and the pause at each end of a row's slide.
constexpr double kRewardGap = 50;
constexpr double kSlideSeconds = 3;
constexpr double kFirstPause = 1;
constexpr double kEndPause = 2;
// Up to this many rewards stay still, unless one of them is wider than the list.
constexpr int kMostRewardsStill = 2;

std::optional<std::string> fixedIcon(std::string_view tag) {
    if (tag == "wealth")
        return "images/Misc3/wealth_img.png";
    if (tag == "ticket")
        return "images/Misc3/ticket_img.png";
    if (tag == "diamond")
        return "images/Misc3/diamond_img.png";
    return std::nullopt;
}

/// Moves the list's items by `distance` to the left and back, for ever: a negative one moves them right.
void slideForever(ListView& items, double distance) {
    // The start positions are taken at the first move, after the pause, and each move is counted
    // from them, so that no error adds up over the rounds. The shared vector gives both tweens the
    // same base.
    const auto shift = [list = &items, base = std::make_shared<std::vector<double>>()](double offset) {
        if (base->empty())
            for (const auto& item : list->children())
                base->push_back(item->position().x);
        for (std::size_t index = 0; index < base->size() && index < list->children().size(); ++index) {
            auto& item = *list->children()[index];
            item.setPosition({(*base)[index] - offset, item.position().y});
        }
    };
    // One round lasts 1 + 3 + 2 + 3 + 2 = 11 seconds.
    items.runWhileSeen(act::forever(
        act::sequence({act::delay(kFirstPause),
                       act::tween(kSlideSeconds, [shift, distance](double t) { shift(distance * t); }),
                       act::delay(kEndPause),
                       act::tween(kSlideSeconds, [shift, distance](double t) { shift(distance * (1 - t)); }),
                       act::delay(kEndPause)})));
}

} // namespace

// The daemon must not be null: onCreate uses it without a test. The layer shares its ownership and
// so keeps it alive.
MatchInfoLayer::MatchInfoLayer(std::optional<Color> backdrop, std::shared_ptr<MatchRoomDaemon> daemon)
    : DialogBase(backdrop.value_or(kDialogDimming)), _daemon(std::move(daemon)) {}

void MatchInfoLayer::onCreate() {
    setName("MatchInfoLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    _sign = &ui.find<Button>("sign_btn");
    _quit = &ui.find<Button>("quit_btn");
    _sign->onTap([this] {
        _daemon->sign();
        onClose();
    });
    _quit->onTap([this] {
        _daemon->quit();
        onClose();
    });
    ui.find<Label>("title_text").setText(_daemon->matchName());
    _rewardTab = &ui.find<Button>("reward_btn");
    _detailTab = &ui.find<Button>("match_info_btn");
    _rewardTab->onTap([this] { selectRewards(true); });
    _detailTab->onTap([this] { selectRewards(false); });
    _rewards = &ui.find<ListView>("reward_list");
    auto& example = ui.find("reward_row");
    // Cloned before the example is taken out, so that the list starts without it and addRewardRow
    // still has a model to copy.
    _rowTemplate = example.clone();
    example.removeFromParent();
    _detail = &ui.find("match_detail");
    showButtons(_daemon->canSignMatch());
    selectRewards(true);
}

// Exactly one of the two buttons is visible. `canSign` matters only for signing up; quitting is
// not switched off here.
void MatchInfoLayer::showButtons(bool canSign) {
    const bool signedUp = _daemon->isSignedMatch();
    _sign->setVisible(!signedUp);
    _quit->setVisible(signedUp);
    _sign->setEnabled(canSign);
}

void MatchInfoLayer::selectRewards(bool rewards) {
    // The open tab is switched off, so that tapping it again does nothing.
    _rewardTab->setEnabled(!rewards);
    _detailTab->setEnabled(rewards);
    _rewardTab->setSelected(rewards);
    _detailTab->setSelected(!rewards);
    _rewardTab->find<ImageView>("btn_text")
        .loadTexture(rewards ? "images/Match3/reward_text_1.png" : "images/Match3/reward_text_2.png");
    _detailTab->find<ImageView>("btn_text")
        .loadTexture(rewards ? "images/Match3/match_info_text_2.png" : "images/Match3/match_info_text_1.png");
    _rewards->setVisible(rewards);
    _detail->setVisible(!rewards);
}

void MatchInfoLayer::onEnter() {
    showEnterAnimation(*_panel);
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MATCH_CAN_SIGN, *this,
                                       [this](bool canSign) { onCanSign(canSign); });
}

void MatchInfoLayer::onEnterTransitionFinish() {
    // A second entry would otherwise add all the reward rows again.
    if (std::exchange(_built, true))
        return;
    for (const auto& line : parseRewardDetail(_daemon->getRewardDetail()))
        addRewardRow(line);
    // The cast throws std::bad_cast if the layout's `match_detail` is no Label.
    dynamic_cast<Label&>(*_detail).setText(_daemon->getMatchDetail());
}

void MatchInfoLayer::addRewardRow(const RewardLine& line) {
    auto row = _rowTemplate->clone();
    row->find<Label>("number_text").setText(line.place);
    auto& items = row->find<ListView>("reward_item_list");
    items.setScrollBarEnabled(false);
    auto& example = items.find("reward_item");
    // The model and its width are taken before the example leaves the list; if it stayed, it would
    // stand in the row as an extra reward.
    const auto itemTemplate = example.clone();
    const double width = example.size().width;
    example.removeFromParent();
    std::optional<double> tooWide;
    for (const auto& reward : line.rewards) {
        auto item = itemTemplate->clone();
        auto& count = item->find<Label>("reward_count");
        std::string text = reward.count;
        // A known tag has its fixed picture, another one a file of its own name. If that file is
        // missing, the text gets a suffix instead; an empty tag changes neither picture nor text.
        if (const auto icon = fixedIcon(reward.tag)) {
            item->find<ImageView>("reward_img").loadTexture(*icon);
        } else if (!reward.tag.empty()) {
            const auto picture = fmt::format("images/addin/package/{}.png", reward.tag);
            if (theResources->exists(picture))
                item->find<ImageView>("reward_img").loadTexture(picture);
            else
                text += ClientString::STRING_SCORE_TYPE_REWARD;
        }
        count.setText(text);
        // The count label is measured only after its final text is set, suffix included.
        const double needed = count.size().width + width;
        if (needed > items.size().width)
            tooWide = needed;
        items.insertItem(std::move(item), items.itemCount());
    }
    const auto rewards = std::ssize(line.rewards);
    if (tooWide || rewards > kMostRewardsStill) {
        const double margin = items.itemsMargin();
        // With no reward too wide, three rewards of width 100 and a margin of 10 need 160 × 3 - 10
        // = 470; in a list 300 wide they slide by 170.
        const double content =
            tooWide.value_or((width + kRewardGap + margin) * static_cast<double>(rewards) - margin);
        const double distance = content - items.size().width;
        slideForever(items, distance);
    }
    _rewards->insertItem(std::move(row), _rewards->itemCount());
}

void MatchInfoLayer::onCanSign(bool) {
    // Every match room tells whether it takes sign-ups, without saying which room it is: the dialog asks its
    // own room again, so that another match's news never opens or shuts this one's sign-up.
    showButtons(_daemon->canSignMatch());
    const auto* session = _daemon->getRoomSession();
    const auto* me = session ? session->GetMyself() : nullptr;
    const auto* run = me ? me->GetMatchInstance() : nullptr;
    // The same news can lead into the match: startApp runs only when session, player and run are
    // all there and the run is in the matching stage.
    if (run && run->GetMatchStage() == HallConstants::MATCH_STATUS_STAGE_MATCHING)
        _daemon->startApp();
}

void MatchInfoLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void MatchInfoLayer::onClose() {
    theAudioMgr->playClick();
    // Removed before the animation, so that news arriving while it runs no longer reaches
    // onCanSign and cannot start the app.
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

} // namespace veruvu
