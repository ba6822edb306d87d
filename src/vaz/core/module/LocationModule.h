#pragma once

#include "host/RoomRecords.h"
#include "vaz/core/module/DeviceModule.h"

namespace veruvu::vaz {

/// The phone's position, sent to the room once per game, and the distances between the players.
class LocationModule final : public DeviceModule {
public:
    static constexpr double kEarthRadius = 6378137;
    /// The private-table views look for players close to each other only while this holds.
    static constexpr bool _ON = true;

    void initModule() override { sendLoaction(); }
    void sendLoaction();
    /// Whole metres; -1 when a user is missing or has no known position.
    static int getDistanceBetweenUser(const RoomUser* a, const RoomUser* b);
    static int getDistance(double longitude1, double latitude1, double longitude2, double latitude2);
};

} // namespace veruvu::vaz
