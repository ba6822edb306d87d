#pragma once

#include "vaz/core/ModuleRegist.h"

namespace veruvu::vaz {

/// A module that gives the table one of the phone's services; the play scene starts each once per game.
class DeviceModule : public Module {
public:
    virtual void initModule() = 0;
};

} // namespace veruvu::vaz
