/*
 * Runs the hall's real API client against the centre's web server, with a network between them
 * that can spoil an answer on demand. A request passes from the client through the faulty network
 * to the router, which checks the caller before it runs one of the small services registered here,
 * and the answer returns while the loop runs. The services note who reached them, so a test can
 * tell a call stopped at the door from one whose answer was lost on the way back.
 */
#include "local/web/LocalWebApi.h"

#include "hall/core/WebLoop.h"
#include "hall/mgrs/HallEventType.h"
#include "local/web/FaultyNetwork.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace local;

/// Knows one user, 42 with the session "sk", and signs with a salt.
class OneSession final : public WebGuard {
    bool isSessionValid(std::int64_t user, std::string_view key) const override {
        return user == WebLoop::kUser && key == WebLoop::kSessionKey;
    }
    // The user is left out of the check: the signature has to match the session key and the salt
    // alone.
    bool isSignatureValid(std::int64_t, std::string_view key, std::string_view signature) const override {
        return isSaltedDigest(signature, key, WebLoop::kSalt);
    }
};

/// The client of the hall against the centre's web API, through the faulty network.
class LocalWebApiTest : public ::testing::Test {
protected:
    LocalWebApiTest() {
        // Records the caller whom the router has identified, so that the length of the list is the
        // number of calls that got as far as the service.
        web.router().add("POST", "/v2/User/BindingInviteCode", kSession, [this](const WebCall& call) {
            seen.push_back(*call.user);
            return WebReply::success({{"Code", call.field("InviteCode").value_or("")}});
        });
        // Sends the class id from the path back as the count of sign-ins. The client is set up
        // with class 5 below, so a 5 in the answer proves that the id travelled in the path and
        // was parsed.
        web.router().add("GET", "/v2/SignIn/ClassId/{ClassId}/UserId/{UserId}", {kUserIdSessionKey},
                         [](const WebCall& call) {
                             return WebReply::success({{"ContSignInTimes", *call.integer("ClassId")}});
                         });
        web.router().add("GET", "/v2/Game/ReliefWealth", {kUidKey, "SignKey"}, [](const WebCall&) {
            return WebReply::success({{"Wealth", 3000}});
        });
        loop.config.urls[CONFIG_URL_API_DOMAIN] = web.baseUrl();
        api = std::make_unique<VqApiRequest>(ApiAppFacts{.signInClassId = [] { return 5; }});
    }

    std::vector<ApiAnswer<Envelope>> bindInvite(std::string_view code = "AB") {
        std::vector<ApiAnswer<Envelope>> answers;
        api->requestBindInviteCode(code,
                                   [&](const ApiAnswer<Envelope>& answer) { answers.push_back(answer); });
        loop.runUntil([&] { return !answers.empty(); });
        // Runs on a little after the first answer so that a second one, if the client gave it,
        // would be collected too; this is what makes the checks for exactly one answer meaningful.
        loop.run(0.1);
        return answers;
    }

    /// Before the server, which needs the toolkit.
    const Desktop& desktop = Driver::desktop();
    // Declared before the server, which is built on it and must be destroyed first.
    OneSession guard;
    LocalWebApi web{guard};
    // Filled by the function that the loop below is given. It has to stand before the loop:
    // declared after it, its own initialisation would come later, and it would be destroyed while
    // the loop could still refer to it.
    std::unique_ptr<FaultyNetwork> network;
    WebLoop loop{[this](HttpClient& real) -> HttpClient& {
        network = std::make_unique<FaultyNetwork>(real, web.faults());
        return *network;
    }};
    std::unique_ptr<VqApiRequest> api;
    std::vector<std::int64_t> seen;
};

} // namespace

TEST_F(LocalWebApiTest, ChecksTheCallerUnderTheNamesOfTheEndpoint) {
    auto answers = bindInvite("A&B");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded());
    EXPECT_EQ(seen, (std::vector<std::int64_t>{42}));

    loop.myself.sessionKey = "stale";
    answers = bindInvite();
    ASSERT_EQ(answers.size(), 1u);
    // The refusal is an ordinary reply that arrived, so the call is ok although it did not
    // succeed; a broken transport shows as not ok.
    EXPECT_TRUE(answers[0].ok);
    EXPECT_FALSE(answers[0].succeeded());
    EXPECT_EQ(answers[0].message(), WebRouter::kSessionRefused);
    EXPECT_EQ(seen.size(), 1u) << "a refused caller reaches no service";

    loop.myself.sessionKey = "sk";
    std::optional<ApiAnswer<SignInInfo>> signIn;
    api->requestSignInInfo([&](const auto& answer) { signIn = answer; });
    loop.runUntil([&] { return signIn.has_value(); });
    ASSERT_TRUE(signIn && signIn->succeeded());
    EXPECT_EQ(signIn->data->ContSignInTimes, 5);
}

TEST_F(LocalWebApiTest, ChecksTheSignatureOfASignedRoute) {
    std::vector<ApiAnswer<ReliefWealthInfo>> answers;
    loop.bus.on(HallEventType::EVENT_GET_RELIEF_WEALTH_INFO,
                [&](const auto& answer) { answers.push_back(answer); });
    api->requestGetReliefWealthInfo();
    loop.runUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data->Wealth, 3000);

    // Only the client's salt changes, while the guard keeps the old one, so the next signature no
    // longer matches.
    loop.config.settings[std::string(VqApiRequest::kReliefSaltSetting)] = "another salt....";
    api->requestGetReliefWealthInfo();
    // Nothing is published for a refusal, so there is no event to wait for and a fixed time has to
    // pass instead.
    loop.run(0.5);
    EXPECT_EQ(answers.size(), 1u) << "a refused relief state is not published";
}

TEST_F(LocalWebApiTest, AnswersUnknownPathsAndMethodsWithTheirStatus) {
    const HttpRequest unknown{"GET", "/v2/Nothing?Uid=42&Key=sk", ""};
    const HttpRequest wrongMethod{"GET", "/v2/User/BindingInviteCode?Uid=42&Key=sk", ""};
    EXPECT_EQ(web.router().handle(unknown).status, WebReply::kNotFound);
    EXPECT_EQ(web.router().handle(wrongMethod).status, WebReply::kMethodNotAllowed);
    // The path and method differ from the registered route only in case, and that already counts
    // as a duplicate.
    EXPECT_THROW(web.router().add("post", "/v2/user/bindinginvitecode", kOpen, {}), std::logic_error);
}

TEST_F(LocalWebApiTest, EachFaultStillEndsTheCallInOneAnswer) {
    web.faults().refuse("/v2/User/", "稍后再试");
    auto answers = bindInvite();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].message(), "稍后再试");
    // The refusal was given in place of the service, unlike the garbled answer below, where the
    // service runs and only its reply is spoilt.
    EXPECT_TRUE(seen.empty());

    web.faults().garble("/v2/User/BindingInviteCode");
    answers = bindInvite();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(seen.size(), 1u);

    web.faults().failWith("", 503);
    answers = bindInvite();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
}

TEST_F(LocalWebApiTest, ADroppedAnswerEndsAtTheTimeOutAndADelayedOneLater) {
    web.faults().drop("/v2/User/BindingInviteCode");
    std::vector<ApiAnswer<Envelope>> answers;
    api->requestBindInviteCode("AB", [&](const auto& answer) { answers.push_back(answer); });
    // Stops half a second short of the time-out, and the next run goes half a second past it, so
    // the answer must fall in between.
    loop.run(VqApiClient::kTimeoutSeconds - 0.5);
    EXPECT_TRUE(answers.empty());
    loop.run(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(seen.size(), 1u) << "the service did its work";

    web.faults().delay("", 3);
    answers.clear();
    api->requestBindInviteCode("AB", [&](const auto& answer) { answers.push_back(answer); });
    // The delay is 3 seconds: nothing may have come after 2.5, and the answer must be there after
    // 3.5.
    loop.run(2.5);
    EXPECT_TRUE(answers.empty());
    loop.run(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded());
}

TEST_F(LocalWebApiTest, ReorderedAnswersArriveLastFirst) {
    // Two answers are held and let go in reverse, so each callback notes its own code to show the
    // order of arrival.
    web.faults().reorder(2);
    std::vector<std::string> codes;
    for (const auto* code : {"first", "second"})
        api->requestBindInviteCode(code, [&codes, code](const auto&) { codes.emplace_back(code); });
    loop.runUntil([&] { return codes.size() == 2; });
    EXPECT_EQ(codes, (std::vector<std::string>{"second", "first"}));
}

} // namespace veruvu::testing
