#pragma once

#include "base/Service.h"
#include "host/HallConstants.h"

#include <functional>

namespace veruvu {

class Node;

/// The one global waiting indicator, which blocks input.
class WaitingLayer {
public:
    using EndCallback = std::function<void(HallConstants::WaitingResult)>;

    virtual ~WaitingLayer() = default;

    /// Hiding what is not shown does nothing.
    virtual void show(bool shown) = 0;
    /// With a cancel button, and a time-out unless `seconds` is 0. `ended` is called once, however it ends.
    virtual void showCancellable(double seconds, EndCallback ended) = 0;
    /// A separate indicator, as large as the screen, that the caller places and removes.
    virtual std::shared_ptr<Node> create() = 0;
};

/// Questions and serious errors.
class MessageBoxLayer {
public:
    using ResultCallback = std::function<void(HallConstants::MessageBoxResult)>;

    virtual ~MessageBoxLayer() = default;

    /// The one global box. While one is open, later ones wait their turn.
    virtual void show(std::string_view text, int flags = HallConstants::MSGBOX_TYPE_OK,
                      ResultCallback closed = {}) = 0;
    /// A box that the caller adds where it likes. It removes itself.
    virtual std::shared_ptr<Node> create(std::string_view text, int flags, ResultCallback closed) = 0;

    /// Asks with OK and Cancel, and goes on only for OK.
    void confirm(std::string_view text, std::function<void()> confirmed) {
        show(text, HallConstants::MSGBOX_TYPE_OK_CANCEL, [confirmed = std::move(confirmed)](auto result) {
            if (result == HallConstants::MSGBOX_RESULT_OK)
                confirmed();
        });
    }
};

inline Service<WaitingLayer> theWaitingLayer;
inline Service<MessageBoxLayer> theMessageBoxLayer;

} // namespace veruvu
