/*
 * Checks the accounts that ReadyAccounts puts into a store, seen from outside by logging in with a
 * password. The store is a file of the test's own in the driver's data folder, apart from the
 * running app's. Building a second ReadyAccounts over the same store stands for the next start of
 * the app.
 */
#include "local/store/ReadyAccounts.h"

#include "engine/storage/Codecs.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace local;

class ReadyAccountsTest : public ::testing::Test {
protected:
    ReadyAccountsTest() { driver.startApp(); }

    // Passes on the digest of the password, the form in which Users compares it, and gives back
    // the user or nothing.
    std::optional<UserId> logIn(Transaction& transaction, std::string_view account,
                                std::string_view password) {
        return users.checkPassword(transaction, account, MD5String(password));
    }

    // Members are built from top to bottom, and the order matters: the store's path comes from the
    // driver, and users needs the ledger. startApp runs in the constructor's body, after all of
    // them.
    Driver driver;
    Store store{driver.settings().dataFolder / "ready-test.db"};
    Ledger ledger{[](const LedgerPush&) {}};
    Users users{ledger, {}};
};

} // namespace

TEST_F(ReadyAccountsTest, JoinTheStoreBeforeItIsNextReadAndStayThoughThatRequestFails) {
    const ReadyAccounts ready(store, users);
    EXPECT_THROW(store.transact([&](Transaction& transaction) {
        EXPECT_TRUE(logIn(transaction, "veruvu", "veruvu123"));
        // Undoes everything this request did. The accounts were just found inside it, so the
        // second request shows that they were not made as part of it.
        throw StoreError("the request fails");
    }),
                 StoreError);
    store.transact([&](Transaction& transaction) {
        EXPECT_TRUE(logIn(transaction, "veruvu", "veruvu123"));
        EXPECT_FALSE(logIn(transaction, "veruvu", "veruvu12"));
        EXPECT_TRUE(logIn(transaction, "veruvu2", "veruvu123"));
    });
}

TEST_F(ReadyAccountsTest, AnAccountThatExistsIsLeftAsItsPlayerMadeIt) {
    { const ReadyAccounts ready(store, users); }
    // The first ReadyAccounts is already destroyed here, so the accounts do not depend on it
    // staying alive.
    store.transact([&](Transaction& transaction) {
        const auto user = logIn(transaction, "veruvu", "veruvu123");
        ASSERT_TRUE(user);
        EXPECT_TRUE(users.changePassword(transaction, *user, MD5String("veruvu123"), MD5String("changed")));
    });
    // The next start finds every account there and makes none again.
    const ReadyAccounts again(store, users);
    store.transact([&](Transaction& transaction) {
        // Making the account again would bring the first password back, and this login would
        // succeed.
        EXPECT_FALSE(logIn(transaction, "veruvu", "veruvu123"));
        EXPECT_TRUE(logIn(transaction, "veruvu", "changed"));
    });
}

} // namespace veruvu::testing
