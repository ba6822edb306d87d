/*
 * Drives the login endpoints by passing requests directly to the router, with no network or client
 * between. A phone login runs in a fixed order: fetch a picture, answer its sum, read the code
 * from the SMS, then trade the code for a token. The SMS sender is replaced by a list, which is
 * where the tests find the code. The services use a store of their own, but the running app's
 * clock decides when a code expires.
 */
#include "local/web/LoginServices.h"

#include "base/Json.h"
#include "engine/storage/Codecs.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using namespace local;

// Accepts any session and signature, so that a failure in these tests comes from the login
// services and not from the check of the caller.
class AnyoneGuard final : public WebGuard {
    bool isSessionValid(std::int64_t, std::string_view) const override { return true; }
    bool isSignatureValid(std::int64_t, std::string_view, std::string_view) const override { return true; }
};

/// The login services on a store of their own, beside a running app for the clock, chance and drawing.
class LoginServicesTest : public ::testing::Test {
protected:
    static constexpr std::string_view kPhone = "13800138000";

    LoginServicesTest() {
        driver.startApp();
        services.addTo(router);
        // Gives one account the phone number used throughout, so that a login by SMS has exactly
        // one user to list.
        store.transact([&](Transaction& transaction) {
            const auto user = users.createAccount(transaction, "phoneuser", "digest", "手机玩家");
            transaction.run("UPDATE users SET mobile = ? WHERE id = ?", {std::string(kPhone), *user});
        });
    }

    Json call(const std::string& method, const std::string& path, const std::string& form) {
        // A GET carries the form as its query and has an empty body; a POST carries it as the
        // body.
        const bool get = method == "GET";
        const auto response = router.handle({method, get ? path + "?" + form : path, get ? "" : form});
        // The result is dereferenced unchecked, so this helper suits only calls that are answered
        // with JSON.
        return *parseJson(response.body);
    }
    Json checkSum(int answer) {
        return call("POST", "/v2/Login/CheckArithmeticValidateCode",
                    fmt::format("ValidateCode={}&Tel={}", answer, kPhone));
    }
    /// Solves the sum of a fresh picture as a player reads it, and gives the code that the SMS shows.
    std::string receiveCode() {
        call("GET", "/v2/Login/ArithmeticValidateCode", fmt::format("Tel={}", kPhone));
        EXPECT_TRUE(checkSum(services.shownSum(kPhone)->answer())["IsSuccess"].get<bool>());
        // The newest message is the last one. The offset is in bytes: the character before the
        // space takes three in UTF-8 and the space one, so the six digits of the code begin 4
        // bytes after the match.
        return smsShown.back().substr(smsShown.back().find("是 ") + 4, 6);
    }
    bool smsLogin(std::string_view code) {
        return call("POST", "/v2/Login/SmsValidateCode",
                    fmt::format("ValidateCode={}&Tel={}", code, kPhone))["IsSuccess"]
            .get<bool>();
    }

    // Comes first because the store lies in its data folder and the app it starts must outlive the
    // services below.
    Driver driver;
    Store store{driver.settings().dataFolder / "login-test.db"};
    Ledger ledger{[](const LedgerPush&) {}};
    Users users{ledger, {}};
    // Must be declared before the services, whose sender appends to it.
    std::vector<std::string> smsShown;
    LoginServices services{store, users,
                           [this](const std::string&, const std::string& text) { smsShown.push_back(text); }};
    AnyoneGuard guard;
    WebFaults faults;
    WebRouter router{guard, faults};
};

TEST_F(LoginServicesTest, ASolvedSumSendsOneCodeThatGivesAPhoneToken) {
    auto picture = call("GET", "/v2/Login/ArithmeticValidateCode", fmt::format("Tel={}", kPhone));
    ASSERT_TRUE(picture["IsSuccess"].get<bool>());
    EXPECT_NE(Image::fromBase64(picture["Base64Str"].get<std::string>()), nullptr);

    // A wrong answer spends the sum: the right one afterwards is refused too.
    EXPECT_FALSE(checkSum(-1)["IsSuccess"].get<bool>());
    EXPECT_TRUE(smsShown.empty());

    // The player cannot read the picture here, so guesses one answer against fresh sums until it is right;
    // only then does a code arrive.
    bool sent = false;
    // Each round guesses 10 for a new sum, so the loop ends as soon as a sum happens to come to
    // 10; the 500 rounds are a bound that keeps a fault from looping for ever.
    for (int attempt = 0; attempt < 500 && !sent; ++attempt) {
        call("GET", "/v2/Login/ArithmeticValidateCode", fmt::format("Tel={}", kPhone));
        sent = checkSum(10)["IsSuccess"].get<bool>();
        // Checked in every round: a wrong answer must not send a message, and the right one sends
        // a single message.
        EXPECT_EQ(smsShown.size(), sent ? 1u : 0u);
    }
    ASSERT_TRUE(sent);
    ASSERT_EQ(smsShown.size(), 1u);
    const auto code = smsShown.front().substr(smsShown.front().find("是 ") + 4, 6);

    EXPECT_FALSE(call("POST", "/v2/Login/SmsValidateCode",
                      fmt::format("ValidateCode=000000&Tel={}", kPhone))["IsSuccess"]
                     .get<bool>());
    auto login =
        call("POST", "/v2/Login/SmsValidateCode", fmt::format("ValidateCode={}&Tel={}", code, kPhone));
    ASSERT_TRUE(login["IsSuccess"].get<bool>()) << login.dump();
    ASSERT_EQ(login["UserInfos"].size(), 1u);
    const auto token = login["Token"].get<std::string>();

    // The token logs in again without a new code, but only together with the phone it was issued
    // for; the same token with another number is refused below.
    auto again = call("POST", "/v2/Login/SmsToken", fmt::format("TokenKey={}&Tel={}", token, kPhone));
    EXPECT_TRUE(again["IsSuccess"].get<bool>());
    EXPECT_FALSE(
        call("POST", "/v2/Login/SmsToken", fmt::format("TokenKey={}&Tel=13900139000", token))["IsSuccess"]
            .get<bool>());
}

TEST_F(LoginServicesTest, AnSmsCodeIsSpentByFiveWrongGuessesOrFiveMinutes) {
    // Four wrong guesses leave the code usable; the fifth spends it, so that six digits cannot be tried
    // one by one.
    std::string code = receiveCode();
    const std::string wrong = code == "123456" ? "654321" : "123456";
    for (int guess = 0; guess < 4; ++guess)
        EXPECT_FALSE(smsLogin(wrong));
    // The right code is the fifth try here, after four wrong ones, and still passes.
    EXPECT_TRUE(smsLogin(code));

    code = receiveCode();
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_FALSE(smsLogin(wrong));
    EXPECT_FALSE(smsLogin(code)) << "spent by the fifth wrong guess";

    code = receiveCode();
    // The limit is inclusive: exactly five minutes later the code still works, and one second
    // more, tried below with a new code, is too late.
    driver.clock().advance(5 * kSecondsPerMinute);
    EXPECT_TRUE(smsLogin(code)) << "good for five minutes";
    code = receiveCode();
    driver.clock().advance(5 * kSecondsPerMinute + 1);
    EXPECT_FALSE(smsLogin(code)) << "and no longer";
}

TEST_F(LoginServicesTest, AGuestIsMadeOnceAndThenListed) {
    auto first = call("POST", "/v2/User/Guest2", "ProductKey=0&ClientKey=device-1,mac-1&Spm=&AppId=1");
    ASSERT_TRUE(first["IsSuccess"].get<bool>());
    EXPECT_TRUE(first.contains("UserId"));
    // The same client key finds the guest made by the first call, so the answer lists that user
    // instead of creating another.
    auto second = call("POST", "/v2/User/Guest2", "ProductKey=0&ClientKey=device-1,mac-1&Spm=&AppId=1");
    ASSERT_EQ(second["UserInfos"].size(), 1u);
    // The serial is the part of the client key before the comma.
    EXPECT_EQ(second["UserInfos"][0]["SerialId"], "device-1");
    // Without a client key there is nothing to know the guest by, so the call is refused.
    EXPECT_FALSE(call("POST", "/v2/User/Guest2", "ClientKey=")["IsSuccess"].get<bool>());
}

} // namespace

} // namespace veruvu::testing
