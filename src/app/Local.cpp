#include "app/Wiring.h"
#include "local/LocalCentre.h"

namespace veruvu {

void startLocalCentre(ServiceScope& services, const Options& options) {
    auto& centre = services.own<local::LocalCentre>(
        local::CentreSetup{.dataFolder = options.dataFolder, .configFile = options.configFile});
    centre.bindHandles(services);
}

} // namespace veruvu
