#pragma once

#include "host/AppShell.h"
#include "local/host/Centre.h"

namespace veruvu::local {

class LocalPlazaController;

/// The app shell: its life-cycle callbacks by connection name, the device's identity, faces and links.
class LocalAppDelegate final : public AppDelegateBase {
public:
    /// Shows a page in a dialog of the app; false when it cannot.
    using WebDialog = std::function<bool(std::string_view url)>;

    LocalAppDelegate(Centre centre, LocalPlazaController& controller);

    /// How the desktop web dialog is shown. Without one, no page opens: the URL may carry the session key,
    /// which is not for the system browser.
    void setWebDialog(WebDialog dialog) { _webDialog = std::move(dialog); }
    /// How a pay page of a desktop web order is paid, over the web dialog that shows it.
    void setPayPage(WebDialog page) { _payPage = std::move(page); }

    /// Whether the device is on mobile data rather than wifi.
    void setOnMobileData(bool onMobileData) { _onMobileData = onMobileData; }

    /// What the device reports. Each calls the callbacks bound at that moment.
    void appWillClose() { callAll(_close); }
    void appDidEnterBackground() { callAll(_background); }
    void appWillEnterForeground() { callAll(_foreground); }
    void appReset() { callAll(_reset); }
    /// On a later frame, tells the callbacks bound now that an uploaded face is ready to show.
    void reportFaceDownloaded(std::string customFaceId);
    /// Where uploaded faces are kept, each as "<id>.png": among the app's own files, where pictures are
    /// looked up.
    static Path facesFolder();

    void setCloseCallback(Callback callback, std::string_view connection) override;
    void setCustomFaceDownloadedCallback(TextCallback callback, std::string_view connection) override;
    void setAppDidEnterBackgroundCallback(Callback callback, std::string_view connection) override;
    void setAppWillEnterForegroundCallback(Callback callback, std::string_view connection) override;
    void setGameReplayDownloadedCallback(TextCallback callback, std::string_view connection) override;
    void setAppResetCallback(Callback callback, std::string_view connection) override;
    void removeConnection(std::string_view connection) override;

    void login() override {}
    void logout() override;
    void thirdPlatformLogin() override;
    void tryClose() override;
    /// The local centre is never launched by a link, so nothing waits here.
    void addNewScheme() override {}

    std::string getDeviceId() const override;
    std::string getVersion() const override;
    std::string getAppChannel() const override;
    int getNetWorkStatus() const override { return _onMobileData ? kMobileData : kWifi; }
    int getBatteryLevel() const override { return kFullBattery; }
    bool copyToClipboard(std::string_view text) override;
    std::string loadFace(std::string_view customFaceId, int faceId) override;
    void loadGameReplay(int gameId, std::string_view replayKey) override;
    void openWebDlg(std::string_view url, ConfigWebDlgType kind) override;
    std::string replaceUrl(std::string_view url) const override;

private:
    static constexpr int kWifi = 1;
    static constexpr int kFullBattery = 100;

    template <class F>
    using Connections = std::map<std::string, F, std::less<>>;

    static void callAll(const Connections<Callback>& callbacks);

    Centre _centre;
    LocalPlazaController& _controller;
    Connections<Callback> _close, _background, _foreground, _reset;
    Connections<TextCallback> _faceDownloaded, _replayDownloaded;
    WebDialog _webDialog;
    WebDialog _payPage;
    bool _onMobileData = false;
};

/// Writes analytics events to the log, without their parameters, which may name the player.
class LocalAnalytics final : public AnalyticsMgr {
public:
    using AnalyticsMgr::LogEvent;
    void LogEvent(std::string_view event, const StrStrMap& parameters, std::string_view screen) override;
};

} // namespace veruvu::local
