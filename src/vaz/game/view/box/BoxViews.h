#pragma once

#include "vaz/core/ModuleRegist.h"

#include <string_view>

namespace veruvu {
class Node;
}

namespace veruvu::vaz {

/// Makes the private-table layers known under their module names, below the game folder.
void provideBoxViews(GameNamespace& vq, std::string_view gameFolder);

/// The panel of a pop-up grows into place.
void playPopAnim(Node& panel);

/// Tells the player how a share from the table went; a cancelled share says nothing.
void toastShareResult(int code);

} // namespace veruvu::vaz
