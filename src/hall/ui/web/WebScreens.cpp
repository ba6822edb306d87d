/*
 * Fills the shared table of screen openers with factories for the web dialogs. The table is used
 * at once, so it must exist before registration runs.
 */
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/web/GuideLayer.h"
#include "hall/ui/web/ShareSelectLayer.h"
#include "hall/ui/web/WebPageView.h"
#include "hall/ui/web/WebViewLayer.h"

namespace veruvu {

void registerWebScreens() {
    auto& openers = *theScreenOpeners;
    // The layer comes back with its address already loaded; adding it to a parent is left to the
    // caller.
    openers.webViewLayer = [](const std::string& url, const std::string& title) {
        auto view = make<WebViewLayer>();
        view->loadURL(url, title);
        return view;
    };
    openers.webView = [](std::string url, Size size) { return make<WebPageView>(std::move(url), size); };
    openers.registerLayer(layerName::kGuide, [] { return make<GuideLayer>(); });
    openers.registerLayer("ShareSelectLayer", [] { return make<ShareSelectLayer>(); });
    openers.shareSelectLayer = [](ShareInfo friendShare, ShareInfo momentsShare, PluginCallback done) {
        auto chooser = make<ShareSelectLayer>();
        // The callback is copied here and moved on the next line; moving it first would leave the
        // second share without it.
        chooser->setWechatShareInfo(std::move(friendShare), done);
        chooser->setWCMomentsShareInfo(std::move(momentsShare), std::move(done));
        return chooser;
    };
}

} // namespace veruvu
