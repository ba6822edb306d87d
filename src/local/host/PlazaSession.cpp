/*
 * Answers the hall's account, bank, shop and broadcast requests from the local store. Each Send
 * method gives a closure to request, which runs it later inside one transaction; that closure
 * checks, writes and returns a second closure that raises the answering event. Changes made
 * through the ledger come back by push, which reloads the player, raises the updates and recounts
 * the waiting task rewards. The open bank and the task count held by the client belong to one
 * plaza login, and resetLogin clears both.
 */
#include "local/host/PlazaSession.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Codecs.h"

namespace veruvu::local {

namespace {

using namespace ServiceString::UserDefine;
using namespace ServiceString::UpdateDefine;
using ServiceString::BuyItemResult::Code;

// Purchases and pack exchanges refuse a count outside 1 to 99 before they multiply a price by it.
constexpr int kMaxBuyCount = 99;
constexpr std::size_t kMinBankPasswordLength = 6;
constexpr std::size_t kMaxBankPasswordLength = 18;
// The key of the setting that holds the starting bank password, not the password itself.
constexpr std::string_view kDefaultBankPassword = "DEFAULT_BANK_PASSWORD";
/// The widest name the rename dialog lets through.
constexpr int kMaxNicknameWidth = 14;
/// As many characters as the horn dialog lets a player type.
constexpr int kMaxHornLength = 90;
// SendModifyProfile logs and skips a face number above this one.
constexpr int kMaxFaceId = 999;

// Refuses an empty name and one with a control or space character among its single-byte
// characters. Characters of several bytes pass unexamined, so Chinese names are fit.
bool isFitNickname(std::string_view name) {
    // No shorter limit: the player is told of none, and no refusal says "too short".
    const auto letters = characters(name);
    // The test below holds for an empty list, so an empty name has to be turned away first.
    if (letters.empty())
        return false;
    return std::ranges::none_of(letters, [](std::string_view letter) {
        // The cast is needed because iscntrl and isspace are undefined for negative char values.
        return letter.size() == 1 && (std::iscntrl(static_cast<unsigned char>(letter[0])) ||
                                      std::isspace(static_cast<unsigned char>(letter[0])));
    });
}

// Takes 6 to 18 characters, each a letter, a digit or an underscore: "abc_12" passes with six,
// "abc12" fails with five.
bool isFitBankPassword(std::string_view password) {
    return password.size() >= kMinBankPasswordLength && password.size() <= kMaxBankPasswordLength &&
           std::ranges::all_of(
               password, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

} // namespace

void LocalPlazaSession::request(std::string_view name,
                                std::function<Callback(Transaction&, UserId)> request) {
    // The name is copied because the view may no longer be valid when the closure runs on a later
    // frame.
    theScheduler->post(whileAlive([this, name = std::string(name), request = std::move(request)] {
        // The user is read when the request runs, not when it is posted, so a logout in between
        // drops the request.
        const UserId user = _centre.myself.GetId();
        if (user == 0) {
            logWarning("{} came before a login and was dropped", name);
            return;
        }
        Callback answer;
        const bool ran = guarded(name, [&] {
            answer =
                _centre.store.transact([&](Transaction& transaction) { return request(transaction, user); });
        });
        // A request that failed raises no event, and neither does one that returns an empty
        // callback, as SendModifyProfile does. The answer is posted outside the transaction, so
        // handlers never run inside it.
        if (ran && answer)
            answerLater(std::move(answer));
    }));
}

void LocalPlazaSession::answerLater(Callback answer) {
    theScheduler->post(whileAlive(std::move(answer)));
}

// Tells the client of a committed change in a fixed order: the player is reloaded first, then come
// the user event, the listener, the item events and the task count, so that handlers read the new
// values.
void LocalPlazaSession::push(const LedgerPush& change) {
    if (change.user != _centre.myself.GetId())
        return;
    theScheduler->post(whileAlive([this, change] {
        auto& myself = _centre.myself;
        // Asked again because another user may have logged in, or this one out, since the change
        // was posted.
        if (change.user != myself.GetId())
            return;
        _centre.store.transact(
            [&](Transaction& transaction) { loadMyself(transaction, _centre, change.user, myself); });
        if (!change.fields.empty()) {
            // The fields stand in myself only while the event is raised, for handlers to read
            // there. The listener gets them as an argument, after they have been cleared.
            myself.updatedFields = change.fields;
            raise(EventType::EVENT_USER_UPDATE);
            myself.updatedFields.clear();
            if (_myselfListener)
                _myselfListener(myself, change.fields);
        }
        for (const int item : change.items)
            raise(EventType::EVENT_ITEM_UPDATE, item);
        recountTasks(change.user, change.tasksClaimed);
    }));
}

int LocalPlazaSession::countTasksWaiting(UserId user) {
    // The quest book is loaded at the first count and kept for the later ones, across logins too.
    if (!_quests)
        _quests = loadQuestBook();
    return _centre.store.transact([&](Transaction& transaction) {
        return claimableQuests(transaction, _centre.ledger, user, *_quests);
    });
}

void LocalPlazaSession::reportTasksWaiting(UserId user) {
    // This sets the count that recountTasks compares with; until then recountTasks returns at
    // once.
    _tasksWaiting = countTasksWaiting(user);
    raise(EventType::EVENT_QUERY_QUEST_REWARD_COUNT, user, *_tasksWaiting);
}

// Raises only the difference between the store's count and the one the client is believed to hold.
// With 5 held and 1 claimed the client believes 4: a new count of 4 raises nothing, a count of 6
// raises a change of 2.
void LocalPlazaSession::recountTasks(UserId user, int claimed) {
    if (!_tasksWaiting)
        return; // the login's report, still to come, counts this change too
    // The client takes a claimed task off its count when the claim is answered; the rest is told here.
    const int believed = std::max(0, *_tasksWaiting - claimed);
    const int waiting = countTasksWaiting(user);
    // Kept even when no event follows, because after a claim the client's own count has gone down
    // as well.
    _tasksWaiting = waiting;
    if (waiting != believed)
        raise(EventType::EVENT_QUEST_REWARD_COUNT_CHANGE, user, waiting - believed);
}

void LocalPlazaSession::SendSysSync() {
    request("SendSysSync", [this](Transaction&, UserId) -> Callback {
        // The time is taken while the request runs, so it is slightly older than the event that
        // carries it.
        return [this, now = theClock->now()] { raise(EventType::EVENT_SERVER_TIME, now); };
    });
}

void LocalPlazaSession::SendModifyPassword(std::string_view oldPassword, std::string_view newPassword) {
    request("SendModifyPassword",
            [this, old = std::string(oldPassword),
             fresh = std::string(newPassword)](Transaction& transaction, UserId user) -> Callback {
                // This result stands when the new password is empty. The plain text has to be
                // tested, since the MD5 of an empty text is not empty.
                int result = MODIFY_PWD_ERR_FAILED;
                // The client sends the texts; the store keeps the form that logins send.
                if (!fresh.empty())
                    result = _centre.users.changePassword(transaction, user, MD5String(old), MD5String(fresh))
                                 ? MODIFY_PWD_ERR_SUCCESS
                                 : MODIFY_PWD_ERR_INCORRECT;
                return [this, result] { raise(EventType::EVENT_MODIFY_PASSWORD, result); };
            });
}

void LocalPlazaSession::SendModifyNickname(std::string_view nickname) {
    request("SendModifyNickname",
            [this, name = std::string(trim(nickname))](Transaction& transaction, UserId user) -> Callback {
                // The checks run from width to characters to duplicates, and the rename card is
                // spent last, so a refused name costs no card.
                const auto result = [&] {
                    if (nicknameWidth(name) > kMaxNicknameWidth)
                        return MODIFY_NICKNAME_ERR_TOO_LONG;
                    if (!isFitNickname(name))
                        return MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR;
                    // The player's own row is left out, so their present name does not count as
                    // taken.
                    if (transaction.row("SELECT 1 FROM users WHERE nickname = ? AND id <> ?", {name, user}))
                        return MODIFY_NICKNAME_ERR_EXIST;
                    if (!_centre.ledger.changeItem(transaction, user, HallConstants::ITEM_RENAME_CARD, -1,
                                                   "rename"))
                        return MODIFY_NICKNAME_ERR_NO_ITEM;
                    // The name is written in the transaction that spends the card, so the two are
                    // stored together.
                    transaction.run("UPDATE users SET nickname = ? WHERE id = ?", {name, user});
                    // The update above goes past the ledger, so the changed field has to be named
                    // to it here.
                    _centre.ledger.touch(transaction, user, USER_FIELD_NICKNAME);
                    return MODIFY_NICKNAME_ERR_SUCCESS;
                }();
                return [this, result] { raise(EventType::EVENT_MODIFY_NICKNAME, static_cast<int>(result)); };
            });
}

void LocalPlazaSession::SendModifyProfile(const PropertyData& properties) {
    request("SendModifyProfile", [this, properties](Transaction& transaction, UserId user) -> Callback {
        // Each attribute is judged by itself: a refused one is logged and the others are still
        // written.
        for (const auto& [attribute, value] : properties.values) {
            if (attribute == ServiceString::UserAttr::USER_ATTR_GENDER && value <= GENDER_FEMALE) {
                transaction.run("UPDATE users SET gender = ? WHERE id = ?", {std::int64_t{value}, user});
                _centre.ledger.touch(transaction, user, USER_FIELD_GENDER);
            } else if (attribute == ServiceString::UserAttr::USER_ATTR_FACEID && value <= kMaxFaceId) {
                // Choosing a numbered face clears the custom one in the same statement.
                transaction.run("UPDATE users SET face_id = ?, custom_face = '' WHERE id = ?",
                                {std::int64_t{value}, user});
                _centre.ledger.touch(transaction, user, USER_FIELD_FACE_ID);
            } else {
                logWarning("a profile change of attribute {} was refused", static_cast<int>(attribute));
            }
        }
        // No event answers a profile change; the client hears of it through the fields touched
        // above.
        return {};
    });
}

void LocalPlazaSession::SendGetUserBankWealth(UserId asked) {
    request("SendGetUserBankWealth", [this, asked](Transaction& transaction, UserId user) -> Callback {
        // A question about another user's bank gets no answer at all.
        if (asked != user)
            return {};
        return [this, bank = _centre.ledger.balance(transaction, user, Purse::Bank)] {
            raise(EventType::EVENT_USER_GET_BANK_WEALTH, bank);
        };
    });
}

void LocalPlazaSession::SendCheckBankPassInit(UserId asked) {
    request("SendCheckBankPassInit", [this, asked](Transaction& transaction, UserId user) -> Callback {
        // A question about another user is answered with false, without a look at the store.
        const bool set = asked == user && hasBankPassword(transaction, user);
        return [this, set] { raise(EventType::EVENT_CHECK_BANK_PASS_INIT, set); };
    });
}

void LocalPlazaSession::SendLoginBank(std::string_view password, VerifyType) {
    request("SendLoginBank",
            [this, password = std::string(password)](Transaction& transaction, UserId user) -> Callback {
                // Stays as it is when the user has no bank password, and nothing is compared then.
                int result = LOGIN_BANK_ERR_BANKPASS_UNINIT;
                if (hasBankPassword(transaction, user))
                    result = checkBankPassword(transaction, user, password) ? LOGIN_BANK_ERR_SUCCESS
                                                                            : LOGIN_BANK_ERR_PASSWORD_WRONG;
                // Each attempt sets the flag anew, so a failed login closes a bank that an earlier
                // one had opened.
                _bankOpen = result == LOGIN_BANK_ERR_SUCCESS;
                return [this, result, bank = _centre.ledger.balance(transaction, user, Purse::Bank)] {
                    raise(EventType::EVENT_LOGIN_BANK, result, bank);
                };
            });
}

// Moves wealth into the bank, which must have been opened by SendLoginBank. A deposit of 500 posts
// -500 to Wealth and +500 to Bank in one call, so neither purse changes alone.
void LocalPlazaSession::SendDepositWealth(Amount amount) {
    request("SendDepositWealth", [this, amount](Transaction& transaction, UserId user) -> Callback {
        int result = DEPOSIT_WEALTH_ERR_FAILED;
        // A negative amount would turn the transfer round: -100 would credit Wealth and debit
        // Bank. It is answered as FAILED, as are zero and a closed bank.
        if (amount > 0 && _bankOpen)
            result = _centre.ledger.post(transaction, user, {{Purse::Wealth, -amount}, {Purse::Bank, amount}},
                                         "deposit")
                         ? DEPOSIT_WEALTH_ERR_SUCCESS
                         : DEPOSIT_WEALTH_ERR_NOTENOUGH;
        return [this, result] { raise(EventType::EVENT_DEPOSIT_WEALTH, result); };
    });
}

void LocalPlazaSession::SendWithdrawWealth(std::string_view password, Amount amount, VerifyType) {
    request(
        "SendWithdrawWealth",
        [this, password = std::string(password), amount](Transaction& transaction, UserId user) -> Callback {
            // The password is settled before the amount, so a wrong password is reported even when
            // the amount is unusable too.
            const auto result = [&] {
                if (!hasBankPassword(transaction, user))
                    return WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT;
                // Without a password only the bank login of this plaza login opens the bank.
                const bool admitted =
                    password.empty() ? _bankOpen : checkBankPassword(transaction, user, password);
                // An empty password with a closed bank ends here as well and is answered as a
                // wrong password.
                if (!admitted)
                    return WITHDRAW_WEALTH_ERR_PASSWORD_WRONG;
                if (amount <= 0)
                    return WITHDRAW_WEALTH_ERR_FAILED;
                // The mirror of a deposit: 300 withdrawn posts -300 to Bank and +300 to Wealth,
                // and a refused post means that the bank holds too little.
                return _centre.ledger.post(transaction, user,
                                           {{Purse::Bank, -amount}, {Purse::Wealth, amount}}, "withdrawal")
                           ? WITHDRAW_WEALTH_ERR_SUCCESS
                           : WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH;
            }();
            return [this, result] { raise(EventType::EVENT_WITHDRAW_WEALTH, static_cast<int>(result)); };
        });
}

void LocalPlazaSession::SendModifyBankPass(std::string_view oldPassword, std::string_view newPassword) {
    request("SendModifyBankPass",
            [this, old = std::string(oldPassword),
             fresh = std::string(newPassword)](Transaction& transaction, UserId user) -> Callback {
                const auto result = [&] {
                    if (!hasBankPassword(transaction, user))
                        return MODIFY_BANK_PWD_ERR_UNINIT;
                    // The new password's form is tested before the old one is compared, so an
                    // unfit new password is answered as FAILED whether or not the old one was
                    // right.
                    if (!isFitBankPassword(fresh))
                        return MODIFY_BANK_PWD_ERR_FAILED;
                    if (!checkBankPassword(transaction, user, old))
                        return MODIFY_BANK_PWD_ERR_INCORRECT;
                    _centre.users.setBankPassword(transaction, user, fresh);
                    return MODIFY_BANK_PWD_ERR_SUCCESS;
                }();
                return [this, result] { raise(EventType::EVENT_MODIFY_BANK_PASS, static_cast<int>(result)); };
            });
}

bool LocalPlazaSession::hasBankPassword(Transaction& transaction, UserId user) const {
    // A registered account starts with the default password of the settings; a guest has none.
    const auto row = _centre.users.find(transaction, user);
    // True for a password the user has set, and for a registered account while the settings hold a
    // default. A user without a row has none.
    return row && (row->bankPasswordSet ||
                   (row->userType != UT_GUEST && !_centre.config.GetSetting(kDefaultBankPassword).empty()));
}

// Callers ask hasBankPassword first, so a guest who has set no password is never compared with the
// default.
bool LocalPlazaSession::checkBankPassword(Transaction& transaction, UserId user,
                                          std::string_view password) const {
    return _centre.users.checkBankPassword(transaction, user, password,
                                           _centre.config.GetSetting(kDefaultBankPassword));
}

// Sells an item for gold or wealth and gives the callback that raises the caller's event with the
// result. A null item is answered as BUY_ITEM_ERR_CANT_FIND, so callers may pass on a failed
// lookup.
Callback LocalPlazaSession::buy(Transaction& transaction, UserId user, const ItemPrototype* item, int count,
                                bool withGold, Event<int> answer) {
    const auto result = [&] {
        if (!item)
            return Code::BUY_ITEM_ERR_CANT_FIND;
        const Amount price = withGold ? item->vbPrice : item->price;
        // An item without a positive price in the chosen currency is not sold for it, so nothing
        // is given away free.
        if (price <= 0 || count <= 0 || count > kMaxBuyCount)
            return Code::BUY_ITEM_ERR_DENYED;
        const auto purse = withGold ? Purse::Gold : Purse::Wealth;
        // Three pieces at 200 post -600. The shortage is reported by the currency that was asked
        // for.
        if (!_centre.ledger.post(transaction, user, {{purse, -price * count}}, "purchase"))
            return withGold ? Code::BUY_ITEM_ERR_NOT_ENOUGH_VB : Code::BUY_ITEM_ERR_NOT_ENOUGH_WEALTH;
        // The price has already been posted here, so a failure is thrown out of the transaction
        // instead of returned as an ordinary answer.
        if (!_centre.ledger.changeItem(transaction, user, item->itemId, count, "purchase"))
            throw StoreError("a purchase credited a negative count");
        return Code::BUY_ITEM_ERR_SUCCESS;
    }();
    return [this, answer, result] { raise(answer, static_cast<int>(result)); };
}

ServiceString::BuyItemResult::Code LocalPlazaSession::exchangePack(Transaction& transaction, UserId user,
                                                                   const PackValue& pack, int count,
                                                                   bool withGold) {
    // Packs are sold for gold only, and one without a gold price cannot be exchanged.
    if (!withGold || !pack.vbPrice || count <= 0 || count > kMaxBuyCount)
        return Code::BUY_ITEM_ERR_DENYED;
    // Price and contents go into one post. Two packs at 10 gold that each hold 5000 wealth give
    // -20 Gold and +10000 Wealth.
    std::vector<Posting> postings{{Purse::Gold, -*pack.vbPrice * count}};
    for (const auto& posting : pack.postings)
        postings.push_back({posting.purse, posting.delta * count});
    if (!_centre.ledger.post(transaction, user, postings, "exchange"))
        return Code::BUY_ITEM_ERR_NOT_ENOUGH_VB;
    return Code::BUY_ITEM_ERR_SUCCESS;
}

void LocalPlazaSession::SendBuyMallItem(int mallId, int count, PayType payType) {
    request("SendBuyMallItem", [=, this](Transaction& transaction, UserId user) -> Callback {
        const auto* item = _centre.catalogue.itemOfMall(mallId);
        // An item of the catalogue goes before a pack with the same id. When neither is found, the
        // null item goes on to buy, which answers that it cannot be found.
        if (const auto pack = _packs.find(mallId); !item && pack != _packs.end()) {
            const auto result = exchangePack(transaction, user, pack->second, count, payType == PAY_WITH_VB);
            return [this, result] { raise(EventType::EVENT_BUY_MALL, static_cast<int>(result)); };
        }
        return buy(transaction, user, item, count, payType == PAY_WITH_VB, EventType::EVENT_BUY_MALL);
    });
}

// Takes the item's own id rather than a mall id, and always charges wealth.
void LocalPlazaSession::SendBuyItemPacket(int itemId, int count) {
    request("SendBuyItemPacket", [=, this](Transaction& transaction, UserId user) {
        const auto found = _centre.catalogue.items.find(itemId);
        return buy(transaction, user, found == _centre.catalogue.items.end() ? nullptr : &found->second,
                   count, false, EventType::EVENT_BUY_ITEM);
    });
}

void LocalPlazaSession::SendSpeakOverAll(std::string_view text) {
    request("SendSpeakOverAll",
            [this, text = std::string(trim(text))](Transaction& transaction, UserId user) -> Callback {
                // A refused broadcast spends no horn; the holding, reported as it stands, still ends the
                // sender's wait, which only a horn update ends.
                const auto refused = [this] {
                    return [this] { raise(EventType::EVENT_ITEM_UPDATE, HallConstants::ITEM_BIG_HORN); };
                };
                // The text is trimmed already, so one of spaces alone counts as empty. The limit
                // counts characters, not bytes: 90 Chinese characters still pass.
                if (text.empty() || std::ssize(characters(text)) > kMaxHornLength) {
                    logWarning("a broadcast of {} characters was refused", characters(text).size());
                    return refused();
                }
                // The horn is spent in the transaction and the line raised after it, so no
                // broadcast appears without its horn.
                if (!_centre.ledger.changeItem(transaction, user, HallConstants::ITEM_BIG_HORN, -1,
                                               "broadcast")) {
                    logWarning("a broadcast without a horn was refused");
                    return refused();
                }
                const auto line = fmt::format("{}：{}", _centre.myself.GetNickname(), text);
                return [this, line] {
                    raise(EventType::EVENT_PLAZA_MESSAGE,
                          static_cast<int>(ServiceString::GameDefine::MSG_TYPE_ITEM_USE),
                          static_cast<int>(ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER), line);
                };
            });
}

void LocalPlazaSession::SendUpdateBoxList() {
    request("SendUpdateBoxList", [this](Transaction&, UserId) -> Callback {
        // The tables are copied because the events are raised on a later frame, when the player's
        // own map may have changed. Without tables no event is raised.
        return [this, boxes = _centre.myself.GetGameboxInfoMap()] {
            for (const auto& [code, box] : boxes)
                raise(EventType::EVENT_UPDATE_GAMEBOXINFO, box, true);
        };
    });
}

void LocalPlazaSession::SendQuestShareWechat(int questId) {
    request("SendQuestShareWechat", [this, questId](Transaction& transaction, UserId user) -> Callback {
        // Each call adds a row, a repeated share of the same task too.
        transaction.run("INSERT INTO shares (user_id, quest_id, time) VALUES (?, ?, ?)",
                        {user, std::int64_t{questId}, theClock->now()});
        // No field is named: a push without fields raises no user update but still recounts the
        // waiting tasks, which a share may have changed.
        _centre.ledger.touch(transaction, user);
        return {};
    });
}

} // namespace veruvu::local
