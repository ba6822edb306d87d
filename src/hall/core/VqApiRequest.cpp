/*
 * Supplies the shared parts of the web API requests, namely the URL, the identity fields and the
 * app's facts, and makes the login and account calls with them. A call fills an ApiForm from these
 * helpers, names a method and a path, and has its answer delivered to a callback or published as
 * an event. sendJson is where a method, a path and a form become a call of theVqApiClient. Session
 * and app values are read anew for each form, so a changed session takes effect with the next
 * request.
 */
#include "hall/core/VqApiRequest.h"

#include "engine/core/Shell.h"
#include "engine/storage/Codecs.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// How the SMS login names the kind of device.
enum OsType : int { OS_OTHER = 0, OS_WINDOWS = 1, OS_IOS = 2, OS_ANDROID = 3 };

constexpr int kSmsTypeLogin = 1;

} // namespace

// Both URLs are read once, here. theHostConfig must be in place before this object is built, and a
// later change of its URLs does not reach it.
VqApiRequest::VqApiRequest(ApiAppFacts facts)
    : _facts(std::move(facts)), _apiBase(theHostConfig->GetUrl(CONFIG_URL_API_DOMAIN)),
      _updateTemplate(theHostConfig->GetUrl(CONFIG_URL_AUTOUPDATE_CHECK)) {}

void VqApiRequest::sendJson(Method method, std::string_view path, const ApiForm& form,
                            VqApiClient::JsonAnswer done) {
    // Nothing is inserted between base and path, so the paths bring their own leading slash. They
    // must carry no query either, since Get and Delete add the '?' and the form below; Post sends
    // the form as its body.
    std::string url = _apiBase + std::string(path);
    switch (method) {
    case Method::Get:
        return theVqApiClient->getDataFromUrl(url + '?' + form.text(), std::move(done));
    case Method::Post:
        return theVqApiClient->postDataFromUrl(url, std::move(done), form.text());
    case Method::Delete:
        return theVqApiClient->deleteDataFromUrl(url + '?' + form.text(), std::move(done));
    }
}

ApiForm VqApiRequest::uidKey() const {
    // The chained add calls yield a reference to the temporary form. std::move lets the returned
    // form take over its contents instead of copying them, before the temporary ends with this
    // statement.
    return std::move(ApiForm().add("Uid", theMyself->GetId()).add("Key", theMyself->GetSessionKey()));
}

// The same values as uidKey() under lower-case names, for the paths that are called with those.
ApiForm VqApiRequest::lowerUidKey() const {
    return std::move(ApiForm().add("uid", theMyself->GetId()).add("key", theMyself->GetSessionKey()));
}

// The base of the task, recharge and relief requests. Those that need more fields add them to the
// returned form.
ApiForm VqApiRequest::common() const {
    ApiForm form;
    form.add("AppId", appId()).add("GameId", theHostConfig->GetGameId()).append(uidKey());
    form.add("Channel", channel());
    return form;
}

ApiForm VqApiRequest::signedCommon() const {
    // The server checks that the request comes from the session's holder. The salt is a deployment setting.
    const std::string salt = theHostConfig->GetSetting(kReliefSaltSetting);
    ApiForm form = common();
    // The signature is the MD5 of the session key followed directly by the salt, in lower case.
    // The order of the two parts matters, and the session key must be the one that common() has
    // put into the form as Key.
    form.add("SignKey", toLower(MD5String(theMyself->GetSessionKey() + salt)));
    form.add("ClientKey", _facts.deviceId ? _facts.deviceId() : std::string());
    return form;
}

int VqApiRequest::appId() const {
    return theHostConfig->GetAppId();
}

std::string VqApiRequest::channel() const {
    // The app facts are optional functions. Calling an empty std::function would throw, hence the
    // test; a missing fact goes out as empty text.
    return _facts.appChannel ? _facts.appChannel() : std::string();
}

std::string VqApiRequest::spm() const {
    return _facts.spm ? _facts.spm() : std::string();
}

int VqApiRequest::osType() const {
    switch (theShell->platform()) {
    case Platform::Ios:
        return OS_IOS;
    case Platform::Android:
        return OS_ANDROID;
    case Platform::Windows:
        return OS_WINDOWS;
    case Platform::Other:
        // Leaves the switch for the return below, so an unlisted platform value also ends as
        // OS_OTHER.
        break;
    }
    return OS_OTHER;
}

// Login and account.

void VqApiRequest::requestGuestRegister(std::string_view clientKey) {
    ApiForm form;
    // No Uid or Key is sent, as this call comes before a guest has an account; the client key
    // identifies the device's request instead.
    form.add("ProductKey", theHostConfig->GetGameId()).add("ClientKey", clientKey).add("Spm", spm());
    form.add("AppId", appId());
    send(Method::Post, "/v2/User/Guest2", form, publisher(EVENT_GUEST_REGISTER));
}

void VqApiRequest::requestArithmeticValidateCode(std::string_view phone) {
    ApiForm form = uidKey();
    form.add("AppId", appId()).add("Tel", phone);
    send(Method::Get, "/v2/Login/ArithmeticValidateCode", form,
         publisher(EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE));
}

void VqApiRequest::requestCheckArithmeticValidateCode(std::string_view phone, std::string_view code) {
    ApiForm form = uidKey();
    form.add("AppId", appId()).add("ValidateCode", code).add("Tel", phone);
    send(Method::Post, "/v2/Login/CheckArithmeticValidateCode", form,
         publisher(EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE));
}

void VqApiRequest::requestSmsValidateCode(std::string_view phone, std::string_view smsCode) {
    ApiForm form = uidKey();
    form.add("AppId", appId()).add("ValidateCode", smsCode).add("Tel", phone).add("spm", spm());
    form.add("OsType", osType());
    send(Method::Post, "/v2/Login/SmsValidateCode", form, publisher(EVENT_LOGIN_CHECK_SMS_VERIFY_CODE));
}

void VqApiRequest::requestGetUerIds(std::string_view phone, std::string_view token) {
    ApiForm form = uidKey();
    // The token goes out as TokenKey together with the phone number, and the answer comes only as
    // an event.
    form.add("AppId", appId()).add("TokenKey", token).add("Tel", phone);
    send(Method::Post, "/v2/Login/SmsToken", form, publisher(EVENT_LOGIN_GET_USERIDS_WITH_TOKEN));
}

void VqApiRequest::requestRandomNickName() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    // The answer is plain text, not JSON, so this call builds its own URL and goes to the client
    // directly. It therefore has to wrap its callback in whileAlive and publish the answer itself,
    // failures included.
    theVqApiClient->getTextFromUrl(
        _apiBase + "/v2/User/RandomNick?" + form.text(),
        whileAlive([](bool ok, const std::optional<std::string>& name) {
            theAnswerBus->publish(EVENT_RANDOM_NICK_NAME, ApiAnswer<std::string>{ok, name});
        }));
}

void VqApiRequest::requestSMS(std::string_view phone, ApiCallback<SmsSendAnswer> done) {
    ApiForm form;
    // This path and the binding below take the identity as UserId and SessionKey, so uidKey()
    // cannot serve here.
    form.add("UserId", theMyself->GetId()).add("SessionKey", theMyself->GetSessionKey());
    form.add("Type", kSmsTypeLogin).add("Tel", phone).add("AppId", appId());
    send(Method::Post, "/v2/Sms", form, std::move(done));
}

void VqApiRequest::requestBindMobile(std::string_view smsCode, std::string_view phone,
                                     ApiCallback<Envelope> done) {
    ApiForm form;
    form.add("UserId", theMyself->GetId()).add("SessionKey", theMyself->GetSessionKey());
    form.add("Code", smsCode).add("Tel", phone).add("AppId", appId());
    send(Method::Post, "/v2/BindMobile", form, std::move(done));
}

void VqApiRequest::requestGetBindMobile() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send<BoundMobileAnswer>(Method::Get, "/v2/User/UserBindMobile", form,
                            [](const ApiAnswer<BoundMobileAnswer>& answer) {
                                // The test is for data, not for succeeded(): a decoded answer
                                // updates the stored number, while one without data keeps the old
                                // number. The event follows in both cases.
                                if (answer.data)
                                    theHallDataMgr->mobilePhone = answer.data->MobileNum;
                                theAnswerBus->publish(EVENT_GET_BIND_MOBILE, answer);
                            });
}

void VqApiRequest::requestGuestNormal(std::string_view userName, std::string_view storedPassword,
                                      std::string_view pictureCode, ApiCallback<GuestUpgradeAnswer> done) {
    ApiForm form = uidKey();
    form.add("UserName", userName).add("Password", storedPassword).add("VerifyCode", pictureCode);
    form.add("AppId", appId());
    send(Method::Post, "/v2/user/GuestNormal", form, std::move(done));
}

void VqApiRequest::requestGetVerifyImg(ApiCallback<CaptchaImageAnswer> done) {
    // Fetches the picture with a GET; requestValidateCode posts the user's reading of it to the
    // same path. Without a callback the picture arrives as EVENT_GET_VERIFY_CODE.
    ApiForm form = lowerUidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Code/ValidateCode", form,
         done ? std::move(done) : publisher(EVENT_GET_VERIFY_CODE));
}

void VqApiRequest::requestValidateCode(std::string_view pictureCode, std::string_view phone,
                                       ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    // The phone number goes along with the picture code, and the verdict reaches done alone, with
    // no event as a fallback.
    form.add("ValidateCode", pictureCode).add("Tel", phone).add("AppId", appId());
    send(Method::Post, "/v2/Code/ValidateCode", form, std::move(done));
}

void VqApiRequest::requestBindInviteCode(std::string_view inviteCode, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    form.add("InviteCode", inviteCode).add("AppId", appId());
    send(Method::Post, "/v2/User/BindingInviteCode", form, std::move(done));
}

void VqApiRequest::requestCheckBindInviteCode() {
    // Asks about the logged-in user, whom the form names by Uid and Key; no invite code is sent.
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send(Method::Post, "/v2/User/CheckBindingInviteCode", form, publisher(EVENT_CHECK_BIND_INVITE_CODE));
}

} // namespace veruvu
