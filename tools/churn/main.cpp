// Runs the real app without a display on a data folder and plays, round after round, what moves wealth:
// a bank deposit and withdrawal, a purchase paid on the device's sheet, and a hand at a wealth room. It
// says on standard output when each begins and when each is kept, so that a test can kill it in the middle
// and then look at what the folder holds. It can also stop in the middle of a hand's settlement in the
// store, so that the kill lands there.

#include "app/Options.h"
#include "base/Text.h"
#include "engine/storage/FileSaver.h"
#include "hall/controller/Openers.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Rooms.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "support/Driver.h"
#include "support/Login.h"
#include "vaz/GameApp.h"
#include "vaz/VazMain.h"
#include "vaz/core/control/DataCenter.h"

#include <iostream>

using namespace veruvu;
using testing::Driver;
using testing::DriverError;

namespace {

constexpr std::string_view kOptions =
    "  --rounds N             play N rounds and stop (default: until killed)\n"
    "  --pause                after the login, wait until standard input ends\n"
    "  --hold-settlement AT   stop in the first hand's settlement until standard input ends: AT is begun\n"
    "                         (nothing written), written (not committed) or committed (the player not "
    "told)\n";
constexpr Amount kBankStep = 1000;
/// Ten diamonds, the smallest pack of the diamond page.
constexpr int kDiamondPack = 401;
constexpr int kWealthRoom = 101;
constexpr double kLongestHandSeconds = 900;

template <class... Args>
void say(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
    std::fflush(stdout);
}

/// Waits until standard input ends.
void waitForInputToEnd() {
    for (std::string line; std::getline(std::cin, line);) {
    }
}

/// Follows each hand's settlement in the store: says when one is kept, and stops in the first one at the
/// moment asked for, saying so, until standard input ends.
class SettlementWatch {
public:
    explicit SettlementWatch(std::optional<std::string> holdAt) : _holdAt(std::move(holdAt)) {}

    void operator()(local::Transaction& transaction, std::string_view reason, local::Ledger::Stage stage) {
        if (reason != local::LedgerReason::HandResult)
            return;
        if (stage == local::Ledger::Stage::Checked) {
            _before = transaction.row("SELECT COALESCE(MAX(id), 0) FROM ledger")->integer(0);
            return hold("begun", 0);
        }
        // A hand that moves no wealth writes no line.
        _line = transaction
                    .row("SELECT COALESCE(MAX(id), 0) FROM ledger WHERE id > ? AND reason = ?",
                         {_before, std::string(reason)})
                    ->integer(0);
        hold("written", _line);
        transaction.afterCommit([this, line = _line] {
            say("kept settlement {}", line);
            hold("committed", line);
        });
    }

    /// The journal line of the last hand's score; 0 when it moved no wealth.
    std::int64_t lastLine() const { return _line; }

private:
    void hold(std::string_view moment, std::int64_t line) {
        if (_holdAt != moment)
            return;
        _holdAt.reset();
        say("holding {} {}", moment, line);
        waitForInputToEnd();
    }

    std::optional<std::string> _holdAt;
    std::int64_t _before = 0;
    std::int64_t _line = 0;
};

/// The last line of the journal: everything up to it is kept on disk.
std::int64_t lastJournalLine(Driver& driver) {
    return driver.app().localCentre().store().transact([](local::Transaction& transaction) {
        return transaction.row("SELECT COALESCE(MAX(id), 0) FROM ledger")->integer(0);
    });
}

void kept(Driver& driver, std::string_view what) {
    say("kept {} {}", what, lastJournalLine(driver));
}

void logIn(Driver& driver) {
    testing::logInReadyAccount(driver);
    if (theMyself->GetAccount() != testing::kReadyAccount)
        throw DriverError("the login failed");
    driver.showBlankScene();
    say("logged-in {}", theMyself->GetId());
}

void moveThroughTheBank(Driver& driver) {
    say("begin bank");
    const auto password = theHostConfig->GetSetting("DEFAULT_BANK_PASSWORD");
    thePlazaSession->SendLoginBank(password, ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
    driver.settle();
    thePlazaSession->SendDepositWealth(kBankStep);
    driver.settle();
    kept(driver, "deposit");
    thePlazaSession->SendWithdrawWealth(password, kBankStep, ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD);
    driver.settle();
    kept(driver, "withdrawal");
}

/// Buys the pack on the shop's diamond page and pays on the device's sheet.
void buyDiamonds(Driver& driver) {
    say("begin purchase");
    addToRunningScene(theScreenOpeners->rechargeLayer(RechargePage::Diamond));
    driver.settle();
    driver.tap(fmt::format("buy_pack_{}", kDiamondPack)).settle();
    driver.tap("sheet_succeed_btn").settle();
    kept(driver, "purchase");
    driver.showBlankScene();
}

bool handEnded(int hands) {
    auto* session = theGameAppRuntime->GetRoomSession();
    return session && session->GetGameFrame().GetCurrentRound() >= hands &&
           session->GetMyself()->status != RoomUser::Status::Playing;
}

/// Every chair's running total at the table, as the player's client shows it.
std::vector<std::int64_t> shownTotals(const vaz::GameState& state) {
    std::vector<std::int64_t> totals;
    for (int chair = 0; chair < state.playerCount(); ++chair)
        totals.push_back(state.totalScore(chair));
    return totals;
}

/// Sits down, gets ready and lets the hand play itself out: the player times out into trustee play. Says
/// what the table showed the hand to bring each chair, the player's own first, beside its journal line.
void playAHand(Driver& driver, const SettlementWatch& settlements) {
    say("begin hand");
    RoomInfo room;
    room.id = kWealthRoom;
    theRoomController->EnterRoom(room);
    driver.wait(0.5).settle();
    if (!theGameAppRuntime->IsStarted())
        throw DriverError("the table did not open");
    auto& client = vaz::theVq->gameInstance->getDataInstance()->getClient();
    const auto before = shownTotals(client.state());
    client.sendReady();
    for (double second = 0; second < kLongestHandSeconds && !handEnded(1); second += 5)
        driver.wait(5);
    if (!handEnded(1))
        throw DriverError("the hand never ended");
    driver.settle();
    const auto after = shownTotals(client.state());
    if (after.size() != before.size())
        throw DriverError("the table changed its number of chairs");
    std::string scores;
    for (std::size_t chair = 0; chair < after.size(); ++chair)
        scores += fmt::format(" {}", after[chair] - before[chair]);
    const auto mine = client.state().localChair();
    say("shown {} {}{}", settlements.lastLine(), after.at(mine) - before.at(mine), scores);
    kept(driver, "hand");
    vaz::theVq->gameInstance->exitGame();
    driver.settle();
    driver.showBlankScene();
}

/// Takes "--pause" out of the arguments.
bool takePause(std::vector<std::string>& arguments) {
    return std::erase(arguments, "--pause") > 0;
}

/// Takes "--hold-settlement AT" out of the arguments.
std::optional<std::string> takeHold(std::vector<std::string>& arguments) {
    const auto option = std::ranges::find(arguments, "--hold-settlement");
    if (option == arguments.end() || option + 1 == arguments.end())
        return std::nullopt;
    std::string moment = *(option + 1);
    arguments.erase(option, option + 2);
    return moment;
}

/// Takes "--rounds N" out of the arguments.
std::optional<int> takeRounds(std::vector<std::string>& arguments) {
    const auto option = std::ranges::find(arguments, "--rounds");
    if (option == arguments.end() || option + 1 == arguments.end())
        return std::nullopt;
    const auto rounds = parseInt(*(option + 1));
    arguments.erase(option, option + 2);
    return rounds;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto rounds = takeRounds(arguments);
    const bool pause = takePause(arguments);
    const auto holdAt = takeHold(arguments);
    if (holdAt && *holdAt != "begun" && *holdAt != "written" && *holdAt != "committed") {
        fmt::print(stderr, "veruvu-churn: --hold-settlement takes begun, written or committed\n");
        return 2;
    }
    SettlementWatch settlements(holdAt);
    const auto parsed = parseCommandLine(arguments, "veruvu-churn", kOptions);
    if (!parsed.options) {
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
        return parsed.exitCode;
    }
    try {
        Driver driver({.dataFolder = parsed.options->dataFolder,
                       .platform = Platform::Ios,
                       .seed = parsed.options->seed.value_or(1)});
        driver.app().localCentre().ledger().setWitness(std::ref(settlements));
        say("started");
        logIn(driver);
        if (pause) {
            // What the login saved is on the disk, so that the folder stays as it is from here on.
            theFileSaver->flush();
            say("paused");
            waitForInputToEnd();
        }
        for (int round = 0; !rounds || round < *rounds; ++round) {
            moveThroughTheBank(driver);
            buyDiamonds(driver);
            playAHand(driver, settlements);
        }
        driver.checkLog();
    } catch (const FolderInUse& busy) {
        fmt::print(stderr, "veruvu-churn: {}\n", busy.what());
        return 3;
    } catch (const DataFolderBlocked& blocked) {
        fmt::print(stderr, "veruvu-churn: {}\n", blocked.what());
        return 4;
    } catch (const std::exception& error) {
        fmt::print(stderr, "veruvu-churn: {}\n", error.what());
        return 1;
    }
    say("done");
    return 0;
}
