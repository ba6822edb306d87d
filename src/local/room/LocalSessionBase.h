#pragma once

#include "host/Rooms.h"

namespace veruvu::local {

/// What every session of the centre leaves alone: the centre trusts the one client in its process, so the
/// client's identity for the room login is heard and set aside.
class LocalSessionBase : public RoomSession {
public:
    void SetClientVersion(std::string_view) override {}
    void SetClientId(std::string_view) override {}
    void SetClientType(int) override {}
    void SetDeviceName(std::string_view) override {}
    void SetAppId(int) override {}
    void SetOsName(std::string_view) override {}
    void SetSendRequestId(int) override {}

    /// The player chose another gender in their profile; the table they sit at tells everyone.
    virtual void setMyGender(Gender gender) = 0;
};

} // namespace veruvu::local
