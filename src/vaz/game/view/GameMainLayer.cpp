/*
 * Keeps the table's readouts up to date: seat badges, card counts, scores, time, battery and
 * network. Game events lead to small update methods that read the client's state anew, while two
 * repeating actions refresh the device readouts. `reset` brings everything back to the empty look,
 * and after a resume `onFrameInit` builds the current look on top of it. Showing the black five is
 * a chain: the central animation plays, and its "end" event sends a copy of the picture flying to
 * the holder's badge.
 */
#include "vaz/game/view/GameMainLayer.h"

#include "base/Clock.h"
#include "engine/widget/AtlasLabel.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "engine/widget/LoadingBar.h"
#include "host/AppShell.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

using namespace GameEvent;
using TableView::kNoChair;

namespace {

constexpr int kGoodLagMs = 200;
constexpr int kFairLagMs = 300;
constexpr int kMobileData = 2;
constexpr double kBlack5FlySeconds = 0.5;
constexpr double kBlack5FlyScale = 0.5;
// The longer wait is for a flight started directly by the update event, the shorter one for a
// flight that follows the central animation.
constexpr double kBlack5DefaultDelay = 0.3;
constexpr double kBlack5ShownDelay = 0.1;

const std::array<std::string_view, 4> kRankPictures{
    GameDefine::Res::UserRank_1.path, GameDefine::Res::UserRank_2.path, GameDefine::Res::UserRank_3.path,
    GameDefine::Res::UserRank_4.path};

} // namespace

// The result selects a picture. 200 ms gives 1, 201 and 300 give 2, and 301 gives 3; a lag of 0 or
// less gives 4, so it never passes for a good connection.
int networkLevel(int lagMs) {
    if (lagMs <= 0)
        return 4;
    if (lagMs <= kGoodLagMs)
        return 1;
    return lagMs <= kFairLagMs ? 2 : 3;
}

// Only the minute is padded: 9 and 5 become "9:05".
std::string clockText(int hour, int minute) {
    return fmt::format("{}:{:02}", hour, minute);
}

GameMainLayer::GameMainLayer() {
    setResourceFilename(TableView::viewLayout("GameMainLayer"));
}

void GameMainLayer::onInit() {
    _data = &TableView::data();
}

void GameMainLayer::onMemberAsigned() {
    auto& root = *m_rootNode;
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        auto& group = _groups[view - 1];
        // `reset` goes through the rank and black five badges of every group, so this loop has to
        // fill all of them.
        group.node = &root.find(fmt::format("node_state_{}", view));
        group.img_rank = &group.node->find<ImageView>("img_rank");
        group.img_black5 = &group.node->find("img_black5");
        // These parts may be missing from a seat's layout; the pointer is then null and the users
        // test it. The number label is looked up only inside the picture, so a test of `img_pai`
        // covers both.
        group.img_pai = dynamic_cast<ImageView*>(group.node->seek("img_pai"));
        group.atlas_num = group.img_pai ? &group.img_pai->find<AtlasLabel>("atlas_num") : nullptr;
        group.file_card_alert = dynamic_cast<Layout*>(group.node->seek("file_card_alert"));
    }
    _img_network = &root.find<ImageView>("img_network");
    auto& time = root.find("sprite_time");
    _loadingbar = &time.find<LoadingBar>("loadingbar");
    _text_time = &time.find<Label>("text_time");
    auto& difen = root.find("img_difen");
    _atlas_basescore = &difen.find<AtlasLabel>("atlas_basescore");
    _atlas_double = &difen.find("atlas_double");
    _img_bombdouble = &root.find("img_bombdouble");
    _bomb_double = &_img_bombdouble->find<AtlasLabel>("atlas_double");
    // The central black five is the root's own, not a seat's badge.
    for (const auto& child : root.children())
        if (child->name() == "img_black5")
            _img_black5 = child.get();
    if (!_img_black5)
        _img_black5 = &root.find("img_black5");
    _file_show_black5 = &root.find<Layout>("file_show_black5");
    _file_double_score = &root.find<Layout>("file_double_score");
    // Second half of showing the black five: the central picture gives way to a copy that flies to
    // the holder. The holder's seat is looked up only now, from the state.
    _file_double_score->onFrameEvent([this](const std::string& name) {
        if (name != "end")
            return;
        _img_black5->setVisible(false);
        playOutBlack5Anim(_data->chairToView(_data->getClient().state().black5Chair()), kBlack5ShownDelay);
    });
}

// The readouts are filled once right away rather than left to the first run of the timers.
void GameMainLayer::onNodeLoaded() {
    reset();
    updateTimeAndBattery();
    updateNetwork();
    runAction(act::every(kClockPeriod, [this] { updateTimeAndBattery(); }));
    runAction(act::every(kNetworkPeriod, [this] { updateNetwork(); }));
}

void GameMainLayer::registEvent() {
    EventModule::addEvent(EventDefine::E_FRAME_INIT, this, &GameMainLayer::onFrameInit);
    EventModule::addEvent(E_GAME_START, this, [this] {
        // The deal names the hand's base score, which the bar shows from its first card.
        updateBaseScore();
        updateCardsCount();
        // The waiting animation is for a player who cannot show the black five; one who can does
        // not get it.
        if (!_data->getClient().state().canShowBlack5())
            playShowBlackWaitingAnim(true);
    });
    EventModule::addEvent(E_GAME_OUT_CARD, this,
                          [this](const Cards& cards, std::uint16_t chair, std::uint8_t type, bool) {
                              onOutCard(cards, chair, type);
                          });
    EventModule::addEvent(E_GAME_UPDATE_RANK, this, &GameMainLayer::updateUserRank);
    EventModule::addEvent(E_GAME_SHOW_BLACK, this, &GameMainLayer::onShowBlack);
    EventModule::addEvent(E_GAME_UPDATE_BLACK, this, [this](std::uint16_t chair) {
        const int view = _data->chairToView(chair);
        if (view == kNoChair)
            return;
        // `playOutBlack5Anim` hides the badge again at once and shows it when the flying copy
        // lands.
        _groups[view - 1].img_black5->setVisible(true);
        playOutBlack5Anim(view, kBlack5DefaultDelay);
    });
    EventModule::addEvent(E_GAME_END, this, &GameMainLayer::resetCardAlert);
    EventModule::addEvent(E_GAME_RESET, this, &GameMainLayer::reset);
    EventModule::addEvent(E_GAME_CONTINUE, this, &GameMainLayer::reset);
}

void GameMainLayer::reset() {
    updateBaseScore();
    for (auto& group : _groups) {
        if (group.img_pai) {
            group.atlas_num->setText("0");
            group.img_pai->setVisible(false);
            // The count update only ever switches to the red background, so the normal one has to
            // be restored here for the next hand.
            group.img_pai->loadTexture(GameDefine::Res::LeftCardBg_Normal.path);
        }
        group.alertSounded = false;
        group.img_rank->setVisible(false);
        group.img_black5->setVisible(false);
    }
    resetCardAlert();
    _atlas_double->setVisible(false);
    stopShowBlackAnim();
    _img_bombdouble->setVisible(false);
    playShowBlackWaitingAnim(false);
}

// `reset` comes first because it hides badges, counts and animations that the resume branch then
// shows again from the state.
void GameMainLayer::onFrameInit() {
    reset();
    auto& client = _data->getClient();
    if (client.isInFrameResume()) {
        // After a resume the waiting animation returns only if the game is still in that scene and
        // the own player cannot show the card.
        playShowBlackWaitingAnim(client.frame().GetGameScene() == GameShare::GAME_SCENE_LIANG_5 &&
                                 !client.state().canShowBlack5());
        updateUserRank();
        updateCardsCount();
        updateAllBlack5State();
        updateDoubleScore();
    }
    updateBaseScore();
    updateBombDouble();
}

void GameMainLayer::onOutCard(const Cards& cards, std::uint16_t chair, std::uint8_t type) {
    if (!cards.empty()) {
        const int view = _data->chairToView(chair);
        // The view can be `kNoChair` for a chair without a seat on screen; the methods called with
        // it check the range themselves.
        updateCardsCountByViewId(view);
        const int left = _data->getClient().state().handCardCount(chair);
        if (left > 0 && left <= kLastCards)
            playCardAlert(view);
    }
    // Only these two types lead to a new reading of the bomb factor; other plays leave the display
    // alone.
    if (type == GameShare::CARD_TYPE_BOMB || type == GameShare::CARD_TYPE_HONG_CARD)
        updateBombDouble();
}

// The waiting ends whether or not the card was shown; the central animation needs a shown card and
// a visible seat.
void GameMainLayer::onShowBlack(std::uint16_t chair, bool shown) {
    playShowBlackWaitingAnim(false);
    updateDoubleScore();
    const int view = _data->chairToView(chair);
    if (shown && view != kNoChair)
        playShowBlackAnim(view);
}

void GameMainLayer::updateCardsCount() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        updateCardsCountByViewId(view);
}

void GameMainLayer::updateCardsCountByViewId(int view) {
    if (view < 1 || view > GameDefine::getMaxPlayer())
        return;
    const int chair = _data->viewToChair(view);
    auto& group = _groups[view - 1];
    if (chair == kNoChair || !group.img_pai)
        return;
    const int count = _data->getClient().state().handCardCount(chair);
    group.atlas_num->setNumber(count);
    group.img_pai->setVisible(true);
    if (count > kLastCards)
        return;
    // Sounds once per seat until `reset` clears the flag, although this code runs again for each
    // further play of the last cards.
    if (!group.alertSounded) {
        group.alertSounded = true;
        TableView::playEffect(TableView::Sound::Alert);
    }
    group.img_pai->loadTexture(GameDefine::Res::LeftCardBg_Red.path);
    // A seat without cards shows no count at all rather than a 0.
    if (count == 0)
        group.img_pai->setVisible(false);
}

// The own seat is left out. `alertRun` stays set after the timed stop, so further plays do not
// restart the animation before `resetCardAlert`.
void GameMainLayer::playCardAlert(int view) {
    if (view <= GameDefine::ME || view > GameDefine::getMaxPlayer())
        return;
    auto& group = _groups[view - 1];
    if (!group.file_card_alert || group.alertRun)
        return;
    group.alertRun = true;
    TableView::playTimeline(*group.file_card_alert, true);
    // The stop runs as an action of the animated node itself, so it cannot outlive the pointer it
    // captures.
    group.file_card_alert->runAction(
        act::after(kCardAlertSeconds, [alert = group.file_card_alert] { TableView::stopTimeline(*alert); }));
}

// Clears `alertRun` but not `alertSounded`, so the end of a hand stops the animations without
// allowing the sound again.
void GameMainLayer::resetCardAlert() {
    for (auto& group : _groups) {
        if (group.file_card_alert)
            TableView::stopTimeline(*group.file_card_alert);
        group.alertRun = false;
    }
}

void GameMainLayer::updateUserRank() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        const int chair = _data->viewToChair(view);
        const int rank = chair == kNoChair ? 0 : _data->getClient().state().userRank(chair);
        auto& badge = *_groups[view - 1].img_rank;
        badge.setVisible(rank >= 1 && rank <= 4);
        // The visibility just set also guards the index: rank 1 reads picture 0 and rank 4 picture
        // 3, while any other rank reads none.
        if (badge.isVisible())
            badge.loadTexture(kRankPictures[rank - 1]);
    }
}

void GameMainLayer::updateAllBlack5State() {
    const int holder = _data->getClient().state().black5Chair();
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        const int chair = _data->viewToChair(view);
        // The first test keeps an empty seat from matching when the holder is `kNoChair` as well.
        _groups[view - 1].img_black5->setVisible(chair != kNoChair && chair == holder);
    }
}

void GameMainLayer::updateDoubleScore() {
    _atlas_double->setVisible(_data->getClient().state().black5Shown());
}

void GameMainLayer::updateBombDouble() {
    const auto factor = _data->GetBomeScoreTimes();
    // A factor below 2 is not worth showing. A factor of 4 gives the text ".4", in hands played
    // with bomb doubling.
    const bool shown = _data->getClient().state().playWithBombDouble() && factor >= 2;
    _img_bombdouble->setVisible(shown);
    if (shown)
        _bomb_double->setText(fmt::format(".{}", factor));
}

void GameMainLayer::updateBaseScore() {
    _atlas_basescore->setNumber(_data->getClient().state().baseScore());
}

void GameMainLayer::playShowBlackWaitingAnim(bool on) {
    if (on)
        TableView::playTimeline(*_file_show_black5, true);
    else
        TableView::stopTimeline(*_file_show_black5);
}

// The view is not used, since this part plays in the centre; the target seat is chosen when the
// animation reports its end.
void GameMainLayer::playShowBlackAnim(int) {
    TableView::playTimeline(*_file_double_score, false);
    _img_black5->setVisible(true);
}

// The central picture is normally hidden by the "end" handler, so stopping the animation early has
// to hide it here.
void GameMainLayer::stopShowBlackAnim() {
    TableView::stopTimeline(*_file_double_score);
    _img_black5->setVisible(false);
}

void GameMainLayer::playOutBlack5Anim(int view, double delay) {
    if (view < 1 || view > GameDefine::getMaxPlayer())
        return;
    auto* badge = _groups[view - 1].img_black5;
    auto copy = _img_black5->clone();
    // The central picture may already be hidden, so the copy is made visible explicitly.
    copy->setVisible(true);
    copy->setPosition(_img_black5->position());
    // The badge's anchor point is worked out in its own coordinates, then carried through world
    // space into the root's, where the copy moves. A badge of 40 by 40 with anchor (0.5, 0.5)
    // starts from (20, 20).
    const Vec2 target = m_rootNode->convertToNode(badge->convertToWorld(
        {badge->size().width * badge->anchor().x, badge->size().height * badge->anchor().y}));
    badge->setVisible(false);
    auto& flying = m_rootNode->addChild(std::move(copy));
    // The badge stays hidden until the copy arrives, so the card is not seen twice. With the
    // default delay that is 0.3 + 0.5 = 0.8 s; the copy then removes itself.
    flying.runAction(act::sequence({act::delay(delay),
                                    act::parallel({act::moveTo(kBlack5FlySeconds, target),
                                                   act::scaleTo(kBlack5FlySeconds, kBlack5FlyScale)}),
                                    act::call([badge] { badge->setVisible(true); }), act::removeSelf()}));
}

void GameMainLayer::updateTimeAndBattery() {
    // The fixed form gives two digits at positions 0 and 3: "09:05" is read as 9 and 5 and shown
    // as "9:05".
    const auto text = formatLocalTime(theClock->now(), "%H:%M");
    const int hour = std::stoi(text.substr(0, 2));
    const int minute = std::stoi(text.substr(3, 2));
    _text_time->setText(clockText(hour, minute));
    if (theAppDelegateBase)
        _loadingbar->setPercent(theAppDelegateBase->getBatteryLevel());
}

// A lag of 250 ms on mobile data loads "mobile_2.png". Without an app delegate the connection is
// drawn as wifi.
void GameMainLayer::updateNetwork() {
    const int level = networkLevel(_data->getRoomSession().GetNetworkLag());
    const bool mobile = theAppDelegateBase && theAppDelegateBase->getNetWorkStatus() == kMobileData;
    _img_network->loadTexture(fmt::format("images/NetworkLag/{}_{}.png", mobile ? "mobile" : "wifi", level));
}

} // namespace veruvu::vaz
