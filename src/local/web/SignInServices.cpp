/*
 * Records daily sign-ins and pays the gifts that belong to the length of the current run of days.
 * Each sign-in is stored with the run it reached, so signIn() needs only the latest row to work
 * out the next one, and info() finds the longest run as the largest stored value. runNow() decides
 * whether a stored run still holds today, and both requests rely on it. The quest book supplies
 * the class id and the gifts of each day.
 */
#include "local/store/Store.h"
#include "local/web/QuestServices.h"

namespace veruvu::local {

namespace {

constexpr std::string_view kUnknownClass = "没有这个签到活动";
constexpr std::string_view kSignedToday = "今天已经签到过了，明天再来吧";
constexpr std::string_view kWrongCode = "验证码不正确，请重新输入";
constexpr std::string_view kSigned = "签到成功";
constexpr std::string_view kSignInReason = "sign-in";

// `run` is the number of consecutive days up to and including this sign-in.
struct SignIn {
    UnixTime time = 0;
    int run = 0;
};

class SignInService {
public:
    SignInService(const Centre& centre, std::shared_ptr<const QuestBook> book, bool verify, CodeCheck check)
        : _centre(centre), _book(std::move(book)), _verify(verify), _check(std::move(check)) {}

    HttpResponse info(const WebCall& call) const {
        // A missing or unreadable ClassId is an empty optional, which equals no number, so it is
        // refused as well.
        if (call.integer("ClassId") != _book->signIn.classId)
            return WebReply::refusal(kUnknownClass);
        return _centre.store.transact([&](Transaction& transaction) {
            const auto rows = transaction.rows(
                "SELECT time, run FROM sign_ins WHERE user_id = ? ORDER BY time", {*call.user});
            Json dates = Json::array();
            int longest = 0;
            for (const auto& row : rows) {
                dates.push_back(row.integer(0));
                longest = std::max(longest, static_cast<int>(row.integer(1)));
            }
            Json rewards = Json::array();
            for (const auto& day : _book->signIn.days)
                rewards.push_back({{"Name", day.name}});
            return WebReply::success({{"Today", theClock->now()},
                                      {"SignInDates", dates},
                                      {"ContSignInTimes", runNow(latest(transaction, *call.user))},
                                      {"TotalSignInTimes", rows.size()},
                                      {"MaxContSignInTimes", longest},
                                      {"Rewards", rewards},
                                      {"IsVerify", _verify}});
        });
    }

    HttpResponse signIn(const WebCall& call) const {
        if (call.integer("ClassId") != _book->signIn.classId)
            return WebReply::refusal(kUnknownClass);
        const UserId user = *call.user;
        // With verification on but no check supplied, each sign-in is refused. The check comes
        // before the test for today's sign-in, so a right code is spent even when the user has
        // already signed in.
        if (_verify && !(_check && _check(user, call.field("ValidateCode"))))
            return WebReply::refusal(kWrongCode);
        const auto& days = _book->signIn.days;
        // Stays empty when the transaction finds a sign-in of today, which is how the refusal
        // below is told from success.
        std::optional<int> run;
        _centre.store.transact([&](Transaction& transaction) {
            const UnixTime now = theClock->now();
            const auto last = latest(transaction, user);
            if (last && dayOf(last->time) == dayOf(now))
                return;
            // After a run of 4 that ended yesterday this gives 5; after a gap, or for a first
            // sign-in, runNow() gives 0 and the new run is 1.
            run = runNow(last) + 1;
            transaction.run("INSERT INTO sign_ins (user_id, time, run) VALUES (?, ?, ?)",
                            {user, now, std::int64_t{*run}});
            // Once the run is longer than the list, the last day's gifts are paid again: with 7
            // days a run of 3 takes index 2, and a run of 9 takes index 6. The check for an empty
            // list is needed because 0 - 1 would wrap to a huge index.
            if (!days.empty())
                grant(transaction, _centre.ledger, user,
                      days[std::min<std::size_t>(*run, days.size()) - 1].rewards, kSignInReason);
        });
        if (!run)
            return WebReply::refusal(kSignedToday);
        // Lists the gifts of all days in the book, not just those paid now; the run in the answer
        // tells which day was reached.
        Json given = Json::array();
        for (const auto& day : days) {
            Json gifts = Json::array();
            for (const auto& reward : day.rewards)
                gifts.push_back({{"Type", reward.type}, {"Count", reward.amount}, {"ItemId", reward.item}});
            given.push_back({{"Name", day.name}, {"Gifts", gifts}});
        }
        return WebReply::success(
            {{"Message", kSigned}, {"ContSignInTimes", *run}, {"HasGivenReward", given}});
    }

private:
    static std::optional<SignIn> latest(Transaction& transaction, UserId user) {
        const auto row = transaction.row(
            "SELECT time, run FROM sign_ins WHERE user_id = ? ORDER BY time DESC LIMIT 1", {user});
        return row ? std::optional(SignIn{row->integer(0), static_cast<int>(row->integer(1))}) : std::nullopt;
    }

    /// The run of consecutive days goes on while the last sign-in was today or yesterday.
    static int runNow(const std::optional<SignIn>& last) {
        const UnixTime now = theClock->now();
        // Yesterday counts as well, so a run of 4 still shows as 4 on the fifth day before the
        // user signs in. A last sign-in two days ago gives 0.
        if (!last || (dayOf(last->time) != dayOf(now) && dayOf(last->time) != dayOf(now - kSecondsPerDay)))
            return 0;
        return last->run;
    }

    Centre _centre;
    std::shared_ptr<const QuestBook> _book;
    bool _verify;
    CodeCheck _check;
};

} // namespace

void addSignInService(WebRouter& router, const Centre& centre, std::shared_ptr<const QuestBook> book,
                      bool verify, CodeCheck check) {
    // The tables are added before the routes, so the handlers do not run without them.
    centre.store.addTables(kQuestTables);
    auto service = std::make_shared<SignInService>(centre, std::move(book), verify, std::move(check));
    router.add("GET", "/v2/SignIn/ClassId/{ClassId}/UserId/{UserId}", {kUserIdSessionKey},
               [service](const WebCall& call) { return service->info(call); });
    router.add("POST", "/v2/SignInV2/ClassId/{ClassId}/UserId/{UserId}", {kUserIdSessionKey},
               [service](const WebCall& call) { return service->signIn(call); });
}

} // namespace veruvu::local
