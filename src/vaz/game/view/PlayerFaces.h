#pragma once

#include "host/RoomRecords.h"

#include <string>
#include <string_view>

namespace veruvu {
class ImageView;
}

namespace veruvu::vaz::PlayerFaces {

/// The table's own picture for a gender, as the seats show it when a player's gender changes.
std::string_view genderPicture(int gender);
/// The face that the player has on every screen of the app; the table's picture for the player's gender
/// when the app holds no such face.
std::string picture(const RoomUser& user);
void load(ImageView& image, const RoomUser& user);

} // namespace veruvu::vaz::PlayerFaces
