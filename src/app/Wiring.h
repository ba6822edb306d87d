#pragma once

#include "app/Options.h"
#include "base/Service.h"

namespace veruvu::local {
class Keyring;
class LocalCentre;
} // namespace veruvu::local
namespace veruvu {

/// Builds the local centre, which stands in for the host layer and every server, and points the host's
/// handles at it. An operator with real servers replaces this one function. The install key is kept in
/// the keyring, where one is given and answers.
local::LocalCentre& startLocalCentre(ServiceScope& services, const Options& options, local::Keyring* keyring);

/// Builds the hall's services in their order and puts the first scene on the stage.
void startHall(ServiceScope& services, const Options& options);

} // namespace veruvu
