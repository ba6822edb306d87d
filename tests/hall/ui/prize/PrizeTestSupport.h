/*
 * Gives the prize tests a fixture that logs in, opens screens and reaches behind them into the
 * local centre. Screens are worked through the driver, while balances, records and receivers are
 * set or read directly in the store, past the web interface and its faults. A test logs in first,
 * because the store helpers work on the current player.
 */
#pragma once

#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

/// The prize screens against the local centre, for the ready account with a bound mobile or for a guest.
class PrizeScreenTest : public ::testing::Test {
protected:
    static constexpr int kPhoneCredit = 1001;
    static constexpr int kCoins = 1002;
    static constexpr int kPlayingCards = 1003;
    static constexpr int kFlask = 1004;
    static constexpr int kSoldOut = 1006;

    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    void logInWithBoundMobile() { testing::logInWithBoundMobile(driver); }
    // May also be called after another login, to go on with the same driver as a different
    // account.
    void logInAsGuest(std::string_view mac = "02:00:00:00:0c:01") {
        connectAsGuestOf(driver, mac).settle();
        driver.showBlankScene();
    }
    void open(const ScreenOpeners::Maker<>& opener) {
        addToRunningScene(opener());
        driver.settle();
    }

    template <class F>
    auto inStore(F&& request) {
        // Runs the request as one transaction and hands back its result by value.
        return driver.app().localCentre().store().transact(std::forward<F>(request));
    }
    Amount tickets() { return ledgerBalance(driver, local::Purse::AwardTicket); }
    void setTickets(Amount count) {
        setLedgerBalance(driver, local::Purse::AwardTicket, count);
        // Gives the client time to learn of the new balance before a screen relies on it.
        driver.wait(0.5);
    }
    /// Past exchanges of the player, oldest first.
    void addRecords(int count) {
        // The times rise with i, so 旧记录0 is the oldest and comes last in a list that starts with
        // the newest.
        inStore([&](local::Transaction& transaction) {
            for (int i = 0; i < count; ++i)
                transaction.run(
                    "INSERT INTO prize_exchanges (user_id, template_id, name, count, time, status) "
                    "VALUES (?, 1002, ?, 1, ?, 1)",
                    {theMyself->GetId(), fmt::format("旧记录{}", i), std::int64_t{1000 + i}});
        });
    }
    /// The receiver kept with the player's latest exchange or claim, if any.
    std::optional<std::string> lastReceiverAddress() {
        // The result is empty both when the player has no exchange and when the latest one was
        // stored without an address, as the query looks only at the row with the highest id.
        return inStore([&](local::Transaction& transaction) -> std::optional<std::string> {
            const auto row = transaction.row(
                "SELECT receiver_address FROM prize_exchanges WHERE user_id = ? ORDER BY id DESC LIMIT 1",
                {theMyself->GetId()});
            return row && !row->isNull(0) ? std::optional(row->text(0)) : std::nullopt;
        });
    }
    /// The row of the player's first won prize of that template.
    std::string wonPrizeRow(int templateId) {
        // Gives the widget name of the list row, such as prize_ and the id. With no such prize the
        // id is 0, so the name matches no stored prize.
        const auto id = inStore([&](local::Transaction& transaction) {
            const auto row =
                transaction.row("SELECT id FROM won_prizes WHERE user_id = ? AND template_id = ?",
                                {theMyself->GetId(), std::int64_t{templateId}});
            return row ? row->integer(0) : 0;
        });
        return fmt::format("prize_{}", id);
    }
    // Compares whole texts, not parts, and only with what is on screen now. A toast has to be
    // looked for before it goes.
    bool sees(std::string_view text) const {
        const auto texts = driver.shownTexts();
        return std::ranges::find(texts, std::string(text)) != texts.end();
    }

    // Must stay above faults, which is initialised through it; members are built in the order of
    // their declaration.
    Driver driver;
    local::WebFaults& faults = driver.app().localCentre().web().faults();
};

} // namespace veruvu::testing
