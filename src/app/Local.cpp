#include "app/Wiring.h"
#include "local/LocalCentre.h"
#include "local/widgets/LocalPopups.h"

namespace veruvu {

local::LocalCentre& startLocalCentre(ServiceScope& services, const Options& options) {
    startLocalPopups(services);
    auto& centre = services.own<local::LocalCentre>(
        local::CentreSetup{.dataFolder = options.dataFolder, .configFile = options.configFile});
    centre.bindHandles(services);
    return centre;
}

} // namespace veruvu
