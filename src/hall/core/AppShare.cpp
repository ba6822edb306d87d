#include "hall/core/AppShare.h"

#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

SharePlugin* sharePlugin() {
    if (theShell->is(Platform::Windows) || !thePluginAgent)
        return nullptr;
    return thePluginAgent->sharePlugin;
}

/// A path that names no file of the app is handed on as it is.
std::string fullPathOf(const std::string& path) {
    auto full = theResources->fullPath(path);
    return full.empty() ? path : full;
}

} // namespace

void AppShare::share(std::optional<ShareInfo> info, PluginCallback done) {
    auto* plugin = sharePlugin();
    if (!plugin)
        return;
    ShareInfo shared = info ? std::move(*info) : defaultShareInfo();
    shared.imagePath = fullPathOf(shared.imagePath);
    // Set before the share starts, so that a result that comes at once is this share's, and an earlier
    // share's callback can never hear it.
    plugin->setCallback(std::move(done));
    plugin->share(shared);
}

bool AppShare::hasAppShare() const {
    return sharePlugin() != nullptr;
}

ShareInfo AppShare::defaultShareInfo() {
    const std::string title(kProductTitle);
    const auto site = theHostConfig->GetSetting("productSiteUrl");
    ShareInfo info;
    info.title = info.description = info.text = info.content = title;
    info.titleUrl = info.imageUrl = info.site = info.siteUrl = info.url = site;
    info.imagePath = std::string(kDefaultImage);
    return info;
}

} // namespace veruvu
