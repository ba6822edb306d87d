/*
 * Reports the phone's position to the room and computes great-circle distances between players,
 * taking latitude and longitude both exactly 0 as an unknown position.
 */
#include "vaz/core/module/LocationModule.h"

#include "base/Log.h"
#include "hall/core/VqAppHelper.h"
#include "host/Rooms.h"

#include <cmath>
#include <numbers>

namespace veruvu::vaz {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

bool unknown(const RoomUser& user) {
    return user.GetLatitude() == 0 && user.GetLongitude() == 0;
}

} // namespace

void LocationModule::sendLoaction() {
    // Without the helper both values are 0, the pair that unknown() treats as no position.
    const double latitude = theVqAppHelper ? theVqAppHelper->getLatitude() : 0;
    const double longitude = theVqAppHelper ? theVqAppHelper->getLongitude() : 0;
    // Where the player is stays out of the log.
    cclog("the phone reports its position to the room");
    if (auto* session = theGameAppRuntime ? theGameAppRuntime->GetRoomSession() : nullptr)
        session->SendUpdateGeolocation(latitude, longitude);
}

int LocationModule::getDistanceBetweenUser(const RoomUser* a, const RoomUser* b) {
    if (!a || !b || unknown(*a) || unknown(*b))
        return -1;
    return getDistance(a->GetLongitude(), a->GetLatitude(), b->GetLongitude(), b->GetLatitude());
}

int LocationModule::getDistance(double longitude1, double latitude1, double longitude2, double latitude2) {
    const double phi1 = radians(latitude1);
    const double phi2 = radians(latitude2);
    const double dPhi = phi1 - phi2;
    const double dLambda = radians(longitude1) - radians(longitude2);
    // Haversine formula: h is the squared sine of half the angle between the points, seen from the
    // earth's centre. Two points on the equator one degree apart give 111319 metres, as the cast
    // drops the fraction.
    const double h = std::pow(std::sin(dPhi / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    return static_cast<int>(2 * kEarthRadius * std::asin(std::sqrt(h)));
}

} // namespace veruvu::vaz
