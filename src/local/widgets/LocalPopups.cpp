/*
 * Registers both popup layers in the caller's scope, each behind the global through which it is
 * reached.
 */
#include "local/widgets/LocalPopups.h"

#include "local/widgets/MessageBox.h"
#include "local/widgets/WaitingIndicator.h"

namespace veruvu {

void startLocalPopups(ServiceScope& services) {
    services.add<LocalWaitingLayer>(theWaitingLayer);
    services.add<LocalMessageBoxLayer>(theMessageBoxLayer);
}

} // namespace veruvu
