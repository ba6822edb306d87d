#include "app/Wiring.h"
#include "local/widgets/LocalPopups.h"

namespace veruvu {

void startLocalCentre(ServiceScope& services, const Options&) {
    startLocalPopups(services);
}

} // namespace veruvu
