#pragma once

#include "base/Clock.h"
#include "base/Record.h"
#include "local/store/Ledger.h"

#include <optional>
#include <string>
#include <vector>

namespace veruvu::local {

/// What a new player is given, so that every feature can be tried.
struct StarterKit {
    struct Item {
        int itemId = 0;
        Amount count = 0;
        VERUVU_FIELDS(itemId, count)
    };
    /// A prize won and not yet claimed, as the package page lists it.
    struct Prize {
        int templateId = 0;
        Amount count = 1;
        /// How long it may be claimed; 0 for no limit.
        int days = 0;
        VERUVU_FIELDS(templateId, count, days)
    };
    Amount wealth = 0;
    Amount diamond = 0;
    Amount gold = 0;
    Amount awardTicket = 0;
    std::vector<Item> items;
    std::vector<Prize> prizes;

    VERUVU_FIELDS(wealth, diamond, gold, awardTicket, items, prizes)
};

/// A user as the store keeps it. Balances and items are the ledger's.
struct UserRow {
    UserId id = 0;
    std::string account;
    std::string nickname;
    int userType = 0;
    int gender = 0;
    int faceId = 0;
    std::string customFace;
    std::string mobile;
    int guardianType = 0;
    bool bankPasswordSet = false;
    int logins = 0;
};

/// Accounts, guests, sessions and tokens. Passwords and bank passwords are kept only as slow hashes,
/// session keys and tokens only as digests.
class Users {
public:
    static constexpr UserId kFirstUserId = 100001;
    static constexpr int kSessionKeyBytes = 16;

    Users(Ledger& ledger, StarterKit starter) : _ledger(ledger), _starter(std::move(starter)) {}

    std::optional<UserRow> find(Transaction& transaction, UserId user) const;
    /// Nothing when the name is taken. The password is in the form the client stores.
    std::optional<UserId> createAccount(Transaction& transaction, std::string_view account,
                                        std::string_view storedPassword, std::string_view nickname);
    /// The same with the password's slow hash made beforehand, so that several can be made side by side.
    std::optional<UserId> createHashedAccount(Transaction& transaction, std::string_view account,
                                              std::string passwordHash, std::string_view nickname);
    bool hasAccount(Transaction& transaction, std::string_view account) const;
    /// The guest of that device serial, made on its first visit.
    UserId guest(Transaction& transaction, std::string_view serial);
    /// The guest of that device serial, if it has visited.
    std::optional<UserId> findGuest(Transaction& transaction, std::string_view serial) const;
    std::optional<UserId> checkPassword(Transaction& transaction, std::string_view account,
                                        std::string_view storedPassword) const;
    bool changePassword(Transaction& transaction, UserId user, std::string_view oldStored,
                        std::string_view newStored);
    /// Makes a guest a normal user whose account name is its mobile number, bound as its phone. False, and
    /// nothing changed, when the user is no guest or the name is taken.
    bool upgradeGuest(Transaction& transaction, UserId user, std::string_view mobile,
                      std::string_view storedPassword);
    /// False, and nothing changed, when the user has a number bound already.
    bool bindMobile(Transaction& transaction, UserId user, std::string_view mobile);

    /// Counts the login, and gives a fresh session key; the user's earlier keys stop working.
    std::string openSession(Transaction& transaction, UserId user);
    bool checkSession(Transaction& transaction, UserId user, std::string_view key) const;

    /// A token for a later login without the password, valid until `expires`.
    std::string issueToken(Transaction& transaction, UserId user, UnixTime expires);
    bool checkToken(Transaction& transaction, UserId user, std::string_view token) const;

    /// A token of a phone number, proven by an SMS code: it logs in to every account of that number.
    std::string issuePhoneToken(Transaction& transaction, std::string_view mobile, UnixTime expires);
    /// The number whose live token this is.
    std::optional<std::string> phoneOfToken(Transaction& transaction, std::string_view token) const;
    /// Whether a token logs in to the user: the user's own, or one of the number bound to the user.
    bool tokenOpens(Transaction& transaction, UserId user, std::string_view token) const;

    /// Whether the account may log in at all; an account is allowed unless it has been refused.
    bool mayLogIn(Transaction& transaction, UserId user) const;
    void setLoginRight(Transaction& transaction, UserId user, bool allowed);
    void setMobile(Transaction& transaction, UserId user, std::string_view mobile);

    /// The account that an identity of another platform logs in to, made on its first visit.
    UserId externalUser(Transaction& transaction, std::string_view externalId, std::string_view nickname);

    /// An unset bank password is the default one of the settings.
    bool checkBankPassword(Transaction& transaction, UserId user, std::string_view password,
                           std::string_view defaultPassword) const;
    void setBankPassword(Transaction& transaction, UserId user, std::string_view password);

private:
    UserId insertUser(Transaction& transaction, const std::optional<std::string>& account,
                      const std::optional<std::string>& serial,
                      const std::optional<std::string>& passwordHash, std::string_view nickname,
                      int userType);

    Ledger& _ledger;
    StarterKit _starter;
};

/// A mainland mobile number: 11 digits beginning with 1.
bool looksLikeMobile(std::string_view number);

/// What the web API asks of every request of a logged-in user. Runs a transaction of its own.
bool checkSession(Store& store, const Users& users, UserId user, std::string_view key);

} // namespace veruvu::local
