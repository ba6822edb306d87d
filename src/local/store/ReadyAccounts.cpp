#include "local/store/ReadyAccounts.h"

#include "base/Json.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/Resources.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

#include <fmt/core.h>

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
        for (const auto& ready : *accounts) {
            const auto user =
                users.createAccount(transaction, ready.account, MD5String(ready.password), ready.nickname);
            if (!user)
                continue;
            users.setMobile(transaction, *user, ready.mobile);
            users.setLoginRight(transaction, *user, ready.loginRight);
        }
    });
}

} // namespace veruvu::local
