#pragma once

#include "host/RoomRecords.h"

namespace veruvu {
class ImageView;
}

namespace veruvu::vaz::BoxFaces {

/// The player's face as the app keeps it, or the table's face for the player's gender when it has none.
void load(ImageView& image, const RoomUser& user);

} // namespace veruvu::vaz::BoxFaces
