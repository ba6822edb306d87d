/*
 * Drives the hall client's mail and ranking requests against the centre that runs inside the app,
 * and checks both the answers and what the ledger holds. Answers come back in two ways, so the
 * fixture has two forms of answerOf: one awaits an event on the bus, the other hands the request a
 * callback and runs frames until it is called. The mail helpers build on the first form, while the
 * count of horns is read from the store, so that a payment is proved apart from what the answer
 * claims. Expiry is tested by moving the driver's clock.
 */
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "local/LocalCentre.h"
#include "local/room/ComputerPeople.h"
#include "local/store/Ledger.h"
#include "local/web/BusAnswer.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace HallEventType;

/// The mailbox and the boards as the centre serves them to a guest, asked through the hall's client.
class MailRankServicesTest : public ::testing::Test {
protected:
    MailRankServicesTest() {
        testing::logInAsGuestOf(driver, "02:00:00:00:0f:01");
        driver.wait(1);
    }

    /// The answer that a request publishes on the bus.
    template <class T>
    ApiAnswer<T> answerOf(Event<ApiAnswer<T>> event, const std::function<void()>& send) {
        return awaitBusAnswer(driver, event, send);
    }
    // Looks for the answer before each frame, so a callback made during send costs no waiting. It
    // gives up with a DriverError after 600 frames.
    ApiAnswer<Envelope> answerOf(const std::function<void(ApiCallback<Envelope>)>& send) {
        std::optional<ApiAnswer<Envelope>> answer;
        send([&](const ApiAnswer<Envelope>& got) { answer = got; });
        for (int frames = 0; frames < 600 && !answer; ++frames)
            driver.wait(Driver::kFrameSeconds);
        if (!answer)
            throw DriverError("no answer came");
        return *answer;
    }

    // Asks the centre anew on each call, so a list taken after a claim or a move of the clock
    // shows the state of that moment.
    std::vector<MailRecord> mails() {
        return *answerOf(EVENT_MAIL_LIST_DETAIL, [] { theVqApiRequest->requestMailListDetail(); }).data;
    }
    // Takes the first mail with that title. A missing title throws, which ends the test instead of
    // letting it go on with an id that names nothing.
    std::int64_t idOf(std::string_view title) {
        for (const auto& mail : mails())
            if (mail.Title == title)
                return *mail.Id;
        throw DriverError(fmt::format("no mail \"{}\"", title));
    }
    ApiAnswer<Envelope> claim(std::int64_t id) {
        return answerOf(EVENT_MAIL_ID_RECEIVE, [id] { theVqApiRequest->requestMailIdReceive(id); });
    }
    // Counted in a store transaction, not from anything the client keeps, so it tells what the
    // centre really booked.
    Amount horns() {
        auto& centre = driver.app().localCentre();
        return centre.store().transact([&](local::Transaction& transaction) {
            return centre.ledger().itemCount(transaction, theMyself->GetId(), HallConstants::ITEM_BIG_HORN);
        });
    }

    Driver driver;
};

TEST_F(MailRankServicesTest, AnAttachmentIsPaidOnceAndNeverAfterItsMailHasExpired) {
    const auto horn = idOf("大喇叭体验礼包");
    // Measured before the first claim, so the check below holds whatever the guest started with.
    // One payment gives before + 2; a second one would give before + 4.
    const Amount before = horns();
    EXPECT_TRUE(claim(horn).succeeded());
    const auto again = claim(horn);
    EXPECT_FALSE(again.succeeded());
    EXPECT_EQ(again.message(), "附件已经领取过了");
    EXPECT_EQ(horns(), before + 2);

    // The id has to be fetched while the mail is still listed: once the clock has moved the list
    // is empty, and idOf would throw.
    const auto welcome = idOf("欢迎来到黑五棋牌");
    // 31 days of 86400 seconds, 2678400 in all, which is past the life of the mails.
    driver.clock().advance(31 * 86400);
    EXPECT_EQ(claim(welcome).message(), "邮件已过期，附件无法领取");
    // Taking all with nothing left to take still succeeds, with an empty package, whereas the
    // claim of one expired mail is refused.
    const auto all = answerOf(EVENT_MAIL_LIST_RECEIVE, [] { theVqApiRequest->requestMailListReceive(); });
    ASSERT_TRUE(all.succeeded());
    EXPECT_TRUE(all.data->Attachment->PackageItemsGroup.empty()) << "nothing expired is paid by taking all";
    EXPECT_TRUE(mails().empty()) << "an expired mail is not listed";

    // Deleting clears the expired mails, and the letters are not sent again.
    answerOf(EVENT_MAIL_LIST_DELETE, [] { theVqApiRequest->requestMailListDetele(); });
    EXPECT_TRUE(mails().empty());
}

TEST_F(MailRankServicesTest, AnotherPlayersMailCannotBeReadOrClaimed) {
    const auto welcome = idOf("欢迎来到黑五棋牌");
    // The driver keeps its data folder over the restart, so the first guest's mail is still stored
    // when the second guest asks for it.
    driver.stopApp();
    driver.startApp();
    testing::logInAsGuestOf(driver, "02:00:00:00:0f:02");
    driver.wait(1);
    // The centre answers that no such mail was found and does not say that it belongs to somebody
    // else.
    EXPECT_EQ(claim(welcome).message(), "没有找到这封邮件");
    const auto read =
        answerOf(EVENT_MAIL_ID_READ, [welcome] { theVqApiRequest->requestMailIdRead(welcome); });
    EXPECT_FALSE(read.succeeded());
}

TEST_F(MailRankServicesTest, TheBoardsRefuseALongMottoAndAStatusOfNoBoard) {
    // Twenty-one characters, one more than the twenty that the refusal names. Each takes three
    // bytes in UTF-8, so the limit is one of characters.
    const auto longMotto = answerOf([](ApiCallback<Envelope> done) {
        theVqApiRequest->requestEditSignATure("一二三四五六七八九十一二三四五六七八九十一", std::move(done));
    });
    EXPECT_EQ(longMotto.message(), "宣言最多20个字");
    const auto noBoard = answerOf(
        [](ApiCallback<Envelope> done) { theVqApiRequest->requireEditRBStatus(3, 0, std::move(done)); });
    EXPECT_FALSE(noBoard.succeeded());
}

TEST_F(MailRankServicesTest, ThePlayerWithMostActivityPointsLeadsTheBoardUntilHeLeavesIt) {
    auto& centre = driver.app().localCentre();
    // The points are posted straight to the ledger, so no daily task has to be played. ASSERT_TRUE
    // may stand in this lambda because the lambda returns nothing.
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.ledger().post(transaction, theMyself->GetId(), {{local::Purse::ActiveScore, 5000}},
                                         "daily tasks"));
    });
    const auto board = [&] {
        return answerOf(EVENT_USER_VIP_RANK, [] { theVqApiRequest->requireUserVipRank(); });
    };
    const auto leading = board();
    ASSERT_TRUE(leading.succeeded());
    EXPECT_EQ(leading.data->Self->MyRank, 1);
    EXPECT_EQ(leading.data->Rank.front().NickName, theMyself->GetNickname());

    ASSERT_TRUE(answerOf([](ApiCallback<Envelope> done) {
                    theVqApiRequest->requireEditRBStatus(1, 0, std::move(done));
                }).succeeded());
    // Leaving must show in both halves of the answer: the player's own entry has rank 0, and the
    // list holds no row with his nickname.
    const auto left = board();
    EXPECT_EQ(left.data->Self->RBStatus, 0);
    EXPECT_EQ(left.data->Self->MyRank, 0);
    for (const auto& row : left.data->Rank)
        EXPECT_NE(row.NickName, theMyself->GetNickname());
}

TEST_F(MailRankServicesTest, OnBothBoardsTheComputerPeopleWearTheFacesTheyHaveAtTheTables) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> boards{
        {"activity", [] { theVqApiRequest->requireUserVipRank(); }},
        {"winners", [] { theVqApiRequest->requireGameWinRoundRank(); }},
    };
    for (const auto& [board, send] : boards) {
        SCOPED_TRACE(board);
        const auto answer =
            answerOf(board == "activity" ? EVENT_USER_VIP_RANK : EVENT_GAME_WIN_ROUND_RANK, send);
        ASSERT_TRUE(answer.succeeded());
        // Counts the rows that were compared. Without it a board with no computer people would
        // pass, since the loop would check nothing.
        int people = 0;
        for (const auto& row : answer.data->Rank)
            if (const auto face = local::computerPersonFace(row.NickName)) {
                EXPECT_EQ(row.FaceId, *face) << row.NickName;
                ++people;
            }
        EXPECT_GT(people, 0);
    }
}

} // namespace

} // namespace veruvu::testing
