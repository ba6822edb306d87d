/*
 * Keeps the seats around the table in step with the game data. The nodes are looked up once into
 * _seats, and events then refresh a whole seat, or just one mark or score, through the
 * chair-to-view mapping of the shared data. A view is the 1-based place on screen, a chair the
 * place in the game data. _inChangeSeat is set when a hand starts and cleared on continue or
 * reset; players who come or leave in between do not refresh their seat.
 */
#include "vaz/game/view/PlayerStateLayer.h"

#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "vaz/core/control/CommonDefine.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/VoiceModule.h"
#include "vaz/game/view/PlayerFaces.h"
#include "vaz/game/view/TableView.h"
#include "vaz/tools/Utility.h"

namespace veruvu::vaz {

using namespace GameEvent;
using TableView::kNoChair;

namespace {

constexpr double kBankerFlyDelay = 0.2;
constexpr double kBankerFlySeconds = 0.5;
constexpr double kBankerStartScale = 2;

} // namespace

PlayerStateLayer::PlayerStateLayer() {
    setResourceFilename(TableView::viewLayout("PlayerStateLayer"));
}

void PlayerStateLayer::onInit() {
    _data = &TableView::data();
}

void PlayerStateLayer::onMemberAsigned() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        // _seats counts from 0 and views from 1, so view 1 is entry 0. The later methods use these
        // pointers without a null check, so this must run before them.
        auto& seat = _seats[view - 1];
        seat.node = &m_rootNode->find(fmt::format("node_player_{}", view));
        seat.img_head = &seat.node->find("img_head");
        seat.img_head_1 = &seat.node->find("img_head_1");
        seat.button_head = &seat.node->find<Button>("button_head");
        seat.img_offline = &seat.node->find("img_offline");
        seat.img_owner = &seat.node->find("img_owner");
        seat.img_banker = &seat.node->find("img_banker");
        seat.text_name = &seat.node->find("img_name").find<Label>("text_name");
        auto& score = seat.node->find("img_score");
        seat.text_score = &score.find<Label>("text_score");
        seat.img_icon = &score.find<ImageView>("img_icon");
        seat.sprite_ready = &m_rootNode->find(fmt::format("sprite_ready_{}", view));
    }
    _file_node_play_record = &m_rootNode->find<Layout>("file_node_play_record");
}

void PlayerStateLayer::onLinkBtnCallBack() {
    // The lambda keeps the view, not the chair, so a tap always asks for whoever sits at that
    // place on screen at that moment.
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        _seats[view - 1].button_head->onTap([view] { EventModule::postEventEx(E_PERSONAL_INFO, view); });
}

void PlayerStateLayer::registEvent() {
    using namespace EventDefine;
    EventModule::addEvent(E_FRAME_INIT, this, &PlayerStateLayer::updateAllUserInfo);
    EventModule::addEvent(E_TABLE_UPDATE, this, &PlayerStateLayer::updateOwners);
    EventModule::addEvent(E_USER_UPDATE, this, &PlayerStateLayer::onUserUpdate);
    EventModule::addEvent(E_USER_READY, this, [this](const RoomUser& user) {
        if (auto* seat = seatOfChair(user.GetChairId()))
            seat->sprite_ready->setVisible(user.InReady());
    });
    EventModule::addEvent(E_USER_COME, this, [this](const RoomUser& user) {
        if (!_inChangeSeat)
            updateUserInfo(_data->chairToView(user.GetChairId()));
    });
    // The seat is found from the last chair the player had, not from the current one. While the
    // result layer is open the seat is left as it is.
    EventModule::addEvent(E_USER_LEFT, this, [this](const RoomUser& user) {
        if (!_inChangeSeat && !_data->isInResultLayer())
            updateUserInfo(_data->chairToView(user.GetLastChairId()));
    });
    EventModule::addEvent(E_USER_OFFLINE, this, [this](const RoomUser& user) {
        if (auto* seat = seatOfChair(user.GetChairId()))
            seat->img_offline->setVisible(true);
    });
    EventModule::addEvent(E_USER_RECONNECT, this, [this](const RoomUser& user) {
        if (auto* seat = seatOfChair(user.GetChairId()))
            seat->img_offline->setVisible(false);
    });
    EventModule::addEvent(E_GAME_START, this, &PlayerStateLayer::onGameStart);
    // Both events end the hold on the seats; the full refresh then catches up with the players who
    // came or left while it lasted.
    for (const auto event : {E_GAME_CONTINUE, E_GAME_RESET})
        EventModule::addEvent(event, this, [this] {
            _inChangeSeat = false;
            updateAllUserInfo();
        });
    EventModule::addEvent(E_GAME_SHOW_BLACK, this, [this](std::uint16_t chair, bool) {
        if (auto* seat = seatOfChair(chair))
            setBankerTeam(*seat, true);
    });
    EventModule::addEvent(E_GAME_UPDATE_BLACK, this, [this](std::uint16_t chair) {
        if (auto* seat = seatOfChair(chair))
            setBankerTeam(*seat, true);
    });
    EventModule::addEvent(E_APP_FACE_DOWNLOADED, this, &PlayerStateLayer::updateAllUserInfo);
    using Voice = VoiceModule::Event;
    // One record node serves all seats and is moved to the speaker before it plays. An event
    // without a chair, or with a chair that has no view, starts nothing.
    EventModule::addEvent(Voice::E_VOICE_PLAY_BEGIN, this, [this](std::optional<int> chair) {
        if (auto* seat = chair ? seatOfChair(*chair) : nullptr) {
            _file_node_play_record->setPosition(seat->node->position());
            TableView::playTimeline(*_file_node_play_record, true);
        }
    });
    EventModule::addEvent(Voice::E_VOICE_PLAY_END, this,
                          [this](std::optional<int>) { TableView::stopTimeline(*_file_node_play_record); });
}

PlayerStateLayer::Seat* PlayerStateLayer::seatOfChair(int chair) {
    if (chair == kNoChair)
        return nullptr;
    // The range check guards the array access: a view outside 1 to getMaxPlayer gives null, which
    // the callers take as nothing to update.
    const int view = _data->chairToView(chair);
    return view >= 1 && view <= GameDefine::getMaxPlayer() ? &_seats[view - 1] : nullptr;
}

void PlayerStateLayer::resetView() {
    const bool box = _data->isInBoxRoom();
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        auto& seat = _seats[view - 1];
        seat.img_icon->loadTexture(box ? GameDefine::Res::ResIcon_Icon_Score.path
                                       : GameDefine::Res::ResIcon_Icon_Gold.path);
        // In a box room the other seats show a score without an icon, so the text moves to half
        // its parent's width, into the space the icon leaves. The own seat keeps both.
        if (box && view != GameDefine::ME) {
            seat.img_icon->setVisible(false);
            seat.text_score->setX(seat.text_score->parent()->size().width / 2);
        }
        // Seats start hidden; updateUserInfo shows one again once a player is found for it.
        seat.node->setVisible(false);
        seat.sprite_ready->setVisible(false);
        setBankerTeam(seat, false);
    }
    TableView::stopTimeline(*_file_node_play_record);
}

void PlayerStateLayer::updateAllUserInfo() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        updateUserInfo(view);
}

void PlayerStateLayer::updateUserInfo(int view) {
    // Callers pass the result of chairToView straight in, so a view outside the range is ignored
    // here instead of at each call.
    if (view < 1 || view > GameDefine::getMaxPlayer())
        return;
    auto& seat = _seats[view - 1];
    const int chair = _data->viewToChair(view);
    const auto* user = chair == kNoChair ? nullptr : _data->getChair(chair);
    // An empty chair is nobody: no name, no score, no gender.
    if (!user || user->GetId() == 0) {
        seat.node->setVisible(false);
        seat.sprite_ready->setVisible(false);
        return;
    }
    seat.node->setVisible(true);
    seat.text_name->setText(Utility::GetShortName(user->GetNickName()).value_or(""));
    // The ready mark hangs on the root node and not on the seat's node, so it has to be shown and
    // hidden separately from the seat.
    seat.sprite_ready->setVisible(user->InReady());
    updateScore(view, *user);
    // The face the player has on every other screen; the gender's picture is only what a change of gender
    // shows until then.
    seat.button_head->loadTextureNormal(PlayerFaces::picture(*user));
    seat.img_owner->setVisible(_data->isInBoxRoom() && _data->getTable() &&
                               _data->getOwnerChairId() == chair);
    seat.img_offline->setVisible(user->IsOffLine());
    seat.img_banker->setVisible(_data->isBanker(chair));
    // The banker and a player whose black 5 has been shown get the same team head, so either
    // condition is enough.
    setBankerTeam(seat, _data->isBanker(chair) || _data->isShowBlack5(chair));
}

void PlayerStateLayer::updateScore(int view, const RoomUser& user) {
    const int chair = _data->viewToChair(view);
    // A box room shows the running total that the game state keeps for the chair; elsewhere the
    // player's wealth is the number shown.
    const std::int64_t score =
        _data->isInBoxRoom() ? _data->getClient().state().totalScore(chair) : user.GetWealth();
    _seats[view - 1].text_score->setText(Utility::getShortNum(score));
}

void PlayerStateLayer::updateOwners() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        const int chair = _data->viewToChair(view);
        // A view without a chair is ruled out first, so that it cannot match an owner chair that
        // is itself unset.
        _seats[view - 1].img_owner->setVisible(_data->isInBoxRoom() && _data->getTable() &&
                                               chair != kNoChair && _data->getOwnerChairId() == chair);
    }
}

void PlayerStateLayer::onUserUpdate(const RoomUser& user) {
    auto* seat = seatOfChair(user.GetChairId());
    if (!seat)
        return;
    // Only the fields marked as changed are redrawn, so a wealth update leaves the head picture
    // alone.
    if (user.IsFieldUpdate(CommonDefine::UserGameFields::USER_GAME_FIELD_WEALTH))
        updateScore(_data->chairToView(user.GetChairId()), user);
    if (user.IsFieldUpdate(CommonDefine::UserGameFields::USER_GAME_FIELD_GENDER))
        seat->button_head->loadTextureNormal(PlayerFaces::genderPicture(user.GetGender()));
}

void PlayerStateLayer::onGameStart() {
    // From here on E_USER_COME and E_USER_LEFT leave the seats untouched until the hand is
    // continued or reset.
    _inChangeSeat = true;
    auto& state = _data->getClient().state();
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        auto& seat = _seats[view - 1];
        const int chair = _data->viewToChair(view);
        seat.sprite_ready->setVisible(false);
        // Without the kNoChair test a view with no chair could pass for the banker while the
        // banker chair is unset.
        const bool banker = chair != kNoChair && chair == state.bankerChair();
        seat.img_banker->setVisible(banker);
        if (banker)
            playBankerAnim(seat);
        setBankerTeam(seat, chair != kNoChair && (banker || chair == state.black5Chair()));
    }
}

void PlayerStateLayer::playBankerAnim(Seat& seat) {
    auto& badge = *seat.img_banker;
    // The layout position is read before the badge is moved, because it is the target of the
    // flight. Positions are relative to the parent, so the middle of the screen is converted into
    // the parent's space first. The badge waits 0.2 s at double size, then moves and shrinks
    // together for 0.5 s, landing after 0.7 s.
    const Vec2 home = badge.position();
    const Size screen = theDirector->screenSize();
    badge.setPosition(badge.parent()->convertToNode({screen.width / 2, screen.height / 2}));
    badge.setScale(kBankerStartScale);
    badge.runAction(act::sequence(
        {act::delay(kBankerFlyDelay),
         act::parallel({act::moveTo(kBankerFlySeconds, home), act::scaleTo(kBankerFlySeconds, 1)})}));
}

void PlayerStateLayer::setBankerTeam(Seat& seat, bool on) {
    // The two head nodes stand for the two states, so exactly one of them is switched on.
    seat.img_head->setVisible(!on);
    seat.img_head_1->setVisible(on);
}

} // namespace veruvu::vaz
