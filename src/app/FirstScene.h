#pragma once

namespace veruvu {

/// Puts the scene that a start of the app opens with on the stage.
void startFirstScene();

} // namespace veruvu
