#include "app/Wiring.h"

namespace veruvu {

void startLocalCentre(ServiceScope&, const Options&) {}

} // namespace veruvu
