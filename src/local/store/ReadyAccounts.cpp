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

} // namespace

void addReadyAccounts(Store& store, Users& users) {
    const auto text = theResources->read(kContent);
    if (!text)
        return;
    const auto json = parseJson(*text);
    const auto accounts = json ? decodeJson<std::vector<ReadyAccount>>(*json) : std::nullopt;
    if (!accounts)
        throw std::runtime_error(fmt::format("the centre's content {} is malformed", kContent));
    store.transact([&](Transaction& transaction) {
        // On a first start the slow hashes are most of the time before the first frame, so the missing
        // accounts' hashes are made side by side.
        std::vector<std::pair<const ReadyAccount*, std::future<std::string>>> hashing;
        for (const auto& ready : *accounts)
            if (!ready.account.empty() && !users.hasAccount(transaction, ready.account))
                hashing.emplace_back(&ready,
                                     std::async(std::launch::async, hashPassword, MD5String(ready.password)));
        for (auto& [ready, hash] : hashing) {
            const auto user =
                users.createHashedAccount(transaction, ready->account, hash.get(), ready->nickname);
            if (!user)
                continue;
            users.setMobile(transaction, *user, ready->mobile);
            users.setLoginRight(transaction, *user, ready->loginRight);
        }
    });
}

} // namespace veruvu::local
