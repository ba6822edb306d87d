#include "hall/config/ConfigMgr.h"

#include "base/Log.h"
#include "engine/storage/FileSaver.h"

#include <algorithm>

namespace veruvu {

namespace {

constexpr int kDefaultPlazaSysMsgDiffTime = 20;
constexpr int kDefaultLoginDaytoStoreRating = 3;
constexpr int kDefaultHallAdRepeatTime = 10;
constexpr std::size_t kBankPasswordLength = 6;
constexpr std::string_view kOrderKey = "Hall.OrderInfo";

struct TextKey {
    ConfigStringValues selector;
    std::string_view key;
    std::string UserConfig::*field;
};

constexpr TextKey kTextKeys[] = {
    {CONFIG_STRING_LAST_TASK_CLICK_DATE, "Hall.LastTaskClickDate", &UserConfig::lastTaskClickDate},
    {CONFIG_STRING_LAST_ACTIVE_CLICK_DATE, "Hall.LastActiveClickDate", &UserConfig::lastActiveClickDate},
    {CONFIG_STRING_LAST_MESSAGE_CLICK_DATE, "Hall.LastMessageClickDate", &UserConfig::lastMessageClickDate},
    {CONFIG_STRING_LAST_RECOMMEND_CLICK_DATE, "Hall.LastRecommendClickDate",
     &UserConfig::lastRecommendClickDate},
    {CONFIG_STRING_LAST_LOTTERY_CLICK_DATE, "Hall.LastLotteryClickDate", &UserConfig::lastLotteryClickDate},
    {CONFIG_STRING_LAST_LOGIN_DATE, "Hall.LastLoginDate", &UserConfig::lastLoginDate},
    {CONFIG_STRING_LAST_ACTIVITY_DATE, "Hall.LastActivityDate", &UserConfig::lastActivityDate},
    {CONFIG_STRING_LAST_TASK_DATE, "Hall.LastTaskDate", &UserConfig::lastTaskDate},
    {CONFIG_STRING_LAST_LOTTERY_DATE, "Hall.LastLotteryDate", &UserConfig::lastLotteryDate},
    {CONFIG_STRING_LOTTERY_TIME, "Hall.LotteryTimeDate", &UserConfig::lotteryTime},
    {CONFIG_STRING_FIRST_LOGIN_DATE, "Hall.FirstLoginDate", &UserConfig::firstLoginDate},
    {CONFIG_STRING_GUEST_LOGIN_DATE, "Hall.GuestLoginDate", &UserConfig::guestLoginDate},
    {CONFIG_STRING_LAST_POPUP_FINISH_DATE, "Hall.LastPopupFinishDate", &UserConfig::lastPopupFinishDate},
};

struct IntKey {
    ConfigUInt32Values selector;
    std::string_view key;
    int UserConfig::*field;
};

constexpr IntKey kIntKeys[] = {
    {CONFIG_UINT32_LAST_HALL_SCENE, "Hall.LastHallScene", &UserConfig::lastHallScene},
    {CONFIG_UINT32_LOTTERY_COUNT, "Hall.LotteryTodayCount", &UserConfig::lotteryCount},
    {CONFIG_UINT32_GUEST_LOGIN_COUNT, "Hall.GuestLoginCount", &UserConfig::guestLoginCount},
};

template <class Keys, class Selector>
auto findKey(const Keys& keys, Selector selector) {
    const auto found = std::ranges::find(keys, selector, [](const auto& key) { return key.selector; });
    return found == std::ranges::end(keys) ? nullptr : &*found;
}

void takeWhileUnset(std::optional<int>& field, const Config& ini, std::string_view key, int fallback) {
    if (!field)
        field = ini.GetIntDefault(key, fallback);
}

void takeWhileEmpty(std::optional<std::string>& field, const Config& ini, std::string_view key) {
    if (!field || field->empty())
        field = ini.GetStringDefault(key);
}

} // namespace

std::optional<Path> ConfigMgr::userFile(std::string_view name) const {
    const auto folder = _host.GetCurrentUserDir();
    if (folder.empty()) {
        logWarning("no user is logged in, so {} is out of reach", name);
        return std::nullopt;
    }
    return Path(folder + std::string(name));
}

Config& ConfigMgr::userIni() {
    if (!_userIni) {
        _userIni.emplace();
        if (const auto file = userFile("config.ini"))
            _userIni->SetSource(*file);
    }
    return *_userIni;
}

void ConfigMgr::loadUserConfigValue() {
    auto& ini = _userIni.emplace();
    if (const auto file = userFile("config.ini"))
        ini.SetSource(*file);
    for (const auto& key : kTextKeys)
        _user.*key.field = ini.GetStringDefault(key.key);
    for (const auto& key : kIntKeys)
        _user.*key.field = ini.GetIntDefault(key.key, 0);
}

void ConfigMgr::saveUserIni() {
    if (!userIni().Save())
        logWarning("the user configuration could not be saved");
}

void ConfigMgr::writeStringUserConfig(ConfigStringValues selector) {
    if (const auto* key = findKey(kTextKeys, selector))
        userIni().SetString(key->key, _user.*key->field);
    saveUserIni();
}

void ConfigMgr::writeIntUserConfig(ConfigUInt32Values selector) {
    if (const auto* key = findKey(kIntKeys, selector))
        userIni().SetInt(key->key, _user.*key->field);
    saveUserIni();
}

bool ConfigMgr::isToday(ConfigStringValues selector) {
    const auto* key = findKey(kTextKeys, selector);
    return key && _user.*key->field == sources().clock.today();
}

void ConfigMgr::markToday(ConfigStringValues selector) {
    if (const auto* key = findKey(kTextKeys, selector))
        _user.*key->field = sources().clock.today();
    writeStringUserConfig(selector);
}

void ConfigMgr::loadConfig() {
    Config ini;
    if (const auto text = sources().files.read("config/config.ini"); text && !ini.LoadText(*text))
        logError("config/config.ini holds lines that are not settings");
    takeWhileUnset(_app.plazaSysMsgDiffTime, ini, "Public.PlazaSysMsgDiffTime", kDefaultPlazaSysMsgDiffTime);
    takeWhileEmpty(_app.androidQQGroupKey, ini, "Public.AndroidQQGroupKey");
    takeWhileEmpty(_app.iOSQQGroupKey, ini, "Public.iOSQQGroupKey");
    takeWhileEmpty(_app.QQGroupNum, ini, "Public.QQGroupNum");
    takeWhileEmpty(_app.wechatPublicNum, ini, "Public.WechatPublicNum");
    takeWhileUnset(_app.loginDaytoStoreRating, ini, "Public.LoginDaytoStoreRating",
                   kDefaultLoginDaytoStoreRating);
    takeWhileUnset(_app.hallAdRepeatTime, ini, "Public.HallAdRepeatTime", kDefaultHallAdRepeatTime);
}

int ConfigMgr::plazaSysMsgDiffTime() const {
    return _app.plazaSysMsgDiffTime.value_or(kDefaultPlazaSysMsgDiffTime);
}

int ConfigMgr::loginDaytoStoreRating() const {
    return _app.loginDaytoStoreRating.value_or(kDefaultLoginDaytoStoreRating);
}

int ConfigMgr::hallAdRepeatTime() const {
    return _app.hallAdRepeatTime.value_or(kDefaultHallAdRepeatTime);
}

void ConfigMgr::writePayOrderInfo(const PayOrderInfo& order) {
    const auto file = userFile("orderJson.ini");
    if (!file)
        return;
    _orderIni.SetSource(*file);
    _orderIni.SetString(kOrderKey, jsonText(Json(order)));
    // A payment is under way: its order goes on the disk before the app goes on, as a kill may come next.
    if (!_orderIni.SaveAtOnce())
        logWarning("the pending order could not be saved");
}

PayOrderInfo ConfigMgr::loadPayOrderInfoJson() {
    const auto file = userFile("orderJson.ini");
    if (!file)
        return {};
    _orderIni.SetSource(*file);
    const auto text = _orderIni.GetStringDefault(kOrderKey);
    if (text.empty())
        return {};
    auto order = decodeJsonText<PayOrderInfo>(text);
    if (order)
        return std::move(*order);
    // Set aside, so that the next order does not write over what may be a payment still to be checked.
    _orderIni.SetAside("its pending order is no order");
    return {};
}

std::optional<std::string> ConfigMgr::defaultBankPassword() const {
    auto password = _host.GetSetting(HallConstants::DEFAULT_BANK_PASSWORD);
    if (password.size() != kBankPasswordLength || !isDigits(password)) {
        logError("the setting {} is not six digits", HallConstants::DEFAULT_BANK_PASSWORD);
        return std::nullopt;
    }
    return password;
}

int ConfigMgr::playedGameId() const {
    const int configured = _host.GetGameId();
    return configured != 0 ? configured : HallConstants::GAME_ID_BLACK_FIVE;
}

} // namespace veruvu
