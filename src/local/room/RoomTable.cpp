#include "local/room/RoomTable.h"

#include "base/Log.h"

namespace veruvu::local {

namespace {

using Frame = GameFrame::EventType;
constexpr int kFrameInit = 1000;

} // namespace

RoomTable::RoomTable(TableRules rules, RoomUser me, std::unique_ptr<TableReferee> referee)
    : _rules(rules), _me(std::move(me)), _referee(std::move(referee)) {
    _me.chairId = GameTable::INVALID_CHAIR_ID;
    _me.status = RoomUser::Status::Free;
}

void RoomTable::later(std::function<void()> work) {
    theScheduler->post(whileAlive(std::move(work)));
}

std::optional<int> RoomTable::freeChair() const {
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (!_table.chairs[chair])
            return chair;
    return std::nullopt;
}

bool RoomTable::sitDown() {
    if (_seated)
        return true;
    const auto chair = freeChair();
    if (!chair)
        return false;
    _seated = true;
    _me.chairId = *chair;
    _me.lastChairId = *chair;
    setMyStatus(RoomUser::Status::Seated);
    startReadyClock();
    return true;
}

void RoomTable::arrive() {
    later([this] {
        raise(Frame::EVENT_USER_COME, _me);
        for (const auto& other : _table.chairs)
            if (other && other->GetId() != _me.GetId())
                raise(Frame::EVENT_USER_COME, *other);
        // A first sit-down brings the table's state without being asked.
        sendScene();
    });
}

bool RoomTable::seatOther(RoomUser user) {
    const auto chair = freeChair();
    if (!chair)
        return false;
    user.chairId = user.lastChairId = *chair;
    _table.chairs[*chair] = user;
    if (_seated)
        later([this, user] { raise(Frame::EVENT_USER_COME, user); });
    return true;
}

void RoomTable::setMyStatus(RoomUser::Status status) {
    _me.status = status;
    if (_seated)
        _table.chairs[_me.chairId] = _me;
}

void RoomTable::startReadyClock() {
    if (_rules.privateTable)
        return;
    _readyClock = theScheduler->after(_rules.readySeconds, whileAlive([this] {
                                          if (_seated && !_me.InReady() && !_me.InPlay())
                                              unseat(kNotReadyKick);
                                      }));
}

void RoomTable::sendScene() {
    if (!_seated || !_referee)
        return logWarning("a frame initialisation without a seat or a referee was refused");
    const auto scene = _referee->sceneFor(static_cast<std::uint16_t>(_me.chairId));
    _phase = scene.phase;
    raise(Frame::EVENT_GAME_SCENE_OPCODE, GamePacket{.subOpcode = scene.subOpcode, .body = scene.body});
    raise(Frame::FRAME_INIT_COMPLETE);
}

void RoomTable::SendFrameInit(const GamePacket& packet) {
    if (packet.GetSubOpcode() != kFrameInit)
        return logWarning("a frame initialisation with sub-opcode {} was refused", packet.GetSubOpcode());
    later([this] { sendScene(); });
}

void RoomTable::SendGamePacket(const GamePacket& packet) {
    if (!_seated || !_referee)
        return logWarning("a game message without a seat was dropped");
    _referee->receive(static_cast<std::uint16_t>(_me.chairId),
                      static_cast<std::uint16_t>(packet.GetSubOpcode()), packet.body);
    deliverOutbox();
}

void RoomTable::deliverOutbox() {
    for (auto& message : _referee->takeOutbox()) {
        if (message.chair != _me.chairId)
            continue;
        later([this, message = std::move(message)] {
            if (!_seated)
                return;
            if (message.scene)
                _phase = message.phase;
            raise(message.scene ? Frame::EVENT_GAME_SCENE_OPCODE : Frame::EVENT_GAME_OPCODE,
                  GamePacket{.subOpcode = message.subOpcode, .body = message.body});
        });
    }
}

void RoomTable::SendGetReady() {
    if (!_seated || _me.InReady() || (_referee && _referee->handInProgress()))
        return;
    _readyClock.cancel();
    setMyStatus(RoomUser::Status::Ready);
    later([this] {
        raise(Frame::EVENT_USER_READY, _me);
        if (!_seated || !_referee)
            return;
        // No deal before the player is ready; the round number rises before it.
        ++_round;
        setMyStatus(RoomUser::Status::Playing);
        _referee->startHand();
        deliverOutbox();
    });
}

void RoomTable::SendStandUpReq(std::string_view) {
    if (!_rules.privateTable)
        logWarning("a dismissal vote was asked for outside a private table");
}

void RoomTable::SendStandUpAns(int, bool) {
    if (!_rules.privateTable)
        logWarning("a dismissal vote was answered outside a private table");
}

void RoomTable::SendSafeStandUp() {
    if (_seated)
        unseat(std::nullopt);
}

void RoomTable::leaveQuietly() {
    _readyClock.cancel();
    if (_seated)
        _table.chairs[_me.chairId].reset();
    _seated = false;
    _me.chairId = GameTable::INVALID_CHAIR_ID;
    _me.status = RoomUser::Status::Free;
}

void RoomTable::unseat(std::optional<int> kickReason) {
    leaveQuietly();
    later([this, kickReason] {
        if (kickReason)
            raise(Frame::EVENT_KICKED_BY_SYSTEM, *kickReason);
        raise(Frame::EVENT_USER_LEFT, _me);
    });
}

void RoomTable::SendUserChat(std::string_view text) {
    if (!_seated || text.empty() || text.size() > kMaxChatBytes)
        return logWarning("a chat line of {} bytes was refused", text.size());
    later([this, line = ChatLine{.sendUser = _me, .msg = std::string(text)}] {
        raise(Frame::EVENT_USER_CHAT, line);
    });
}

} // namespace veruvu::local
