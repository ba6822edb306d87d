/*
 * Runs Store, Ledger and Users against a real database file in a temporary folder, with no app
 * around them. Changes are made inside store->transact, and what the ledger reports about them is
 * collected in pushes, so a test can compare balances with notifications. open() rebuilds all
 * three objects over the same file, which shows what was really written. The expected numbers rest
 * on the starter kit: 1000 wealth and three of item 2.
 */
#include "engine/storage/Codecs.h"
#include "local/store/Crypto.h"
#include "local/store/Users.h"

#include <gtest/gtest.h>

namespace veruvu::local {

namespace {

using ServiceString::UpdateDefine::UserField;

/// A store in a folder of its own, opened again on demand as a restart would.
class LedgerTest : public ::testing::Test {
protected:
    // The random suffix keeps test runs that share the temporary directory out of each other's
    // files.
    LedgerTest() : _folder(std::filesystem::temp_directory_path() / ("ledger-" + randomHex(6))) { open(); }
    ~LedgerTest() override { std::filesystem::remove_all(_folder); }

    void open() {
        // Released in reverse order of building, because users works on the ledger it was given.
        // The old store is closed before the new one opens the same file, so the data has to come
        // from disk.
        users.reset();
        ledger.reset();
        store.reset();
        store = std::make_unique<Store>(_folder / "centre.db");
        ledger = std::make_unique<Ledger>([this](const LedgerPush& push) { pushes.push_back(push); });
        users = std::make_unique<Users>(*ledger,
                                        StarterKit{.wealth = 1000, .items = {{.itemId = 2, .count = 3}}});
    }

    // A random serial gives each call a new guest. The pushes are cleared afterwards so that tests
    // count from zero, whatever creating the user reported.
    UserId newUser() {
        const auto user = store->transact([&](Transaction& t) { return users->guest(t, randomHex(8)); });
        pushes.clear();
        return user;
    }
    Amount balance(UserId user, Purse purse) {
        return store->transact([&](Transaction& t) { return ledger->balance(t, user, purse); });
    }

    Path _folder;
    std::unique_ptr<Store> store;
    std::unique_ptr<Ledger> ledger;
    std::unique_ptr<Users> users;
    std::vector<LedgerPush> pushes;
};

TEST_F(LedgerTest, RefusesAnOverdraftWholeAndPushesNothingForIt) {
    const auto user = newUser();
    const bool posted = store->transact([&](Transaction& t) {
        // Each withdrawal is affordable alone, but 1000 - 600 - 600 is -200, so the whole list
        // must be refused. The refusal is a return value and no exception, so post itself has to
        // leave the 600 for the bank unbooked.
        return ledger->post(t, user, {{Purse::Bank, 600}, {Purse::Wealth, -600}, {Purse::Wealth, -600}},
                            "test");
    });
    EXPECT_FALSE(posted);
    EXPECT_EQ(balance(user, Purse::Wealth), 1000);
    EXPECT_EQ(balance(user, Purse::Bank), 0);
    // The starter kit holds three of item 2, so taking four would leave -1.
    EXPECT_FALSE(store->transact([&](Transaction& t) { return ledger->changeItem(t, user, 2, -4, "test"); }));
    // 1000 plus the largest amount does not fit in the type. The check has to happen before the
    // addition, as signed overflow is undefined in C++.
    constexpr Amount kLargest = std::numeric_limits<Amount>::max();
    EXPECT_FALSE(store->transact([&](Transaction& t) {
        return ledger->post(t, user, {{Purse::Wealth, kLargest}}, "test");
    })) << "no balance wraps round";
    // The other end of the range: 1000 plus the smallest amount does fit, but lies far below zero.
    // Code that negates an amount to compare it would overflow here.
    EXPECT_FALSE(store->transact([&](Transaction& t) {
        return ledger->post(t, user, {{Purse::Wealth, std::numeric_limits<Amount>::min()}}, "test");
    }));
    EXPECT_FALSE(
        store->transact([&](Transaction& t) { return ledger->changeItem(t, user, 2, kLargest, "test"); }));
    EXPECT_EQ(balance(user, Purse::Wealth), 1000);
    EXPECT_TRUE(pushes.empty());
}

TEST_F(LedgerTest, PushesOnceACommitWithTheFieldsAndItemsThatChanged) {
    const auto user = newUser();
    // Three changes share one transaction and must come out as one push. The lambda returns
    // nothing because ASSERT_TRUE can only be used in a function returning void, and a failing one
    // leaves just the lambda.
    store->transact([&](Transaction& t) {
        ASSERT_TRUE(ledger->post(t, user, {{Purse::Wealth, -300}, {Purse::Bank, 300}}, "deposit"));
        ASSERT_TRUE(ledger->post(t, user, {{Purse::Diamond, 5}}, "gift"));
        ASSERT_TRUE(ledger->changeItem(t, user, 2, -1, "horn"));
        EXPECT_TRUE(pushes.empty()) << "nothing is pushed before the commit";
    });
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].user, user);
    // The 300 moved to the bank show up as a change of wealth only; the bank purse adds no field
    // of its own to the push.
    EXPECT_EQ(pushes[0].fields, (std::set{UserField::USER_FIELD_WEALTH, UserField::USER_FIELD_DIAMOND}));
    EXPECT_EQ(pushes[0].items, std::set{2});
}

TEST_F(LedgerTest, ARequestThatFailsHalfwayLeavesNoTraceAndTheRestSurvivesARestart) {
    const auto user = newUser();
    store->transact([&](Transaction& t) {
        ASSERT_TRUE(ledger->post(t, user, {{Purse::Wealth, -100}}, "fee"));
    });
    // The deposit itself succeeds, then the statement on a table that does not exist throws. The
    // error has to leave the lambda for transact to undo the deposit.
    EXPECT_THROW(store->transact([&](Transaction& t) {
        ASSERT_TRUE(ledger->post(t, user, {{Purse::Wealth, -500}, {Purse::Bank, 500}}, "deposit"));
        t.run("INSERT INTO no_such_table VALUES (1)");
    }),
                 StoreError);
    EXPECT_EQ(pushes.size(), 1u) << "the rolled-back request pushed nothing";
    open();
    // 1000 less the fee of 100. Had the failed deposit been kept, this would read 400 and the bank
    // 500.
    EXPECT_EQ(balance(user, Purse::Wealth), 900);
    EXPECT_EQ(balance(user, Purse::Bank), 0);
    // The next transaction starts with no pushes left over from the failed one.
    pushes.clear();
    store->transact([&](Transaction& t) { ASSERT_TRUE(ledger->post(t, user, {{Purse::Gold, 1}}, "gift")); });
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].fields, std::set{UserField::USER_FIELD_GOLD});
}

TEST_F(LedgerTest, PasswordsSessionsAndTokensAreCheckedAndNeverStoredAsGiven) {
    // Users is handed the digest of a password, not its text. The digest is enough to log in, so
    // the search of the files below looks for it as well.
    const auto stored = MD5String("secret");
    const auto user =
        store->transact([&](Transaction& t) { return users->createAccount(t, "player", stored, "玩家"); });
    ASSERT_TRUE(user);
    store->transact([&](Transaction& t) {
        EXPECT_FALSE(users->createAccount(t, "player", stored, "别人")) << "names are unique";
        EXPECT_EQ(users->checkPassword(t, "player", stored), user);
        EXPECT_FALSE(users->checkPassword(t, "player", MD5String("wrong")));
        const auto key = users->openSession(t, *user);
        EXPECT_TRUE(users->checkSession(t, *user, key));
        // A key counts only together with the user it was opened for.
        EXPECT_FALSE(users->checkSession(t, *user + 1, key));
        EXPECT_FALSE(users->checkSession(t, *user, ""));
        const auto second = users->openSession(t, *user);
        EXPECT_FALSE(users->checkSession(t, *user, key)) << "a new session ends the old one";
        EXPECT_TRUE(users->checkSession(t, *user, second));
        // The argument is a point in time, 60 past the clock's now, not a duration. This fixture
        // starts no app, so theClock may be null and the bare 60 takes its place.
        const auto token = users->issueToken(t, *user, theClock ? theClock->now() + 60 : 60);
        EXPECT_TRUE(users->checkToken(t, *user, token));
        EXPECT_FALSE(users->checkToken(t, *user, token + "0"));
        // The last argument is the default password. It opens the bank until the user has set one;
        // after that only the user's own counts, though the default is still passed in.
        EXPECT_TRUE(users->checkBankPassword(t, *user, "123456", "123456"));
        users->setBankPassword(t, *user, "654321");
        EXPECT_FALSE(users->checkBankPassword(t, *user, "123456", "123456"));
        EXPECT_TRUE(users->checkBankPassword(t, *user, "654321", "123456"));
    });
    // Closes the database before its bytes are read. The write-ahead file is searched too, since
    // committed rows can still lie there, and a missing file counts as empty.
    store.reset();
    const auto file =
        readFile(_folder / "centre.db").value_or("") + readFile(_folder / "centre.db-wal").value_or("");
    EXPECT_EQ(file.find(stored), std::string::npos);
    EXPECT_EQ(file.find("654321"), std::string::npos);
}

TEST_F(LedgerTest, AFileThatIsNoStoreIsSetAsideWholeAndAFreshStoreTakesItsPlace) {
    const auto file = _folder / "other.db";
    // A page full of x lacks the header of an SQLite database, so the store cannot take the file
    // for one of its own.
    const std::string noise(4096, 'x');
    ASSERT_TRUE(saveFile(file, noise));
    ASSERT_TRUE(saveFile(file.string() + "-wal", noise));
    // Opening is what moves the damaged file and its journal aside. A journal left behind would
    // sit beside a new database it does not belong to.
    Store fresh(file);
    ASSERT_TRUE(fresh.damagedFile());
    EXPECT_EQ(*fresh.damagedFile(), file.string() + ".damaged");
    EXPECT_EQ(readFile(*fresh.damagedFile()), noise);
    EXPECT_EQ(readFile(file.string() + "-wal.damaged"), noise) << "its journal goes with it";
    fresh.transact([](Transaction& t) { EXPECT_EQ(t.row("SELECT COUNT(*) FROM users")->integer(0), 0); });
    // Opened while the first store still holds the file, so a database in use must not be taken
    // for a damaged one.
    EXPECT_FALSE(Store(file).damagedFile()) << "the fresh one opens as it is";
}

TEST_F(LedgerTest, AStoredNumberThatIsNoNumberFailsItsRequestWholeInsteadOfReadingAsAPart) {
    // The column has no type, so SQLite keeps '12abc' as text. Its own conversion to an integer
    // would read the leading 12 and hide the damage.
    store->transact([](Transaction& t) { t.run("CREATE TABLE odd (value)"); });
    store->transact([](Transaction& t) { t.run("INSERT INTO odd (value) VALUES ('12abc')"); });
    EXPECT_THROW(store->transact([](Transaction& t) { return t.row("SELECT value FROM odd")->integer(0); }),
                 StoreError);
}

TEST_F(LedgerTest, AFeaturesTablesAreMadeOnceAndABadSchemaChangesNothing) {
    constexpr std::string_view kLots =
        "CREATE TABLE IF NOT EXISTS lots (id INTEGER PRIMARY KEY, price INTEGER);";
    store->addTables(kLots);
    store->transact([](Transaction& t) { t.run("INSERT INTO lots (price) VALUES (?)", {std::int64_t{5}}); });
    // Adding the tables again after reopening must keep the row with price 5, which the IF NOT
    // EXISTS in the schema allows.
    open();
    store->addTables(kLots);
    EXPECT_EQ(store->transact([](Transaction& t) { return t.row("SELECT price FROM lots")->integer(0); }), 5);

    // The first statement is valid and the second is cut off. Both have to fail together, so the
    // table half must be gone afterwards.
    EXPECT_THROW(store->addTables("CREATE TABLE IF NOT EXISTS half (a); CREATE TABLE broken ("), StoreError);
    EXPECT_FALSE(store->transact([](Transaction& t) {
        return t.row("SELECT name FROM sqlite_master WHERE name = 'half'").has_value();
    }));
    // Tables cannot be added from inside a running transaction; the call throws.
    EXPECT_THROW(store->transact([&](Transaction&) { store->addTables(kLots); }), StoreError);
}

} // namespace

} // namespace veruvu::local
