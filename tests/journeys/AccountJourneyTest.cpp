/*
 * Plays whole account stories through the screens: upgrading a guest, changing face, name and
 * password, binding a phone or an invite code. AccountPlayer logs in through thePlazaController,
 * opens dialogs and types, and reads captcha answers and SMS texts from the local centre as a
 * person would read them from a picture or a phone. Results are checked in the widgets and in
 * theMyself or theHallDataMgr, and several tests restart the app and log in again to see what the
 * centre has kept. After a restart the SMS listener must be set anew, because it belongs to the
 * centre of the app before.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/account/HeadInfoLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/host/LocalConfig.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "local/web/AccountServices.h"
#include "local/web/LocalWebApi.h"
#include "local/web/WebFaults.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace veruvu::testing {

namespace {

using ServiceString::GlobalDef::LoginType;
using namespace ServiceString::UserDefine;

// Fixed, so that a guest login after a restart finds the same guest.
constexpr std::string_view kMac = "02:00:00:00:00:09";
constexpr std::string_view kPhone = "13912345678";
constexpr std::string_view kPassword = "tea_42";
/// Where a hall's top bar holds the head panel.
constexpr Vec2 kHeadPanelPlace{200, 700};

/// A player of the account screens: logs in through the host as a login screen does, then opens the user
/// centre from the hall's head panel and goes on by taps.
class AccountPlayer {
public:
    // Keeps a reference to the driver, which therefore has to outlive the player.
    explicit AccountPlayer(Driver& driver) : _driver(driver) { listenForSms(); }

    // To be called again after each restartApp, or later messages go unheard. The callback
    // captures this, so the player must stay where it is while the centre can send. Messages from
    // before a restart remain in the list.
    void listenForSms() {
        _driver.app().localCentre().showSmsWith(
            [this](const std::string&, const std::string& text) { _sms.push_back(text); });
    }

    AccountPlayer& logInAsGuest() {
        thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(thePlazaController->getSerialId(kMac));
        return connect();
    }
    // The password passes through getUserPassword, as it does where a test sets one at the centre;
    // both sides must use the same form or the login fails.
    AccountPlayer& logIn(std::string_view account, std::string_view password) {
        thePlazaController->setLoginType(LoginType::LOGIN_T_USER_NAME);
        thePlazaController->setUserName(account);
        thePlazaController->setUserPwd(thePlazaController->getUserPassword(password));
        return connect();
    }
    // Needs a login first. It puts the head panel alone on a blank scene, so no hall pop-up can
    // lie over the button that is tapped.
    AccountPlayer& openUserCentre() {
        _driver.showBlankScene();
        auto head = make<HeadInfoLayer>();
        head->setPosition(kHeadPanelPlace);
        addToRunningScene(head);
        _driver.settle();
        _driver.tap("head_btn").settle();
        return *this;
    }
    // Selects what is in the box before typing, so a second try replaces the first and does not
    // add to it. Return then ends the editing.
    AccountPlayer& typeInto(std::string_view box, std::string_view text) {
        _driver.tap(box).press(EditKey::SelectAll).type(text).press(EditKey::Return);
        return *this;
    }
    /// Reads the picture as a player would, and types its answer.
    AccountPlayer& solvePicture() {
        // The sum is looked up by user, so a login must have come before, and the picture must
        // still be unspent.
        const auto sum = _driver.app().localCentre().accounts().pictureShownTo(theMyself->GetId());
        if (!sum)
            throw DriverError("no captcha picture was drawn");
        return typeInto("verify_code_textfield", std::to_string(sum->answer()));
    }
    /// The six digits of the last SMS that arrived.
    std::string smsCode() const {
        if (_sms.empty())
            throw DriverError("no SMS arrived");
        const auto& text = _sms.back();
        // Both find and size count bytes, so the Chinese prefix is skipped whole, and the six
        // digits after it are six bytes.
        const auto at = text.find("验证码是 ");
        return text.substr(at + std::string_view("验证码是 ").size(), 6);
    }
    std::size_t smsCount() const { return _sms.size(); }
    // Compares whole texts: a label that merely contains the words does not match.
    bool sees(std::string_view text) const {
        const auto texts = _driver.shownTexts();
        return std::ranges::find(texts, std::string(text)) != texts.end();
    }

private:
    AccountPlayer& connect() {
        thePlazaController->connectPlaza();
        _driver.wait(2);
        // An id of zero means that nobody is logged in. This detects a failure only in an app
        // where no one was logged in before, so a test that expects a refusal restarts first.
        if (theMyself->GetId() == 0)
            throw DriverError("the login failed");
        return *this;
    }

    Driver& _driver;
    std::vector<std::string> _sms;
};

TEST(AccountJourney, APictureAnsweredWrongThreeTimesSaysToChangeIt) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest().openUserCentre();
    driver.tap("update_account_btn");
    player.typeInto("mobile_num_textfield", kPhone);
    driver.tap("obtain_btn").settle();
    // Kept from the first picture, to be tried again once that picture is spent.
    const auto shown = driver.app().localCentre().accounts().pictureShownTo(theMyself->GetId());
    ASSERT_TRUE(shown);
    // Each wrong try costs one of the picture's three; the third one spends it.
    for (int i = 0; i < 3; ++i) {
        player.typeInto("verify_code_textfield", "-1");
        driver.tap("submit_btn").settle();
    }
    EXPECT_TRUE(player.sees("计算结果不正确，请点击“换一张”后重新输入"));
    // This is the right answer, so its failure to send an SMS can only be due to the picture being
    // spent.
    player.typeInto("verify_code_textfield", std::to_string(shown->answer()));
    driver.tap("submit_btn").settle();
    EXPECT_EQ(player.smsCount(), 0u) << "the spent picture sends nothing";
    driver.tap("refresh_btn").settle();
    // Reads the sum afresh, since the refresh has drawn another picture.
    player.solvePicture();
    driver.tap("submit_btn").settle();
    EXPECT_EQ(player.smsCount(), 1u);
    driver.checkLog();
}

TEST(AccountJourney, AGuestUpgradesWithCaptchaAndSmsCodeAndLogsInWithThePasswordAfterARestart) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest().openUserCentre();
    // Remembered to show at the end that the phone number logs in to this very account and not to
    // a new one.
    const UserId guest = theMyself->GetId();
    ASSERT_EQ(theMyself->GetUserType(), UT_GUEST);
    const Amount coins = theMyself->GetWealth();

    driver.tap("update_account_btn");
    player.typeInto("mobile_num_textfield", kPhone);
    driver.tap("obtain_btn");
    // The dialog keeps its picture after a wrong answer, and so does the centre.
    player.typeInto("verify_code_textfield", "-1");
    driver.tap("submit_btn");
    EXPECT_EQ(player.smsCount(), 0u);
    player.solvePicture();
    driver.tap("submit_btn");
    ASSERT_EQ(player.smsCount(), 1u);
    EXPECT_FALSE(driver.isShown("submit_btn")) << "the accepted captcha closes";
    EXPECT_EQ(driver.textOf("reobtain_btn"), "30");

    // A slip of the finger does not spend the code.
    const std::string code = player.smsCode();
    // Picks a wrong code that cannot happen to be the real one: if the SMS says 123456, 654321 is
    // typed.
    player.typeInto("verify_code_textfield", code == "123456" ? "654321" : "123456");
    player.typeInto("pwd_textfield", kPassword);
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees("短信验证码错误，请重新输入"));
    EXPECT_EQ(theMyself->GetUserType(), UT_GUEST);

    // The same code as in the first SMS, with no new one requested: the wrong try must have left
    // it valid.
    player.typeInto("verify_code_textfield", code);
    player.typeInto("pwd_textfield", kPassword);
    driver.tap("save_btn");

    EXPECT_TRUE(player.sees(ClientString::STRING_UPGRADE_ACCOUNT_SUCCESS));
    EXPECT_EQ(theMyself->GetUserType(), UT_NORMAL);
    EXPECT_EQ(theMyself->GetAccount(), kPhone);
    EXPECT_TRUE(theMyself->IsBindMobile());
    EXPECT_EQ(theHallDataMgr->mobilePhone, std::string(kPhone));
    EXPECT_FALSE(driver.isShown("pwd_textfield")) << "the upgrade dialog has gone";
    EXPECT_TRUE(driver.isShown("phone_text"));
    EXPECT_EQ(driver.textOf("phone_text"), kPhone);
    driver.settle(2);
    EXPECT_EQ(theMyself->GetWealth(), coins + 5000) << "the upgrade gift";
    driver.checkLog();

    driver.restartApp();
    player.listenForSms();
    // The wrong password is tried first, while the id is still zero; after a good login connect
    // could not notice the refusal.
    EXPECT_THROW(player.logIn(kPhone, "wrong_1"), DriverError);
    player.logIn(kPhone, kPassword);
    EXPECT_EQ(theMyself->GetId(), guest);
    EXPECT_EQ(theMyself->GetUserType(), UT_NORMAL);
    driver.checkLog();
}

TEST(AccountJourney, FaceGenderNicknameAndPasswordChangesSurviveARestart) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest().openUserCentre();
    // Built from the user id, so the account name belongs to this player alone.
    const auto account = fmt::format("p{}", theMyself->GetId());
    // The password change is for normal users: make this one a normal user at the centre first.
    auto& centre = driver.app().localCentre();
    // Written to the store behind the client's back, which still takes the player for a guest. The
    // restart and login that follow let the client learn the new type.
    centre.store().transact([&](local::Transaction& transaction) {
        ASSERT_TRUE(centre.users().upgradeGuest(transaction, theMyself->GetId(), account,
                                                thePlazaController->getUserPassword("old_pw1")));
    });
    driver.restartApp();
    player.listenForSms();
    player.logIn(account, "old_pw1").openUserCentre();

    driver.tap("head_img").tap("face_3").tap("ok_btn");
    EXPECT_TRUE(player.sees(ClientString::STRING_FACE_MODIFY_SUCCESS));
    // Face ids count from zero while the buttons count from one, so face_3 is id 2.
    EXPECT_EQ(theMyself->GetFaceId(), 2);

    driver.tap("female_checkbox");
    EXPECT_EQ(theMyself->GetGenderType(), GENDER_FEMALE);

    driver.tap("rename_btn");
    player.typeInto("nickname_textfield", "晚风");
    driver.tap("sure_btn");
    EXPECT_TRUE(player.sees(ClientString::MODIFY_NICKNAME_ERR_SUCCESS));
    EXPECT_EQ(driver.textOf("name_text"), "晚风");

    // The button that offers a guest the upgrade opens the password dialog for a normal user.
    driver.tap("update_account_btn");
    player.typeInto("old_pwd_textfield", "old_pw1");
    player.typeInto("new_pwd_textfield", "new_pw2");
    player.typeInto("reinput_pwd_textfield", "new_pw2");
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees(ClientString::STRING_MODIFY_PWD_SUCCESS));
    driver.tap("close_btn").settle(); // the gender goes to the centre as the user centre leaves
    driver.checkLog();

    driver.restartApp();
    player.listenForSms();
    // The old password must fail now, which shows that the change replaced it at the centre and
    // not just on the screen.
    EXPECT_THROW(player.logIn(account, "old_pw1"), DriverError);
    player.logIn(account, "new_pw2");
    EXPECT_EQ(theMyself->GetFaceId(), 2);
    EXPECT_EQ(theMyself->GetGenderType(), GENDER_FEMALE);
    EXPECT_EQ(theMyself->GetNickname(), "晚风");
    EXPECT_EQ(theMyself->GetItemByID(HallConstants::ITEM_RENAME_CARD), nullptr) << "the rename card is spent";
    driver.checkLog();
}

TEST(AccountJourney, ANameAsWideAsTheTipAllowsIsTakenAndAWiderOneIsRefusedBeforeSending) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest();
    auto& centre = driver.app().localCentre();
    centre.store().transact([&](local::Transaction& transaction) {
        // A changed name costs a card, and four of the names below are taken; four extra cards
        // keep the stock from running out midway.
        ASSERT_TRUE(centre.ledger().changeItem(transaction, theMyself->GetId(),
                                               HallConstants::ITEM_RENAME_CARD, 4, "test"));
    });
    player.openUserCentre();
    // A letter counts one, a Chinese character two; the tip promises up to 14.
    const struct {
        std::string_view name;
        bool taken;
    } cases[] = {
        {"abcdefghijklmn", true},    // 14 letters
        {"七个汉字的名字", true},    // 7 characters of two
        {"Ab3_中文名字好", true},    // 4 + 10
        {"王", true},                // the tip sets no least width
        {"八个汉字的名字呀", false}, // 16
    };
    for (const auto& [name, taken] : cases) {
        SCOPED_TRACE(name);
        const std::string before = theMyself->GetNickname();
        driver.tap("rename_btn").settle();
        player.typeInto("nickname_textfield", name);
        // The dialog judges the width itself: a name too wide turns the button off, so there is
        // nothing to send.
        EXPECT_EQ(driver.shown<Button>("sure_btn").isEnabled(), taken);
        if (!taken) {
            EXPECT_EQ(driver.textOf("tip_text"), ClientString::MODIFY_NICKNAME_ERR_TOO_LONG);
            driver.tap("cacel_btn").settle();
            // The name before this case is the one the previous case set, so the comparison is
            // with that and not with the guest's first name.
            EXPECT_EQ(theMyself->GetNickname(), before);
            continue;
        }
        driver.tap("sure_btn").settle(1);
        EXPECT_TRUE(player.sees(ClientString::MODIFY_NICKNAME_ERR_SUCCESS));
        EXPECT_FALSE(driver.isShown("nickname_textfield"));
        EXPECT_EQ(theMyself->GetNickname(), name);
        driver.wait(3); // the toast goes
    }
    driver.checkLog();
}

TEST(AccountJourney, AFacePickedFromThePhonesAlbumIsUploadedShownAndKept) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest().openUserCentre();
    const int faceId = theMyself->GetFaceId();

    driver.tap("head_img").tap("custom_btn");
    ASSERT_TRUE(driver.isShown("AlbumSheet"));
    // Cancelling closes the album alone. The face chooser stays open, which is why the next tap
    // goes straight to custom_btn.
    driver.tap("album_cancel_btn");
    EXPECT_FALSE(driver.isShown("AlbumSheet"));
    EXPECT_TRUE(theMyself->GetCustomFace().empty());

    driver.tap("custom_btn").tap("album_photo_3");
    EXPECT_TRUE(player.sees(ClientString::STRING_FACE_MODIFY_SUCCESS));
    const std::string uploaded = theMyself->GetCustomFace();
    ASSERT_FALSE(uploaded.empty());
    const auto shown = theAppDelegateBase->loadFace(uploaded, faceId);
    // Compares the bytes of the loaded face with those of the album's picture, so the upload must
    // arrive unchanged.
    EXPECT_EQ(readFile(shown), theResources->read("local/album/photo_3.png"));
    driver.checkLog();

    driver.restartApp();
    player.listenForSms();
    player.logInAsGuest();
    // The new app has been told nothing about the face, so the name comes back with the login from
    // the centre.
    EXPECT_EQ(theMyself->GetCustomFace(), uploaded);
    // A built-in face takes the uploaded one's place.
    player.openUserCentre();
    driver.tap("head_img").tap("face_2").tap("ok_btn").settle();
    EXPECT_TRUE(theMyself->GetCustomFace().empty());
}

// The same taps as in the album test, on a platform that has no phone album: no sheet may open.
TEST(AccountJourney, OnTheDesktopTheFaceChooserUploadsNothing) {
    Driver driver({.platform = Platform::Windows});
    AccountPlayer player(driver);
    player.logInAsGuest().openUserCentre();
    driver.tap("head_img").tap("custom_btn").settle();
    EXPECT_FALSE(driver.isShown("AlbumSheet"));
}

TEST(AccountJourney, AnInviteCodeBindsOnce) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest();
    driver.showBlankScene();
    // Asks for a new dialog at each call, as the one before has closed itself or gone with its
    // app.
    const auto openDialog = [&] {
        addToRunningScene(theScreenOpeners->inviteCodeLayer());
        driver.settle();
    };

    openDialog();
    const std::string longCode = "NOSUCHCODEOFTWENTYFOURCH"; // a code of any length is taken whole
    player.typeInto("code_textfield", longCode);
    EXPECT_EQ(driver.textOf("code_textfield"), longCode);
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees("邀请码不存在，请核对后再输入"));
    // The player's own id is a code that exists, so it gets past the check for unknown codes and
    // meets the one for one's own.
    player.typeInto("code_textfield", std::to_string(theMyself->GetId()));
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees("不能绑定自己的邀请码"));
    player.typeInto("code_textfield", "VERUVU8");
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees(ClientString::STRING_BIND_INVITE_CODE_SUCCESS));
    EXPECT_FALSE(driver.isShown("code_textfield"));
    // The value can also be unset, when the hall has not yet heard of a binding; comparing with
    // true asks that it be both known and positive.
    EXPECT_EQ(theHallDataMgr->bindedInviteCode, true);
    driver.checkLog();

    // After a restart the hall knows nothing; the centre refuses a second code all the same.
    driver.restartApp();
    player.listenForSms();
    player.logInAsGuest();
    driver.showBlankScene().wait(4); // the toasts of before have gone
    openDialog();
    player.typeInto("code_textfield", "VERUVU8");
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees(ClientString::STRING_BINDED_INVITE_CODE));
    // A refusal leaves the dialog open, unlike the success above, which closed it.
    EXPECT_TRUE(driver.isShown("code_textfield"));
    driver.checkLog();
}

TEST(AccountJourney, WithTheIdentityButtonHiddenTheBindingButtonTakesItsPlace) {
    // Starts an app for one measurement and returns a plain rectangle, so the first app has ended
    // before the second begins and nothing on the stage is shared.
    const auto placeOf = [](std::optional<Path> config, std::string_view button) {
        Driver driver({.configFile = std::move(config)});
        AccountPlayer(driver).logInAsGuest().openUserCentre();
        return driver.shown(button).worldBox();
    };
    const Rect identity = placeOf(std::nullopt, "anti_addiction_btn");
    const auto file = std::filesystem::temp_directory_path() / "veruvu-identity-hidden.ini";
    // Adds the hiding bit to the full set of features, so this run differs from the first in that
    // one switch.
    std::ofstream(file) << "[Settings]\nswitchOptions="
                        << (local::LocalConfig::kEveryFeatureOn |
                            HallConstants::SWITCH_OPT_ANTI_ADDITION_HIDE)
                        << "\n";
    // Compares the whole box, so the button must match in size as well as in place.
    EXPECT_EQ(placeOf(file, "bind_mobile_btn"), identity);
    std::filesystem::remove(file);
}

TEST(AccountJourney, ABindingWhoseSessionHasEndedAsksToLogInAgain) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest();
    driver.showBlankScene();
    addToRunningScene(theScreenOpeners->bindMobileLayer());
    driver.settle();
    player.typeInto("mobile_num_textfield", kPhone);
    driver.tap("obtain_btn");
    // The binding sends its SMS without a captcha, so the code is there right after the tap. Typed
    // now, it belongs to a session that is still valid.
    player.typeInto("verify_code_textfield", player.smsCode());

    // The account logs in somewhere else meanwhile, which ends this session.
    auto& centre = driver.app().localCentre();
    // A new session for the same user replaces the one the dialog works with. The client is not
    // told and finds out when it saves.
    centre.store().transact([&](local::Transaction& transaction) {
        centre.users().openSession(transaction, theMyself->GetId());
    });
    driver.wait(4); // the toast of the code has gone
    driver.tap("save_btn");
    EXPECT_TRUE(player.sees(ClientString::STRING_USER_INFO_LOGIN));
    EXPECT_TRUE(driver.isShown("save_btn")) << "the dialog stays with what was typed";
    // The refusal must not have changed the player: the typed number and code were right, yet
    // nothing is bound.
    EXPECT_FALSE(theMyself->IsBindMobile());
    driver.checkLog();
}

TEST(AccountJourney, AnAnswerAfterItsDialogHasClosedIsKeptAndTouchesNoWidget) {
    Driver driver;
    AccountPlayer player(driver);
    player.logInAsGuest();
    auto& faults = driver.app().localCentre().web().faults();
    // One dialog to be left too early: open builds it, fill types what it needs, path names the
    // request to delay, and kept tells whether the hall data has taken the answer in although the
    // dialog is gone.
    struct Case {
        std::string_view name;
        std::function<NodePtr()> open;
        std::function<void()> fill;
        std::string_view path;
        std::function<bool()> kept;
    };
    const std::vector<Case> cases{
        {"invite code", [] { return theScreenOpeners->inviteCodeLayer(); },
         [&] { player.typeInto("code_textfield", "VERUVU8"); }, "/v2/User/BindingInviteCode",
         [] { return theHallDataMgr->bindedInviteCode == true; }},
        {"mobile binding", [] { return theScreenOpeners->bindMobileLayer(); },
         [&] {
             // Runs before the delay is set, and on the real dialog, because the code typed here
             // comes from the SMS that the tap on obtain_btn sends.
             player.typeInto("mobile_num_textfield", kPhone);
             driver.tap("obtain_btn");
             player.typeInto("verify_code_textfield", player.smsCode());
         },
         "/v2/BindMobile", [] { return theHallDataMgr->mobilePhone == std::string(kPhone); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        driver.showBlankScene();
        // Held until the end of the round, so the node itself outlives its removal from the scene.
        const auto dialog = test.open();
        addToRunningScene(dialog);
        driver.settle();
        test.fill();
        // Three seconds give the test time to remove the dialog after the tap and before the
        // answer.
        faults.delay(std::string(test.path), 3);
        driver.tap("save_btn");
        // The scene moves on while the answer is on its way.
        dialog->removeFromParent();
        driver.settle(1);
        ASSERT_FALSE(driver.isShown("save_btn"));
        // Waits longer than the delay, so the answer has been handled before its traces are looked
        // for.
        driver.wait(4);
        EXPECT_TRUE(test.kept());
        driver.checkLog();
    }
}

} // namespace

} // namespace veruvu::testing
