/*
 * Opens the sign-in and relief screens on the running scene and registers the task screens'
 * factories under their names, each call of which makes a new screen.
 */
#include "hall/config/ClientString.h"
#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/task/GetReliefLayer.h"
#include "hall/ui/task/SignInLayer.h"
#include "hall/ui/task/TaskLayer.h"
#include "hall/ui/task/TaskOpeners.h"
#include "hall/ui/task/TaskScene.h"
#include "host/Popups.h"

namespace veruvu {

void openSignIn() {
    addToRunningScene(make<SignInLayer>());
}

void openRelief() {
    addToRunningScene(make<GetReliefLayer>());
}

// Returns true when it has taken over, and the caller must then not open relief itself. That
// happens only when the record is known and no claims are left, a missing count being read as 0.
bool offerMobileBindingForRelief(std::function<void()> leave) {
    const auto& relief = theHallDataMgr->reliefWealthInfo;
    if (!relief || relief->CurrentCount.value_or(0) > 0)
        return false;
    theMessageBoxLayer->confirm(ClientString::STRING_RELIEF_WEALTH_GUEST_GUIDE_UPDATE,
                                [leave = std::move(leave)] {
                                    // The binding screen goes up before leave, which may close the
                                    // caller's page. leave runs even if no binding screen is set.
                                    if (const auto& bind = theScreenOpeners->bindMobileLayer)
                                        addToRunningScene(bind());
                                    leave();
                                });
    return true;
}

void registerTaskScreens() {
    auto& openers = *theScreenOpeners;
    openers.registerLayer(layerName::kSignIn, [] { return make<SignInLayer>(); });
    openers.registerLayer(layerName::kTaskList, [] { return make<TaskLayer>(); });
    openers.registerLayer("GetReliefLayer", [] { return make<GetReliefLayer>(); });
    openers.registerLayer(layerName::kTask, [] { return make<TaskScene>(); });
}

} // namespace veruvu
