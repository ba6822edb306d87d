/*
 * Seats the local player and others, and turns the player's requests into table state and reports.
 * A request is dropped while the connection is lost; otherwise it changes the state at once, and
 * its report goes through later, stamped with the connection count of its sending. tell then
 * raises the event only if that count still stands, while the rest of the report runs regardless.
 * sitDown comes before arrive, which announces the chairs that sitDown filled. _me is the master
 * copy of the player and is copied to its chair after a change.
 */
#include "local/room/RoomTable.h"

#include "base/Log.h"
#include "local/AnswerChaos.h"
#include "local/room/ComputerPeople.h"

namespace veruvu::local {

namespace {

using Frame = GameFrame::EventType;
constexpr int kFrameInit = 1000;
constexpr int kGenderField = 4;

} // namespace

// The seeds come from _rules because the rules parameter has been moved from by then; this relies
// on _rules being declared before both generators.
RoomTable::RoomTable(TableRules rules, RoomUser me, std::unique_ptr<TableReferee> referee)
    : _rules(std::move(rules)), _me(std::move(me)), _referee(std::move(referee)), _random(_rules.seed),
      _askChance(_rules.seed + 1) {
    // Chair loops run up to seats and index the chairs array unchecked, so the count must fit it.
    _rules.seats = std::clamp(_rules.seats, 1, static_cast<int>(_table.chairs.size()));
    _me.chairId = GameTable::INVALID_CHAIR_ID;
    _me.status = RoomUser::Status::Free;
}

void RoomTable::later(std::function<void()> work) {
    // A report sent as another one runs goes out on the connection that one came on.
    auto deliver = whileAlive([this, sentOn = _hearingOn.value_or(_link), work = std::move(work)] {
        // heard() compares this count with _link while the work runs; the outer value is put back
        // afterwards in case reports nest.
        const auto outer = std::exchange(_hearingOn, sentOn);
        work();
        _hearingOn = outer;
    });
    if (!theAnswerChaos || !theAnswerChaos->isOn())
        return theScheduler->post(std::move(deliver));
    // Stays empty while the connection is already lost, so no second loss is offered on top of the
    // first.
    std::function<void(double)> lose;
    if (_connected)
        lose = whileAlive([this](double seconds) { loseConnection(seconds); });
    theAnswerChaos->passRoomReport(std::move(deliver), lose);
}

void RoomTable::loseConnection(double seconds) {
    if (!_connected)
        return;
    cclog("the player's connection to the table was lost for {:.1f} s", seconds);
    _connected = false;
    ++_link;
    // Raised directly, since tell would stay silent now that _connected is false.
    theScheduler->post(whileAlive([this] { raise(Frame::EVENT_FRAME_RESET); }));
    _reconnect = theScheduler->after(seconds, whileAlive([this] {
                                         cclog("the player's connection to the table is back");
                                         _connected = true;
                                         // Counting the return too keeps reports sent during the
                                         // loss unheard. From count 0, the loss makes it 1 and the
                                         // return 2, so reports stamped 0 or 1 no longer match.
                                         ++_link;
                                         raise(Frame::EVENT_FRAME_REINIT);
                                     }));
}

bool RoomTable::isCutOff(std::string_view request) const {
    if (!_connected)
        cclog("{} went nowhere: the connection is lost", request);
    return !_connected;
}

std::optional<int> RoomTable::freeChair() const {
    for (int chair = 0; chair < _rules.seats; ++chair)
        if (!_table.chairs[chair])
            return chair;
    return std::nullopt;
}

const ComputerPlayer* RoomTable::computerAt(int chair) const {
    return chair >= 0 && chair < std::ssize(_computers) && _computers[chair] ? &_computers[chair]->player
                                                                             : nullptr;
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
    _standIn.emplace(static_cast<std::uint16_t>(*chair));
    if (_referee)
        _standIn->receive(_referee->sceneFor(static_cast<std::uint16_t>(*chair), 0));
    const bool inHand = _referee && _referee->handInProgress();
    setMyStatus(inHand ? RoomUser::Status::Playing : RoomUser::Status::Seated);
    // They are announced with the player's own arrival.
    if (_referee && _rules.fillWithComputers)
        seatComputers();
    if (_rules.privateTable)
        takeOwnerChair();
    // A player can take a chair in a hand that is still running; leaveQuietly stopped the turn
    // clock, so it is set again here instead of the ready clock.
    if (inHand)
        watchTurn();
    else
        startReadyClock();
    return true;
}

void RoomTable::seatComputers() {
    while (const auto chair = freeChair()) {
        // Gathered anew for each chair, so that the list includes the computer player seated just
        // before. The loop ends once placeOther has filled the last free chair.
        std::vector<std::string> names;
        for (const auto& seated : _table.chairs)
            if (seated)
                names.push_back(seated->GetNickName());
        placeOther(computerOpponent(_random, *chair, _rules.roomMinWealth, names), true);
    }
}

void RoomTable::setMyGender(Gender gender) {
    _me.gender = gender;
    _me.updatedFields = {kGenderField};
    // Without a seat the new gender just stays in _me, which is copied to the chair at the next
    // sit-down.
    if (!_seated)
        return;
    _table.chairs[_me.chairId] = _me;
    later([this, updated = _me] { raise(Frame::EVENT_USER_UPDATE, updated); });
}

void RoomTable::arrive() {
    later([this] {
        tell(Frame::EVENT_USER_COME, _me);
        for (const auto& other : _table.chairs)
            if (other && other->GetId() != _me.GetId())
                tell(Frame::EVENT_USER_COME, *other);
        // A first sit-down brings the table's state without being asked.
        sendScene();
    });
}

bool RoomTable::seatOther(RoomUser user, bool computer) {
    const auto chair = placeOther(std::move(user), computer);
    // A player who arrives ready may be the last one the deal waited for.
    if (chair && _seated)
        later([this, user = *_table.chairs[*chair]] {
            tell(Frame::EVENT_USER_COME, user);
            dealWhenAllReady();
        });
    return chair.has_value();
}

std::optional<int> RoomTable::placeOther(RoomUser user, bool computer) {
    const auto chair = freeChair();
    if (!chair)
        return std::nullopt;
    const auto seat = static_cast<std::uint16_t>(*chair);
    user.chairId = user.lastChairId = *chair;
    _table.chairs[*chair] = std::move(user);
    if (computer)
        _computers[*chair] = Computer{.player = ComputerPlayer(seat)};
    // The scene lets a computer player seated in the middle of a hand know its cards and the
    // trick.
    if (computer && _referee)
        _computers[*chair]->player.receive(_referee->sceneFor(seat, 0));
    return chair;
}

void RoomTable::setMyStatus(RoomUser::Status status) {
    _me.status = status;
    if (_seated)
        _table.chairs[_me.chairId] = _me;
}

void RoomTable::setStatus(int chair, RoomUser::Status status) {
    // The player's own chair goes through setMyStatus, or _me and the copy on the chair would
    // differ.
    if (chair == _me.chairId && _seated)
        return setMyStatus(status);
    if (auto& user = _table.chairs[chair])
        user->status = status;
}

void RoomTable::startReadyClock() {
    if (_rules.privateTable)
        return;
    _readyClock = theScheduler->after(_rules.readySeconds, whileAlive([this] {
                                          // Checked again when the time is up, as the player may
                                          // have left, become ready or started playing meanwhile.
                                          if (!_seated || _me.InReady() || _me.InPlay() || _closed)
                                              return;
                                          if (_rules.autoReady)
                                              return SendGetReady();
                                          unseat(kNotReadyKick);
                                      }));
}

void RoomTable::sendScene() {
    if (!_seated || !_referee)
        return logWarning("a frame initialisation without a seat or a referee was refused");
    // Returns before _phase is touched, so the phase changes only along with a scene the player
    // receives.
    if (!heard())
        return;
    const auto scene = _referee->sceneFor(static_cast<std::uint16_t>(_me.chairId), secondsLeft());
    _phase = scene.phase;
    raise(Frame::EVENT_GAME_SCENE_OPCODE, GamePacket{.subOpcode = scene.subOpcode, .body = scene.body});
    raise(Frame::FRAME_INIT_COMPLETE);
}

void RoomTable::SendFrameInit(const GamePacket& packet) {
    if (isCutOff("a frame initialisation"))
        return;
    if (packet.GetSubOpcode() != kFrameInit)
        return logWarning("a frame initialisation with sub-opcode {} was refused", packet.GetSubOpcode());
    later([this] { sendScene(); });
}

void RoomTable::SendGamePacket(const GamePacket& packet) {
    if (isCutOff("a game message"))
        return;
    if (!_seated || !_referee)
        return logWarning("a game message without a seat was dropped");
    // The chair is taken from _me and not from the packet, so the player can act only for their
    // own seat. The referee's answers wait in its outbox until afterReferee hands them out.
    _referee->receive(static_cast<std::uint16_t>(_me.chairId),
                      static_cast<std::uint16_t>(packet.GetSubOpcode()), packet.body);
    afterReferee();
}

void RoomTable::SendGetReady() {
    if (isCutOff("a ready") || !_seated || _me.InReady() || (_referee && _referee->handInProgress()))
        return;
    _readyClock.cancel();
    setMyStatus(RoomUser::Status::Ready);
    // The status is already set, but the deal is tried only inside the report, so the ready event
    // precedes it.
    later([this] {
        tell(Frame::EVENT_USER_READY, _me);
        dealWhenAllReady();
    });
}

void RoomTable::SendSafeStandUp() {
    if (_seated && !isCutOff("a stand-up"))
        unseat(std::nullopt);
}

void RoomTable::leaveQuietly() {
    // The table rests while nobody is there to play against.
    _readyClock.cancel();
    _turnClock.cancel();
    for (auto& computer : _computers)
        if (computer)
            computer->thinking.cancel();
    _awaitedVotes = 0;
    _voteClock.cancel();
    // The chair must be emptied while _me.chairId still names it.
    if (_seated)
        _table.chairs[_me.chairId].reset();
    _seated = false;
    _me.chairId = GameTable::INVALID_CHAIR_ID;
    _me.status = RoomUser::Status::Free;
}

void RoomTable::close() {
    // Unlike leaveQuietly, this keeps the player seated and leaves an open vote alone.
    _closed = true;
    _readyClock.cancel();
    _turnClock.cancel();
    for (auto& computer : _computers)
        if (computer)
            computer->thinking.cancel();
}

void RoomTable::unseat(std::optional<int> kickReason) {
    leaveQuietly();
    // leaving is copied after leaveQuietly, so it carries the Free status and no chair;
    // lastChairId still holds the old one. A kick is told before the departure.
    later([this, kickReason, leaving = _me] {
        if (kickReason)
            tell(Frame::EVENT_KICKED_BY_SYSTEM, *kickReason);
        tell(Frame::EVENT_USER_LEFT, leaving);
    });
}

void RoomTable::SendUserChat(std::string_view text) {
    if (isCutOff("a chat line"))
        return;
    // The limit counts bytes, not characters: 512 pass and 513 are refused.
    if (!_seated || text.empty() || text.size() > kMaxChatBytes)
        return logWarning("a chat line of {} bytes was refused", text.size());
    // The text is copied into a string because the view may no longer be valid when the report
    // runs.
    later([this, line = ChatLine{.sendUser = _me, .msg = std::string(text)}] {
        tell(Frame::EVENT_USER_CHAT, line);
    });
}

} // namespace veruvu::local
