/*
 * Turns a private table's settings, distances and totals into the strings shown or sent to
 * players. currentInvitation gathers the live values into an Invitation, and the clipboard and
 * share builders work from that struct alone, so they need neither the table nor the host. The
 * link is built once there and then copied into each text.
 */
#include "vaz/game/view/box/BoxTexts.h"

#include "host/AppShell.h"
#include "host/Plaza.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/control/GameDataCenter.h"

#include <fmt/core.h>

namespace veruvu::vaz::BoxTexts {

namespace {

constexpr int kMetresPerKilometre = 1000;
constexpr std::string_view kInvitationPath = "/wx/wx_fx.html";
constexpr std::string_view kEnterCommand = "entergamebox";
/// Where the centre's pages for phones live.
constexpr std::string_view kMobileSiteSetting = "mobileSiteUrl";

// kInvitationPath brings its own leading slash, so trailing ones are cut from the host: "host//"
// becomes "host". An empty host stays empty.
std::string trimmedHost(std::string_view host) {
    while (!host.empty() && host.back() == '/')
        host.remove_suffix(1);
    return std::string(host);
}

} // namespace

std::string payRuleText(std::uint32_t payRule) {
    return payRule == 0 ? "房主支付" : "AA支付";
}

// The run option is named when it is off, the bomb option when it is on: 4 players with neither
// runs nor doubling give "4人 A、2、3不能连".
std::string ruleSummary(int players, bool a23Link, bool bombDouble) {
    std::string text = fmt::format("{}人 ", players);
    if (!a23Link)
        text += "A、2、3不能连";
    if (bombDouble)
        text += ",炸翻倍";
    return text;
}

std::string shareLink(std::string_view webHost, int appId, int boxCode) {
    return fmt::format("{}{}?gameid={}&appid={}&boxid={}&command={}", trimmedHost(webHost), kInvitationPath,
                       GameDefine::getGameId(), appId, boxCode, kEnterCommand);
}

std::string clipboardText(const Invitation& invitation) {
    return fmt::format("包厢号：{}，{}，{}局，我在{}开了一个包厢，一起来玩吧，点击进入房间{}",
                       invitation.boxCode, payRuleText(invitation.payRule), invitation.rounds,
                       GameDefine::getGameName(), invitation.link);
}

ShareInfo shareInfo(const Invitation& invitation, std::string_view iconPath) {
    ShareInfo info;
    info.platform = "1";
    info.title = fmt::format("{}(房号:{})", GameDefine::getGameName(), invitation.boxCode);
    info.titleUrl = info.site = info.siteUrl = info.url = invitation.link;
    info.text = fmt::format("包厢号：{}，{}，{}局，一起加入来玩{}吧！", invitation.boxCode,
                            payRuleText(invitation.payRule), invitation.rounds, GameDefine::getGameName());
    info.imagePath = std::string(iconPath);
    return info;
}

Invitation currentInvitation(GameDataCenter& data) {
    // The host objects may be null; the code and app id then fall back to 0 and the host to an
    // empty string, so an Invitation is still returned.
    const int code = thePlazaController ? thePlazaController->getBoxId() : 0;
    const std::string host = theHostConfig ? theHostConfig->GetSetting(kMobileSiteSetting) : std::string();
    const int appId = theHostConfig ? theHostConfig->GetAppId() : 0;
    return {.boxCode = code,
            .payRule = data.getClient().state().payRule(),
            .rounds = data.getMinRound(),
            .link = shareLink(host, appId, code)};
}

std::string distanceText(int metres) {
    if (metres < 0)
        return "未知";
    if (metres < kMetresShownUpTo)
        return fmt::format("{}m", metres);
    // Integer division drops the remainder: 9999 is still "9999m", while 10999 becomes "10km".
    return fmt::format("{}km", metres / kMetresPerKilometre);
}

ScoreText finalScoreText(std::int64_t total) {
    if (total > 0)
        return {fmt::format("/{}", total), true};
    if (total == 0)
        return {"0", true};
    // The atlas glyph stands for the sign, so the number is negated first: -30 gives ".30" with
    // plus false, and 150 gives "/150" with plus true.
    return {fmt::format(".{}", -total), false};
}

} // namespace veruvu::vaz::BoxTexts
