/*
 * Starts the centre inside the caller's scope, binds the host handles to it, and gives its app
 * delegate a way to open web pages as a dialog. The scope owns the centre, so the returned
 * reference is good only as long as the scope keeps it.
 */
#include "app/BuildInfo.h"
#include "app/Wiring.h"
#include "engine/scene/Director.h"
#include "hall/ui/web/WebViewLayer.h"
#include "local/LocalCentre.h"
#include "local/host/AppDelegate.h"
#include "local/widgets/LocalPopups.h"

namespace veruvu {

local::LocalCentre& startLocalCentre(ServiceScope& services, const Options& options,
                                     local::Keyring* keyring) {
    startLocalPopups(services);
    auto& centre = services.own<local::LocalCentre>(local::CentreSetup{.dataFolder = options.dataFolder,
                                                                       .configFile = options.configFile,
                                                                       .appVersion = std::string(kVersion),
                                                                       .keyring = keyring});
    // Has to happen before startHall, which reads the host's config through a handle while it
    // builds its services.
    centre.bindHandles(services);
    // The desktop web dialog is the hall's web view, over whatever scene runs.
    centre.appDelegate().setWebDialog([](std::string_view url) {
        // Tested at each call rather than at set-up; false reports that no dialog was opened.
        if (!theDirector)
            return false;
        auto dialog = make<WebViewLayer>();
        dialog->serveAsWebDialog();
        dialog->loadURL(url);
        // The page is set loading first, because the scene takes the dialog over here and the
        // local handle must not be used afterwards.
        theDirector->runningScene().addChild(std::move(dialog));
        return true;
    });
    return centre;
}

} // namespace veruvu
