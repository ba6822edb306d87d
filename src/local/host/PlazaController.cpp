/*
 * Logs a player in to the centre's own store and then plays out, one step per scheduler turn, the
 * events a plaza sends after a login. It also simulates game downloads with a timer and creates or
 * enters private tables. Requests are mostly posted rather than run at once, so callers get their
 * answer as a later event. A generation counter ties each login attempt to its follow-up steps; a
 * new attempt or a logout raises it, and whatever was still queued for the old number does
 * nothing. The logged-in user lives in the shared centre state.
 */
#include "local/host/PlazaController.h"

#include "base/Log.h"
#include "engine/storage/Codecs.h"
#include "host/Popups.h"
#include "host/Rooms.h"
#include "local/host/RoomController.h"
#include "local/room/PrivateTables.h"
#include "local/store/Crypto.h"

namespace veruvu::local {

namespace {

using ServiceString::GlobalDef::LoginType;
using Plaza = PlazaSession::EventType;

constexpr double kToastSeconds = 2;
constexpr double kDownloadStepSeconds = 0.2;
constexpr int kDownloadStepPercent = 10;
constexpr int kSerialDigits = 32;
// Used both for the token issued at login and for the expiry time written into the saved account,
// so the two should change together.
constexpr UnixTime kTokenLifetime = 30 * kSecondsPerDay;
constexpr std::string_view kNoLoginRight = "该账号已被停用，无法登录";
constexpr std::string_view kDamagedAccount = "该账号的数据已损坏，无法登录。\n请换一个账号登录。";
/// The serial of the last guest login, kept sealed beside the saved accounts so that a saved guest can log
/// in again after a restart.
constexpr std::string_view kGuestSerialKey = "guest-login-serial";

} // namespace

// The apps are copied from the catalogue because their download state changes here;
// resetRemoteAssets goes back to the catalogue for the initial values.
LocalPlazaController::LocalPlazaController(Centre centre, LocalPlazaSession& session, LocalObjectMgr& objects)
    : _centre(centre), _session(session), _objects(objects), _apps(centre.catalogue.apps) {}

void LocalPlazaController::connectPlaza() {
    // Raising the number first makes earlier attempts stale, so of two quick calls only the second
    // logs in. The credentials are read when the posted attempt runs, not here.
    const int generation = ++_generation;
    theScheduler->post(whileAlive([this, generation] { attemptLogin(generation); }));
}

// Logs in again with the account saved last, by filling the credentials from it and taking the
// same path as a login typed by hand.
void LocalPlazaController::loginPlaza() {
    const auto account = _centre.config.GetLastLoginAccount();
    if (!account) {
        // Posted, so that this failure too reaches the caller after the call has returned, as the
        // others do.
        theScheduler->post(whileAlive([this] { refuse("没有保存的账号，请重新登录"); }));
        return;
    }
    auto& given = credentials();
    const bool guest = account->loginType == LoginType::LOGIN_T_GUEST;
    // A guest has no password to present, so the sealed serial of the last guest login is fetched.
    // The new value is built whole before it replaces the old one, so getGuestSerialId() still
    // answers from the credentials as they were.
    given = {.loginType = account->loginType,
             .userName = account->userName,
             .userPwd = account->userPasswd,
             .guestSerialId = guest ? _centre.secrets.getString(kGuestSerialKey) : getGuestSerialId(),
             .userId = account->userId,
             .accessToken = account->accessToken,
             .platformId = account->thirdPlatformId};
    connectPlaza();
}

// Returns either a user or a text for the player that says why there is none. It decides only who
// the player is; whether that user may log in is checked by logIn.
LocalPlazaController::Outcome LocalPlazaController::authenticate(Transaction& transaction) {
    const auto& given = credentials();
    switch (given.loginType) {
    case LoginType::LOGIN_T_USER_NAME:
        if (given.userName.empty())
            return {std::nullopt, "请输入账号"};
        if (auto user = _centre.users.checkPassword(transaction, given.userName, given.userPwd))
            return {user, {}};
        return {std::nullopt, "账号或密码错误"};
    case LoginType::LOGIN_T_GUEST:
        if (given.guestSerialId.empty())
            return {std::nullopt, "无法识别本机，游客登录失败"};
        return {_centre.users.guest(transaction, given.guestSerialId), {}};
    case LoginType::LOGIN_T_MOBILE:
    case LoginType::LOGIN_T_THIRD_PLATFORM:
        // A phone number's token logs in to the accounts bound to that number, on a mobile login only.
        if (given.loginType == LoginType::LOGIN_T_MOBILE
                ? _centre.users.tokenOpens(transaction, given.userId, given.accessToken)
                : _centre.users.checkToken(transaction, given.userId, given.accessToken))
            return {given.userId, {}};
        return {std::nullopt, "登录已过期，请重新登录"};
    }
    // Reached by login types that have no case above.
    return {std::nullopt, "不支持的登录方式"};
}

// Checks the credentials, opens the session and reads the user in one transaction, so that these
// steps succeed or fail together. `myself` is filled only after both checks have passed; on a
// refusal the outcome carries the text instead.
LocalPlazaController::Outcome LocalPlazaController::logIn(Myself& myself) {
    return _centre.store.transact([&](Transaction& transaction) {
        auto outcome = authenticate(transaction);
        if (!outcome.user)
            return outcome;
        if (!_centre.users.mayLogIn(transaction, *outcome.user))
            return Outcome{std::nullopt, std::string(kNoLoginRight)};
        auto sessionKey = _centre.users.openSession(transaction, *outcome.user);
        loadMyself(transaction, _centre, *outcome.user, myself);
        myself.sessionKey = std::move(sessionKey);
        myself.passwd = credentials().userPwd;
        // The bank password is taken from the account saved on this machine. Without a saved
        // account the field stays as it was.
        if (const auto saved = _centre.config.FindAccount(*outcome.user))
            myself.bankPasswd = saved->bankPasswd;
        const auto row = _centre.users.find(transaction, *outcome.user);
        // A count of 1 means that this is the first login; a missing row counts as no first login.
        myself.firstLogin = row && row->logins == 1;
        // A token lets the next start log in without asking again.
        if (credentials().loginType != LoginType::LOGIN_T_MOBILE &&
            credentials().loginType != LoginType::LOGIN_T_THIRD_PLATFORM)
            credentials().accessToken =
                _centre.users.issueToken(transaction, *outcome.user, theClock->now() + kTokenLifetime);
        return outcome;
    });
}

void LocalPlazaController::attemptLogin(int generation) {
    // A newer attempt or a logout has come in between, so this one ends without any message.
    if (generation != _generation)
        return;
    Outcome outcome;
    // The user is read whole inside the transaction and logged in after it, so that what the login itself
    // changed (a new guest's starter kit) is no update of the user.
    Myself myself;
    // Damage gets its own flag because it is caught inside the guarded call, which then ends
    // normally. Without the check below, it would look like a refusal with no text to show.
    bool damaged = false;
    const bool ran = guarded("the plaza login", [&] {
        try {
            outcome = logIn(myself);
        } catch (const DamagedRow& damage) {
            // The store was changed from outside; this player's record alone cannot be read.
            logWarning("the centre's record of a player is damaged: {}", damage.what());
            damaged = true;
        }
    });
    if (damaged)
        return refuse(kDamagedAccount);
    if (!ran)
        return refuse("登录失败，请稍后再试");
    if (!outcome.user)
        return refuse(outcome.failure);

    // The shared user is replaced only now, so a failed attempt leaves the one before untouched.
    _centre.myself = std::move(myself);
    // The saved account and later token logins need the id, which a login by name or as a guest
    // did not know beforehand.
    credentials().userId = *outcome.user;
    if (getLoginType() == LoginType::LOGIN_T_GUEST)
        _centre.secrets.setString(kGuestSerialKey, getGuestSerialId());
    // What was left of an earlier login is cleared before the success event, so that its listeners
    // do not find the old state.
    _initFinished = false;
    _boxId = 0;
    _session.resetLogin();
    // As a host does, the account is remembered at once, so that the next start can log in by itself.
    saveAccount();
    _session.raise(Plaza::EVENT_LOGIN_SUCCESS);
    // Copied for the steps below, which run after this function has returned and its outcome is
    // gone.
    const UserId user = *outcome.user;
    // The hall replaces the login scene on the frame after the success; the rest follows it.
    runSteps(generation,
             {[] {},
              [this] {
                  // The tree is hidden for one step and shown again in the next, so a listener to
                  // the first event finds no root and a listener to the second finds it.
                  _objects.setTreeReceived(false);
                  _session.raise(Plaza::EVENT_RECEIVE_GAME_TREE_BEFORE);
              },
              [this] {
                  _objects.setTreeReceived(true);
                  _session.raise(Plaza::EVENT_RECEIVE_GAME_TREE);
              },
              [this] { _session.raise(Plaza::EVENT_PLAZA_SYS_MSGS); },
              [this, user] {
                  // Counted when this step runs, so letters stored since the login are included.
                  _session.raise(Plaza::EVENT_UNREAD_LETTER_COUNT, unreadLetters(user), 0);
                  _session.reportTasksWaiting(user);
              },
              [this, user] {
                  _session.raise(Plaza::EVENT_USER_MATCH_ROOM_SIGNED,
                                 _signedRooms ? _signedRooms(user) : std::vector<int>{});
              },
              [this] {
                  // Set before the event, so that a listener who asks already finds the start
                  // finished.
                  _initFinished = true;
                  _session.raise(Plaza::EVENT_PLAZA_INIT_FINISHED);
              }},
             0);
}

// With no counter set, the answer is 0. Otherwise the count runs in a transaction of its own,
// since the one of the login has long ended.
int LocalPlazaController::unreadLetters(UserId user) const {
    if (!_unreadLetters)
        return 0;
    return _centre.store.transact(
        [&](Transaction& transaction) { return _unreadLetters(transaction, user); });
}

// Runs one step per scheduler turn and posts itself for the next. The generation is checked before
// each step, so a logout between two steps drops the rest. For the seven steps of a login, `next`
// goes from 0 to 6, and the eighth turn finds 7 and stops.
void LocalPlazaController::runSteps(int generation, std::vector<Callback> steps, std::size_t next) {
    // Held through a shared pointer so that the posted callback can be copied without copying the
    // steps.
    auto shared = std::make_shared<std::vector<Callback>>(std::move(steps));
    theScheduler->post(whileAlive([this, generation, shared, next] {
        if (generation != _generation || next >= shared->size())
            return;
        (*shared)[next]();
        // The list is moved on only after the step has returned, since moving it earlier would
        // pull the running callback away.
        runSteps(generation, std::move(*shared), next + 1);
    }));
}

// Shows the text at once, without posting, so callers that must not raise an event during a call
// have to post it themselves. The waiting layer is hidden first, or it would stay up after the
// failure.
void LocalPlazaController::refuse(std::string_view text) {
    if (theWaitingLayer)
        theWaitingLayer->show(false);
    raise(EventType::EVENT_SHOW_TOAST_LAYER, std::string(text), std::optional<double>(kToastSeconds));
}

void LocalPlazaController::logout() {
    // Comes first so that a login still queued, or its remaining steps, cannot fill the cleared
    // state again. The saved accounts are not touched, so loginPlaza can still use them.
    ++_generation;
    _initFinished = false;
    _objects.setTreeReceived(false);
    _session.resetLogin();
    _centre.myself = Myself{};
}

void LocalPlazaController::saveAccount() {
    const auto& myself = _centre.myself;
    // Id 0 means that nobody is logged in; saving then would put an empty account at the front of
    // the list.
    if (myself.GetId() == 0)
        return;
    // SaveAccount replaces the whole entry, so the platform id already saved has to be carried
    // over; the one from the credentials is used only for an account that is new here.
    const auto saved = _centre.config.FindAccount(myself.GetId());
    _centre.config.SaveAccount({.userId = myself.GetId(),
                                .userName = myself.GetAccount(),
                                .userPasswd = myself.GetPasswd(),
                                .faceId = myself.GetFaceId(),
                                .customFaceId = myself.GetCustomFace(),
                                .loginType = getLoginType(),
                                .accessToken = getAccessToken(),
                                .tokenExpireTime = theClock->now() + kTokenLifetime,
                                .bankPasswd = myself.GetBankPasswd(),
                                .thirdPlatformId = saved ? saved->thirdPlatformId : getPlatformId()});
}

std::string LocalPlazaController::getSerialId(std::string_view macAddress) const {
    // The install id tells two installs on one device apart, and keeps the address itself out of the serial.
    const auto& install = _centre.secrets.installId();
    // The same address and install id give the same serial each time. Both the part of the install
    // id that goes in and the digest that comes out are cut to 32 characters.
    return digestHex(macAddress, install.substr(0, kSerialDigits)).substr(0, kSerialDigits);
}

std::string LocalPlazaController::getUserPassword(std::string_view password) const {
    return MD5String(password);
}

std::string LocalPlazaController::getVersion() const {
    return _centre.config.appVersion();
}

PlazaAppInfo LocalPlazaController::getPlazaAppInfo() const {
    return {_centre.config.appVersion()};
}

// Each app gets a callback with its own copy of the starter and of its id, so that the shared
// starter learns which game is meant.
void LocalPlazaController::setSessionStarter(const SessionStarter& start) {
    for (auto& [id, app] : _apps)
        app.StartAppOnSession = [start, gameId = id](RoomSession& session) { start(gameId, session); };
}

// The pointer leads to the live record, so a holder sees its download state change. An unknown
// game gives null.
const GameAppInfo* LocalPlazaController::getGameAppInfo(int gameId) {
    const auto found = _apps.find(gameId);
    return found == _apps.end() ? nullptr : &found->second;
}

void LocalPlazaController::checkUpdateGame(int gameId) {
    if (auto found = _apps.find(gameId); found != _apps.end())
        found->second.appUpdateChecked = true;
}

void LocalPlazaController::updateGameApp(const GameAppInfo& asked) {
    // Only the id of the given app is used; its state is read from the record kept here, as the
    // caller's copy may be out of date. Nothing happens for an unknown or installed game, or for
    // one that is being fetched.
    auto found = _apps.find(asked.GetGameId());
    if (found == _apps.end() || found->second.installed || _downloads.contains(asked.GetGameId()))
        return;
    auto& app = found->second;
    app.updateStatus = GameAppInfo::UPDATING;
    app.updatePercent = 0;
    const int gameId = app.gameId;
    // The entry holds the timer and also marks the download as running. The breaking point is
    // copied now, so changing it later affects only downloads started after that.
    _downloads[gameId] = theScheduler->every(
        kDownloadStepSeconds,
        whileAlive([this, gameId, breakAt = _breakDownloadsAt] { advanceDownload(gameId, breakAt); }));
}

// One tick of a download. With a break at 35 the ticks give 10, 20, 30 and then fail at 40, the
// first value not below it; without a break the tenth tick reaches 100.
void LocalPlazaController::advanceDownload(int gameId, std::optional<int> breakAt) {
    auto& app = _apps.at(gameId);
    app.updatePercent = std::min(100, app.updatePercent + kDownloadStepPercent);
    // Tested before completion, so a break at 100 fails the download instead of finishing it.
    if (breakAt && app.updatePercent >= *breakAt) {
        // What was fetched is thrown away: a new try starts from nothing.
        app.updateStatus = GameAppInfo::FAILED;
        app.updatePercent = 0;
        _downloads.erase(gameId);
    } else if (app.updatePercent == 100) {
        app.installed = true;
        app.hasUpdate = false;
        app.updateStatus = GameAppInfo::FINISHED;
        _downloads.erase(gameId);
    }
    // Sent on each tick, failure and completion included, after the record is up to date, because
    // listeners get a pointer to that record.
    raise(EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, static_cast<const GameAppInfo*>(&app));
}

void LocalPlazaController::resetRemoteAssets() {
    // The timers go first, so that no tick advances an app after it has been set back. Apps built
    // in keep their state.
    _downloads.clear();
    for (auto& [id, app] : _apps)
        if (!app.builtIn)
            app = _centre.catalogue.apps.at(id);
}

void LocalPlazaController::tryCreateGameBox(int gameId, int rounds, int baseScore, std::string_view options,
                                            int, int payRule, int chairCount, bool) {
    // The options are copied into a string because the caller's view may be gone when the callback
    // runs. The checks come inside as well, so a refusal is also shown later.
    theScheduler->post(whileAlive([=, this, options = std::string(options)] {
        const UserId user = _centre.myself.GetId();
        // The rule comes as a plain number and is compared with the known values here, before it
        // is cast to the enum below.
        const bool knownRule = payRule == static_cast<int>(BoxPayRule::Owner) ||
                               payRule == static_cast<int>(BoxPayRule::EachPlayer);
        // A game that this app cannot play gets no table, and the player hears why.
        if (const auto* rooms = dynamic_cast<const LocalRoomController*>(&*theRoomController))
            if (const auto refusal = rooms->unplayable(gameId))
                return refuse(*refusal);
        if (user == 0 || !_centre.catalogue.games.contains(gameId) || rounds <= 0 ||
            rounds > kMostBoxRounds || baseScore <= 0 || !knownRule) {
            refuse("创建房间失败，请检查房间设置");
            return;
        }
        GameBoxInfo box;
        const bool made = guarded("creating a private table", [&] {
            _centre.store.transact([&](Transaction& transaction) {
                constexpr std::uint64_t kLowestCode = 100000, kHighestCode = 999999;
                int code = 0;
                // The remainder is below 900000, so adding 100000 always gives six digits: 1234567
                // leaves 334567 and becomes 434567. Codes are drawn until one is free, in the same
                // transaction that inserts the table.
                do
                    code = static_cast<int>(std::stoull(randomHex(4), nullptr, 16) %
                                                (kHighestCode - kLowestCode + 1) +
                                            kLowestCode);
                while (transaction.row("SELECT 1 FROM game_boxes WHERE box_code = ?", {std::int64_t{code}}));
                PrivateTables(_centre).setRules(transaction, code, rounds, static_cast<BoxPayRule>(payRule));
                transaction.run(
                    "INSERT INTO game_boxes (box_code, owner_id, game_id, rounds, base_score, options, "
                    "chair_count, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {std::int64_t{code}, user, std::int64_t{gameId}, std::int64_t{rounds},
                     std::int64_t{baseScore}, options, std::int64_t{chairCount}, theClock->now()});
                // Reads the user again so that the new table is among the private ones, from where
                // its full record is taken. A missing entry makes `at` throw, and the creation
                // then counts as failed.
                loadMyself(transaction, _centre, user, _centre.myself);
                box = _centre.myself.gameboxInfoMap.at(code);
            });
        });
        if (!made || box.boxCode == 0)
            return refuse("创建房间失败，请稍后再试");
        _session.raise(Plaza::EVENT_UPDATE_GAMEBOXINFO, box, true);
        // The owner sits down at the new table at once, as at any centre.
        enterGameBoxNow(box.boxCode);
    }));
}

void LocalPlazaController::tryEnterGameBox(int boxCode) {
    theScheduler->post(whileAlive([this, boxCode] { enterGameBoxNow(boxCode); }));
}

// Does the work at once. tryEnterGameBox posts it, while tryCreateGameBox calls it directly
// because it is already running in a posted callback.
void LocalPlazaController::enterGameBoxNow(int boxCode) {
    // Both conditions are needed: the number of the last table stays set after its game has ended,
    // and entering it again must then be possible.
    if (_boxId == boxCode && theGameAppRuntime->IsStarted())
        return; // the player is at that table already
    const UserId me = _centre.myself.GetId();
    // Stays true when no table is found, so the message below depends on `box` alone. A player
    // whose balance equals the amount due can pay: 3 due with 3 diamonds is enough.
    bool paid = true;
    const auto box = _centre.store.transact([&](Transaction& transaction) {
        PrivateTables tables(_centre);
        // Runs before the lookup, so that a table it has to set up can be found by the query that
        // follows.
        tables.ensureComputerTable(transaction);
        auto found =
            transaction.row("SELECT owner_id, game_id, rounds, base_score, chair_count, options FROM "
                            "game_boxes WHERE box_code = ?",
                            {std::int64_t{boxCode}});
        // The diamonds are paid when the first round is dealt; a player who cannot pay does not sit down.
        if (found)
            paid = tables.dueFrom(transaction, me, boxCode, found->integer(0) == me) <=
                   _centre.ledger.balance(transaction, me, Purse::Diamond);
        return found;
    });
    if (!box || !paid) {
        theRoomController->raise(
            RoomController::EventType::EVENT_ENTER_GAMEBOX_ERROR, 1,
            std::string(box ? PrivateTables::kShortOfDiamonds : "房间不存在，请核对房间号"));
        return;
    }
    // Remembered only once the table exists and can be paid, so a refused entry does not change
    // the current table.
    _boxId = boxCode;
    // The columns are read by position, so the numbers here must match the order in the SELECT
    // above, from owner_id at 0 to options at 5.
    if (auto* rooms = dynamic_cast<LocalRoomController*>(&*theRoomController))
        rooms->enterGameBox({.code = boxCode,
                             .gameId = static_cast<int>(box->integer(1)),
                             .rounds = static_cast<int>(box->integer(2)),
                             .baseScore = static_cast<int>(box->integer(3)),
                             .chairCount = static_cast<int>(box->integer(4)),
                             .options = box->text(5),
                             .ownedByMe = box->integer(0) == me});
}

void LocalPlazaController::swithToHallScene() {
    theScheduler->post(whileAlive([this] { raise(EventType::EVENT_SWITCH_HALL_SCENE); }));
}

} // namespace veruvu::local
