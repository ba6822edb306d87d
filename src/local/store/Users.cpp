#include "local/store/Users.h"

#include "local/store/Crypto.h"

#include <fmt/core.h>

#include <algorithm>

namespace veruvu::local {

namespace {

constexpr std::string_view kUserColumns =
    "id, COALESCE(account, ''), nickname, user_type, gender, face_id, custom_face, mobile, guardian_type, "
    "bank_password_hash IS NOT NULL, logins";

UserRow userOf(const Row& row) {
    return {.id = row.integer(0),
            .account = row.text(1),
            .nickname = row.text(2),
            .userType = static_cast<int>(row.integer(3)),
            .gender = static_cast<int>(row.integer(4)),
            .faceId = static_cast<int>(row.integer(5)),
            .customFace = row.text(6),
            .mobile = row.text(7),
            .guardianType = static_cast<int>(row.integer(8)),
            .bankPasswordSet = row.integer(9) != 0,
            .logins = static_cast<int>(row.integer(10))};
}

constexpr int kGuestType = -100;
constexpr int kNormalType = 0;

} // namespace

std::optional<UserRow> Users::find(Transaction& transaction, UserId user) const {
    const auto row = transaction.row(fmt::format("SELECT {} FROM users WHERE id = ?", kUserColumns), {user});
    return row ? std::optional(userOf(*row)) : std::nullopt;
}

std::optional<UserId> Users::createAccount(Transaction& transaction, std::string_view account,
                                           std::string_view storedPassword, std::string_view nickname) {
    if (account.empty() || hasAccount(transaction, account))
        return std::nullopt;
    return createHashedAccount(transaction, account, hashPassword(storedPassword), nickname);
}

std::optional<UserId> Users::createHashedAccount(Transaction& transaction, std::string_view account,
                                                 std::string passwordHash, std::string_view nickname) {
    if (account.empty() || hasAccount(transaction, account))
        return std::nullopt;
    return insertUser(transaction, std::string(account), std::nullopt, std::move(passwordHash), nickname,
                      kNormalType);
}

bool Users::hasAccount(Transaction& transaction, std::string_view account) const {
    return transaction.row("SELECT 1 FROM users WHERE account = ?", {std::string(account)}).has_value();
}

std::optional<UserId> Users::findGuest(Transaction& transaction, std::string_view serial) const {
    // The serial is a guest's only credential, so it is kept as a digest, as session keys are.
    if (const auto row = transaction.row("SELECT id FROM users WHERE guest_serial = ?", {digestHex(serial)}))
        return row->integer(0);
    return std::nullopt;
}

UserId Users::guest(Transaction& transaction, std::string_view serial) {
    if (const auto known = findGuest(transaction, serial))
        return *known;
    const auto serialDigest = digestHex(serial);
    const auto next = transaction.row("SELECT COALESCE(MAX(id), 0) + 1 FROM users")->integer(0);
    constexpr UserId kShownDigits = 1000000;
    return insertUser(transaction, std::nullopt, serialDigest, std::nullopt,
                      fmt::format("游客{}", std::max(next, kFirstUserId) % kShownDigits), kGuestType);
}

UserId Users::insertUser(Transaction& transaction, const std::optional<std::string>& account,
                         const std::optional<std::string>& serial,
                         const std::optional<std::string>& passwordHash, std::string_view nickname,
                         int userType) {
    const auto next = transaction.row("SELECT COALESCE(MAX(id), 0) + 1 FROM users")->integer(0);
    const UserId id = std::max(next, kFirstUserId);
    const auto optionalText = [](const std::optional<std::string>& text) -> SqlValue {
        return text ? SqlValue(*text) : SqlValue(nullptr);
    };
    transaction.run(
        "INSERT INTO users (id, account, guest_serial, password_hash, nickname, user_type, created) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, optionalText(account), optionalText(serial), optionalText(passwordHash), std::string(nickname),
         std::int64_t{userType}, theClock ? theClock->now() : UnixTime{0}});
    const bool credited = _ledger.post(transaction, id,
                                       {{Purse::Wealth, _starter.wealth},
                                        {Purse::Diamond, _starter.diamond},
                                        {Purse::Gold, _starter.gold},
                                        {Purse::AwardTicket, _starter.awardTicket}},
                                       "starter kit");
    for (const auto& item : _starter.items)
        if (!_ledger.changeItem(transaction, id, item.itemId, item.count, "starter kit"))
            throw StoreError("the starter kit holds a negative count");
    if (!credited)
        throw StoreError("the starter kit holds a negative balance");
    const UnixTime now = theClock ? theClock->now() : UnixTime{0};
    for (const auto& prize : _starter.prizes)
        transaction.run("INSERT INTO won_prizes (user_id, template_id, count, expires) VALUES (?, ?, ?, ?)",
                        {id, std::int64_t{prize.templateId}, prize.count,
                         prize.days > 0 ? now + prize.days * kSecondsPerDay : UnixTime{0}});
    return id;
}

std::optional<UserId> Users::checkPassword(Transaction& transaction, std::string_view account,
                                           std::string_view storedPassword) const {
    const auto row =
        transaction.row("SELECT id, password_hash FROM users WHERE account = ?", {std::string(account)});
    if (!row || row->isNull(1) || !verifyPassword(row->text(1), storedPassword))
        return std::nullopt;
    return row->integer(0);
}

bool Users::changePassword(Transaction& transaction, UserId user, std::string_view oldStored,
                           std::string_view newStored) {
    const auto row = transaction.row("SELECT password_hash FROM users WHERE id = ?", {user});
    if (!row || row->isNull(0) || !verifyPassword(row->text(0), oldStored))
        return false;
    transaction.run("UPDATE users SET password_hash = ? WHERE id = ?", {hashPassword(newStored), user});
    return true;
}

bool Users::upgradeGuest(Transaction& transaction, UserId user, std::string_view mobile,
                         std::string_view storedPassword) {
    const auto row = find(transaction, user);
    if (!row || row->userType != kGuestType || storedPassword.empty() ||
        transaction.row("SELECT 1 FROM users WHERE account = ?", {std::string(mobile)}))
        return false;
    transaction.run("UPDATE users SET account = ?, password_hash = ?, user_type = ?, mobile = ? WHERE id = ?",
                    {std::string(mobile), hashPassword(storedPassword), std::int64_t{kNormalType},
                     std::string(mobile), user});
    return true;
}

bool Users::bindMobile(Transaction& transaction, UserId user, std::string_view mobile) {
    transaction.run("UPDATE users SET mobile = ? WHERE id = ? AND mobile = ''", {std::string(mobile), user});
    return transaction.changes() == 1;
}

std::string Users::openSession(Transaction& transaction, UserId user) {
    auto key = randomHex(kSessionKeyBytes);
    transaction.run("DELETE FROM sessions WHERE user_id = ?", {user});
    transaction.run("INSERT INTO sessions (key_hash, user_id, created) VALUES (?, ?, ?)",
                    {digestHex(key), user, theClock ? theClock->now() : UnixTime{0}});
    transaction.run("UPDATE users SET logins = logins + 1 WHERE id = ?", {user});
    return key;
}

bool Users::checkSession(Transaction& transaction, UserId user, std::string_view key) const {
    if (key.empty())
        return false;
    const auto row = transaction.row("SELECT user_id FROM sessions WHERE key_hash = ?", {digestHex(key)});
    return row && row->integer(0) == user;
}

std::string Users::issueToken(Transaction& transaction, UserId user, UnixTime expires) {
    auto token = randomHex(kSessionKeyBytes);
    transaction.run("INSERT INTO tokens (token_hash, user_id, expires) VALUES (?, ?, ?)",
                    {digestHex(token), user, expires});
    return token;
}

bool Users::checkToken(Transaction& transaction, UserId user, std::string_view token) const {
    if (token.empty())
        return false;
    const auto row =
        transaction.row("SELECT user_id, expires FROM tokens WHERE token_hash = ?", {digestHex(token)});
    const UnixTime now = theClock ? theClock->now() : UnixTime{0};
    return row && row->integer(0) == user && row->integer(1) >= now;
}

std::string Users::issuePhoneToken(Transaction& transaction, std::string_view mobile, UnixTime expires) {
    auto token = randomHex(kSessionKeyBytes);
    transaction.run("INSERT INTO phone_tokens (token_hash, mobile, expires) VALUES (?, ?, ?)",
                    {digestHex(token), std::string(mobile), expires});
    return token;
}

std::optional<std::string> Users::phoneOfToken(Transaction& transaction, std::string_view token) const {
    if (token.empty())
        return std::nullopt;
    const auto row =
        transaction.row("SELECT mobile, expires FROM phone_tokens WHERE token_hash = ?", {digestHex(token)});
    const UnixTime now = theClock ? theClock->now() : UnixTime{0};
    if (!row || row->integer(1) < now)
        return std::nullopt;
    return row->text(0);
}

bool Users::tokenOpens(Transaction& transaction, UserId user, std::string_view token) const {
    if (checkToken(transaction, user, token))
        return true;
    const auto phone = phoneOfToken(transaction, token);
    const auto row = find(transaction, user);
    return phone && row && !row->mobile.empty() && row->mobile == *phone;
}

bool Users::mayLogIn(Transaction& transaction, UserId user) const {
    return !transaction.row("SELECT 1 FROM login_refusals WHERE user_id = ?", {user});
}

void Users::setLoginRight(Transaction& transaction, UserId user, bool allowed) {
    if (allowed)
        transaction.run("DELETE FROM login_refusals WHERE user_id = ?", {user});
    else
        transaction.run("INSERT OR IGNORE INTO login_refusals (user_id) VALUES (?)", {user});
}

void Users::setMobile(Transaction& transaction, UserId user, std::string_view mobile) {
    transaction.run("UPDATE users SET mobile = ? WHERE id = ?", {std::string(mobile), user});
}

UserId Users::externalUser(Transaction& transaction, std::string_view externalId, std::string_view nickname) {
    // Like a guest serial, the other platform's identity is a credential and is kept as a digest.
    const auto externalDigest = digestHex(externalId);
    if (const auto row = transaction.row("SELECT user_id FROM external_accounts WHERE external_hash = ?",
                                         {externalDigest}))
        return row->integer(0);
    const UserId user =
        insertUser(transaction, std::nullopt, std::nullopt, std::nullopt, nickname, kNormalType);
    transaction.run("INSERT INTO external_accounts (external_hash, user_id) VALUES (?, ?)",
                    {externalDigest, user});
    return user;
}

bool Users::checkBankPassword(Transaction& transaction, UserId user, std::string_view password,
                              std::string_view defaultPassword) const {
    const auto row = transaction.row("SELECT bank_password_hash FROM users WHERE id = ?", {user});
    if (!row)
        return false;
    if (row->isNull(0))
        return !defaultPassword.empty() && password == defaultPassword;
    return verifyPassword(row->text(0), password);
}

void Users::setBankPassword(Transaction& transaction, UserId user, std::string_view password) {
    transaction.run("UPDATE users SET bank_password_hash = ? WHERE id = ?", {hashPassword(password), user});
}

bool checkSession(Store& store, const Users& users, UserId user, std::string_view key) {
    return store.transact(
        [&](Transaction& transaction) { return users.checkSession(transaction, user, key); });
}

bool looksLikeMobile(std::string_view number) {
    return number.size() == 11 && number.front() == '1' &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace veruvu::local
