/*
 * Passes the device's events to callbacks that the client binds under connection names, and serves
 * faces, replays, web pages and the device's identity. Life-cycle events run their callbacks at
 * once, inside the call, while face and replay results are posted to the scheduler with a copy of
 * the bindings of that moment. Each kind of event has its own map, so one name can be bound in
 * several. The plaza controller is held by reference and must outlive this object.
 */
#include "local/host/AppDelegate.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "local/host/PlazaController.h"
#include "local/room/PrivateTables.h"
#include "local/store/Crypto.h"

namespace veruvu::local {

namespace {

constexpr int kDeviceIdDigits = 32;

template <class Map, class F>
void bindConnection(Map& map, std::string_view connection, F callback) {
    // An empty callback unbinds the name, and binding a name again replaces its callback, so a
    // name holds at most one in each map.
    if (callback)
        map.insert_or_assign(std::string(connection), std::move(callback));
    else
        map.erase(std::string(connection));
}

// Names that pass become file names, so dots and slashes are refused: "round_12" passes,
// "../round" does not. The character is taken as unsigned because std::isalnum is undefined for
// negative values.
bool isSafeName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

LocalAppDelegate::LocalAppDelegate(Centre centre, LocalPlazaController& controller)
    : _centre(centre), _controller(controller) {}

Path LocalAppDelegate::facesFolder() {
    return theResources->writableFolder() / "faces";
}

void LocalAppDelegate::callAll(const Connections<Callback>& callbacks) {
    // A callback may drop connections, its own included, so the loop runs over a copy.
    const auto bound = callbacks; // NOLINT(performance-unnecessary-copy-initialization)
    // A callback that is dropped during this loop is still called in this round, as the copy holds
    // it.
    for (const auto& [name, callback] : bound)
        callback();
}

void LocalAppDelegate::setCloseCallback(Callback callback, std::string_view connection) {
    bindConnection(_close, connection, std::move(callback));
}
void LocalAppDelegate::setCustomFaceDownloadedCallback(TextCallback callback, std::string_view connection) {
    bindConnection(_faceDownloaded, connection, std::move(callback));
}
void LocalAppDelegate::setAppDidEnterBackgroundCallback(Callback callback, std::string_view connection) {
    bindConnection(_background, connection, std::move(callback));
}
void LocalAppDelegate::setAppWillEnterForegroundCallback(Callback callback, std::string_view connection) {
    bindConnection(_foreground, connection, std::move(callback));
}
void LocalAppDelegate::setGameReplayDownloadedCallback(TextCallback callback, std::string_view connection) {
    bindConnection(_replayDownloaded, connection, std::move(callback));
}
void LocalAppDelegate::setAppResetCallback(Callback callback, std::string_view connection) {
    bindConnection(_reset, connection, std::move(callback));
}

void LocalAppDelegate::removeConnection(std::string_view connection) {
    const std::string name(connection);
    // These four maps share one type and can go through one list; the two with text callbacks have
    // another type and are cleared by hand below.
    for (auto* map : {&_close, &_background, &_foreground, &_reset})
        map->erase(name);
    _faceDownloaded.erase(name);
    _replayDownloaded.erase(name);
}

void LocalAppDelegate::logout() {
    _controller.logout();
}

void LocalAppDelegate::thirdPlatformLogin() {
    // The login type is set before the connection is asked for, so that the controller already has
    // it when connectPlaza runs.
    _controller.setLoginType(ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM);
    _controller.connectPlaza();
}

void LocalAppDelegate::tryClose() {
    theScheduler->post([] {
        // Tested when the post runs, not when it is made, as the controller may be gone by then.
        if (thePlazaController)
            thePlazaController->raise(PlazaController::EventType::EVENT_ADD_CLOSE_LAYER);
    });
}

std::string LocalAppDelegate::getDeviceId() const {
    // The id is a digest, so the install id itself is not shown. Changing the label or the digit
    // count would give existing installs a new device id.
    return digestHex("device id", _centre.secrets.installId().substr(0, kDeviceIdDigits))
        .substr(0, kDeviceIdDigits);
}

std::string LocalAppDelegate::getVersion() const {
    return _centre.config.appVersion();
}

std::string LocalAppDelegate::getAppChannel() const {
    return _centre.config.settings().GetStringDefault("App.Channel");
}

bool LocalAppDelegate::copyToClipboard(std::string_view text) {
    return theShell && theShell->setClipboardText(text);
}

std::string LocalAppDelegate::loadFace(std::string_view customFaceId, int faceId) {
    // An uploaded face is a file of the writable folder, named by an id that the centre gave out.
    if (isSafeName(customFaceId)) {
        const auto file = facesFolder() / (std::string(customFaceId) + ".png");
        std::error_code ignored;
        // The overload with an error code returns false on a file system error instead of
        // throwing, so such an error also ends in the built-in face.
        if (std::filesystem::is_regular_file(file, ignored))
            return file.string();
    }
    // Face ids count from 0 and the pictures from 1: face 4 gives 5-1.png, and a negative id gives
    // 1-1.png like face 0.
    return fmt::format("images/Face/{}-1.png", std::max(faceId, 0) + 1);
}

void LocalAppDelegate::reportFaceDownloaded(std::string customFaceId) {
    // The id moves into the post, and the bindings are copied into it, so a callback bound before
    // the post runs but after this call is not told.
    theScheduler->post([callbacks = _faceDownloaded, id = std::move(customFaceId)] {
        for (const auto& [name, callback] : callbacks)
            callback(id);
    });
}

void LocalAppDelegate::loadGameReplay(int gameId, std::string_view replayKey) {
    // The replay of a round is its record, written where the client looks for it; an unknown or unsafe key,
    // or a file that cannot be written, is a failed download.
    std::string path;
    const auto replay = isSafeName(replayKey)
                            ? PrivateTables(_centre).replayOf(_centre.myself.GetId(), gameId, replayKey)
                            : std::nullopt;
    if (replay) {
        const auto file = theResources->writableFolder() / "GameReplay" / std::to_string(gameId) /
                          (std::string(replayKey) + ".wrp");
        if (saveFile(file, *replay))
            path = file.string();
    }
    if (path.empty())
        logWarning("the replay of a round of game {} could not be given", gameId);
    // The callbacks are told in either case; an empty path is how they learn that the download
    // failed.
    theScheduler->post([replays = _replayDownloaded, path] {
        for (const auto& [name, callback] : replays)
            callback(path);
    });
}

void LocalAppDelegate::openWebDlg(std::string_view url, ConfigWebDlgType kind) {
    // The dialog shows the centre's own pages and sends other web pages on to the system browser itself.
    if (!_webDialog || !_webDialog(url))
        logWarning("the web dialog could not open its page");
    const bool payPage = kind == WUIWEBDLG_TYPE_RECHARGE_WEIXIN || kind == WUIWEBDLG_TYPE_RECHARGE_ALIPAY;
    // Comes after the web dialog because the pay page lies over it. It is tried even when the
    // dialog failed to open, and each failure has its own warning.
    if (payPage && (!_payPage || !_payPage(url)))
        logWarning("the pay page of a web order could not be shown");
}

std::string LocalAppDelegate::replaceUrl(std::string_view url) const {
    const auto& myself = _centre.myself;
    auto filled = replaceAll(url, "$UserId$", std::to_string(myself.GetId()));
    // The session key is encoded because characters such as & or + would change the meaning of a
    // URL; the user id is a plain number and needs none.
    return replaceAll(filled, "$SessionKey$", encodeUrl(myself.GetSessionKey()));
}

void LocalAnalytics::LogEvent(std::string_view event, const StrStrMap& parameters, std::string_view screen) {
    cclog("analytics {} on {} with {} parameters", event, screen, parameters.size());
}

} // namespace veruvu::local
