/*
 * Shows an activity's quests as boxes along a bar and lets the player claim a reached one or go to
 * the game. onCreate prepares the widgets and asks for the list; the answer fills _boxes, and
 * selecting a box redraws the reward lines, the progress text and the one action button. Box
 * numbers start at 1 in calls and closures, so each access to _boxes subtracts 1. A claim marks
 * its quest as rewarded before it is sent, and a failed answer takes the mark back. After onClose,
 * hears() is false and late answers change nothing.
 */
#include "hall/ui/activity/ProgressQuestPage.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiClient.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/activity/ActivityEvents.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr std::string_view kPictures = "activities/uibehave_3/images/process_activity/";
std::string picture(std::string_view file) {
    return std::string(kPictures) + std::string(file);
}

} // namespace

void ProgressQuestPage::onCreate() {
    setPlacement(Placement::filling());
    setTouchEnabled(true);
    auto& ui = loadLayout(kLayout);
    _ui = &ui;
    layOutHeading();

    _help = &ui.find("help_bg");
    _help->setVisible(false);
    ui.find<Label>("help_text").setText(_entry.help);
    ui.find<Button>("help_btn").onTap([this] {
        theAudioMgr->playClick();
        _help->setVisible(true);
    });

    _action = &ui.find<Button>("get_reward_btn");
    // Stays disabled until a box is selected, so without a quest list there is nothing to tap.
    _action->setEnabled(false);
    _progress = &ui.find<Label>("process_text");
    _bar = &ui.find<LoadingBar>("process");
    _bar->setPercent(0);
    // The sample box is cloned before the bar is emptied; each quest's box is later cloned from
    // this copy.
    _boxTemplate = _bar->find("reward_btn_not_get").clone();
    _bar->removeAllChildren();
    _rewards = &ui.find<ListView>("reward_list");
    // The list's first line becomes the model before the list is cleared, so the layout must hold
    // at least one line.
    _rewards->setItemModel(_rewards->item(0));
    _rewards->removeAllChildren();
    _rewards->setScrollBarEnabled(false);

    // The activity centre sends this event when it closes or leaves the scene, which stops the
    // page while the closing animation may still run.
    theHallEventMgr->registerUiHandler(EVENT_ACTIVITY_CHANGED, *this, [this] { onClose(); });
    // The entry's own game comes first, otherwise the game played. The same id goes into both
    // requests and into the link that starts the game.
    _gameId = _entry.gameId.value_or(theConfigMgr->playedGameId());
    requestGetActivity();
}

void ProgressQuestPage::onExit() {
    onClose();
}

void ProgressQuestPage::onClose() {
    // The event, onExit and the play button all lead here, so only the first call does the work.
    if (std::exchange(_closed, true))
        return;
    // The list answer clones this template, but it tests hears() first, and _closed is already set
    // by now.
    _boxTemplate.reset();
    _help->setVisible(false);
    theHallEventMgr->removeUiHandler(*this);
}

void ProgressQuestPage::onTouchEnded(const Touch& touch) {
    if (_help->isVisible() && !_help->containsWorldPoint(touch.location))
        _help->setVisible(false);
}

void ProgressQuestPage::layOutHeading() {
    auto& time = _ui->find<Label>("time_range");
    auto& gameName = _ui->find<Label>("process_title_game_name");
    auto& condition = _ui->find<Label>("process_title_2");
    if (_entry.activityTimeText)
        time.setText(*_entry.activityTimeText);
    // Without a time text the game name and the condition are blanked too, while the time label
    // keeps what the layout gave it.
    gameName.setText(_entry.activityTimeText ? _entry.gameRoomText : "");
    condition.setText(_entry.activityTimeText ? _entry.condition : "");
    placeHeadingRow();
}

// Looks its widgets up through _ui, because onCreate runs it by way of layOutHeading before
// _progress is set.
void ProgressQuestPage::placeHeadingRow() {
    // One line, left to right, each after the one before as wide as it is now. The progress text changes
    // with the selected box, so the row is placed again then.
    auto& gameName = _ui->find("process_title_game_name");
    auto& condition = _ui->find("process_title_2");
    auto& progress = _ui->find("process_text");
    auto& help = _ui->find("help_btn");
    const double line = gameName.position().y;
    condition.setPosition({gameName.position().x + gameName.size().width, line});
    progress.setPosition({condition.position().x + condition.size().width, line});
    // The other three are placed by their left edge, the button by its middle. With the progress
    // text at 160 and 40 wide, a button 30 wide goes to 215.
    help.setPosition({progress.position().x + progress.size().width + help.size().width / 2, line});
}

// Needs a urlId. requestGetActivity returns without one, and as no boxes are made then, no claim
// can get here either.
std::string ProgressQuestPage::apiUrl() const {
    return theHostConfig->GetUrl(CONFIG_URL_API_DOMAIN) + "/v2/Activity/" + std::to_string(*_entry.urlId);
}

void ProgressQuestPage::requestGetActivity() {
    if (!_entry.urlId)
        return;
    const auto form =
        questListForm(theMyself->GetId(), theMyself->GetSessionKey(), theHostConfig->GetAppId(), _gameId);
    theVqApiClient->getDataFromUrl(
        apiUrl() + "?" + form.text(),
        whileAlive([this](bool ok, const std::optional<Json>& data) { handleGetTeskList(ok, data); }));
}

void ProgressQuestPage::requestPostActivity(int box) {
    const auto& quest = _boxes[box - 1].quest;
    const auto form = questClaimForm(theMyself->GetId(), theMyself->GetSessionKey(),
                                     theHostConfig->GetAppId(), _gameId, quest.TaskId.value_or(0));
    theVqApiClient->postDataFromUrl(apiUrl(),
                                    whileAlive([this, box](bool ok, const std::optional<Json>& data) {
                                        handleGetRewardCallback(box, ok, data);
                                    }),
                                    form.text());
}

void ProgressQuestPage::handleGetTeskList(bool ok, const std::optional<Json>& data) {
    if (!hears() || !ok || !data)
        return;
    // A refusal comes as an object, which is no list.
    auto quests = decodeJson<QuestList>(*data);
    if (!quests || quests->empty())
        return;
    for (auto& quest : *quests) {
        auto& widget = _bar->addChild(_boxTemplate->clone<Button>());
        widget.find("triangle").setVisible(false);
        widget.loadTextureNormal(picture(quest.Rewarded ? "reward_btn_2.png" : "reward_btn_1.png"));
        // The quest is moved only after its Rewarded flag has chosen the picture. Its place in the
        // answer fixes its box number.
        _boxes.push_back({&widget, std::move(quest)});
    }
    // The last quest's reached count is the score for the whole bar; the other quests add only
    // their demands.
    setProcessPercent(reachedOf(_boxes.back().quest));
    // Box 1 exists, since an empty list has returned above. Selecting it also enables the action
    // button for the first time.
    onProcessBtnClicked(1);
    for (int box = 1; box <= std::ssize(_boxes); ++box)
        _boxes[box - 1].widget->onTap([this, box] { onProcessBtnClicked(box); });
    formatProcessBarBtn();
}

void ProgressQuestPage::setProcessPercent(Amount score) {
    std::vector<Amount> demands;
    for (const auto& box : _boxes)
        demands.push_back(demandOf(box.quest));
    _bar->setPercent(barPercent(score, demands));
}

void ProgressQuestPage::formatProcessBarBtn() {
    const int count = static_cast<int>(_boxes.size());
    for (int box = 1; box <= count; ++box)
        _boxes[box - 1].widget->setPosition(
            {boxPosition(box, count, _bar->size().width), _bar->size().height / 2});
}

void ProgressQuestPage::onProcessBtnClicked(int box) {
    // Selecting the same box again does nothing, so a redraw of the button alone has to go through
    // setUpActionButton.
    if (box == _selected || box < 1 || box > std::ssize(_boxes))
        return;
    if (_selected != 0)
        _boxes[_selected - 1].widget->find("triangle").setVisible(false);
    _boxes[box - 1].widget->find("triangle").setVisible(true);
    _selected = box;

    const auto& quest = _boxes[box - 1].quest;
    _rewards->removeAllChildren();
    for (const auto& row : rewardRowsOf(quest, box)) {
        auto& line = _rewards->pushBackDefaultItem();
        auto& image = line.find<ImageView>("reward_item_img");
        image.loadTexture(row.picture);
        if (row.naturalSize)
            image.setSizing(ImageView::Sizing::Natural);
        line.find<Label>("reward_text").setText(row.text);
    }
    _progress->setText(progressText(quest));
    placeHeadingRow();
    setUpActionButton(box);
}

void ProgressQuestPage::setUpActionButton(int box) {
    const auto& quest = _boxes[box - 1].quest;
    // A finished quest shows the claim button, disabled once rewarded; any other status offers the
    // way to the game. The claim handler holds the box number, so it is set again at each
    // selection.
    if (quest.Status == ServiceString::QuestDefine::QUEST_STATUS_SUCCESS) {
        _action->loadTextureNormal(picture("not_get_btn.png"));
        _action->setEnabled(!quest.Rewarded);
        _action->onTap([this, box] { onGetRewardBtnClicked(box); });
    } else {
        _action->loadTextureNormal(picture("goto_play_btn.png"));
        _action->setEnabled(true);
        _action->onTap([this] { onGotoPlayBtnClicked(); });
    }
}

void ProgressQuestPage::onGetRewardBtnClicked(int box) {
    theAudioMgr->playClick();
    _action->setEnabled(false);
    // Claimed at once, so that a box selected again before the answer cannot be claimed twice.
    _boxes[box - 1].quest.Rewarded = true;
    requestPostActivity(box);
}

void ProgressQuestPage::handleGetRewardCallback(int box, bool ok, const std::optional<Json>& data) {
    if (!hears())
        return;
    // Data that is missing or cannot be decoded leaves no answer, which counts as a failed claim
    // below.
    const auto answer = data ? decodeJson<ActivityRewardAnswer>(*data) : std::nullopt;
    if (ok && answer && answer->IsSuccess) {
        // The action button needs no change here: it was disabled at the tap, and Rewarded stays
        // true for later selections.
        _boxes[box - 1].widget->loadTextureNormal(picture("reward_btn_2.png"));
        return showRewardLayer(*answer);
    }
    // A claim that did not go through may be tried again.
    _boxes[box - 1].quest.Rewarded = false;
    // The button belongs to the selected box, which may have changed meanwhile. If box 1 fails
    // while box 2 is selected, only the flag of box 1 is restored, and its button returns when it
    // is selected again. The flag is reset first because setUpActionButton reads it.
    if (box == _selected)
        setUpActionButton(box);
    if (!ok || !data)
        return ToastLayer::show(ClientString::STRING_FAILED_TO_GET_DATA);
    // The server's own message is preferred; an unreadable answer or an empty message falls back
    // to the general text.
    ToastLayer::show(answer && !answer->Message.empty() ? std::string_view(answer->Message)
                                                        : ClientString::STRING_FAILED_TO_GET_DATA);
}

void ProgressQuestPage::showRewardLayer(const ActivityRewardAnswer& answer) {
    auto rewards = claimRewardsOf(answer);
    // A successful claim whose items carry no count opens no popup.
    if (!rewards.empty())
        addToRunningScene(make<ReceiveRewardsLayer>(std::move(rewards)));
}

void ProgressQuestPage::onGotoPlayBtnClicked() {
    theAudioMgr->playClick();
    // The page hears nothing more: a claim still on its way is the server's alone.
    onClose();
    theVqClientLogic->processAppUrl("vavuzu://goto_game?gameid=" + std::to_string(_gameId));
}

} // namespace veruvu
