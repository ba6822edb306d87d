/*
 * Finds which accounts of the content the store lacks, has their passwords hashed on other
 * threads, and creates them at the start of the store's next transaction. The list and its hashes
 * live in one shared object, held by both a timer and a hook in the store. Whichever of the two
 * comes first starts the hashing, and the hook then waits for the results.
 */
#include "local/store/ReadyAccounts.h"

#include "base/Json.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/Resources.h"
#include "local/store/Crypto.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

#include <fmt/core.h>

#include <future>
#include <stdexcept>

namespace veruvu::local {

namespace {

constexpr std::string_view kContent = "local/accounts.json";

struct ReadyAccount {
    std::string account;
    /// As the player types it; the store keeps only a slow hash of the form the client sends.
    std::string password;
    std::string nickname;
    std::string mobile;
    bool loginRight = true;
    VERUVU_FIELDS(account, password, nickname, mobile, loginRight)
};

/// When the hashing starts unless the store is used before: the first frame is long on the screen by then.
constexpr double kHashAfterSeconds = 0.5;

} // namespace

struct ReadyAccounts::Hashing {
    std::vector<ReadyAccount> accounts;
    // Runs parallel to accounts: the hash at an index belongs to the account at that index.
    std::vector<std::future<std::string>> hashes;

    void start() {
        // Both the timer and the store's hook call this, and the second call must not hash again.
        // The async policy forces real threads; a deferred hash would run only when its result is
        // asked for.
        if (hashes.empty())
            for (const auto& ready : accounts)
                hashes.push_back(std::async(std::launch::async, hashPassword, MD5String(ready.password)));
    }
};

ReadyAccounts::ReadyAccounts(Store& store, Users& users) {
    const auto text = theResources->read(kContent);
    // Content without this file is allowed and means no ready accounts; only a file that does not
    // parse or decode is an error.
    if (!text)
        return;
    const auto json = parseJson(*text);
    const auto accounts = json ? decodeJson<std::vector<ReadyAccount>>(*json) : std::nullopt;
    if (!accounts)
        throw std::runtime_error(fmt::format("the centre's content {} is malformed", kContent));
    auto hashing = std::make_shared<Hashing>();
    // This lookup runs before the hook below is registered, so it does not set off the wait for
    // the hashes.
    store.transact([&](Transaction& transaction) {
        for (const auto& ready : *accounts)
            if (!ready.account.empty() && !users.hasAccount(transaction, ready.account))
                hashing->accounts.push_back(ready);
    });
    if (hashing->accounts.empty())
        return;
    _hashSoon = theScheduler->after(kHashAfterSeconds, [hashing] { hashing->start(); });
    // The hook keeps a reference to users, which must therefore outlive the next transaction.
    store.beforeNextTransaction([hashing, &users](Transaction& transaction) {
        hashing->start();
        for (std::size_t at = 0; at < hashing->accounts.size(); ++at) {
            const auto& ready = hashing->accounts[at];
            // Taking a hash blocks until its thread is done, and rethrows what the hashing threw.
            // Each future can be read only once.
            const auto user = users.createHashedAccount(transaction, ready.account, hashing->hashes[at].get(),
                                                        ready.nickname);
            if (!user)
                continue;
            users.setMobile(transaction, *user, ready.mobile);
            users.setLoginRight(transaction, *user, ready.loginRight);
        }
    });
}

ReadyAccounts::~ReadyAccounts() = default;

} // namespace veruvu::local
