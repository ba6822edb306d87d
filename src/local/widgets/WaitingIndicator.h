#pragma once

#include "engine/scene/Layer.h"
#include "host/Popups.h"

namespace veruvu {

/// A turning ring over the whole screen that takes every touch and the back key. With a cancel button, the
/// back key cancels too.
class WaitingIndicator final : public Layer {
public:
    struct Options {
        bool dimmed = true;
        bool cancellable = false;
    };

    explicit WaitingIndicator(Options options);

    /// Called when the player cancels.
    void onCancel(Callback cancel) { _cancel = std::move(cancel); }

private:
    void onCreate() override;
    void onKeyBack(KeyEvent& event) override;

    Options _options;
    Callback _cancel;
};

/// The one global indicator, in front of every scene and kept across scene changes, and the separate ones
/// that dialogs place on their panels.
class LocalWaitingLayer final : public WaitingLayer, public Tracked {
public:
    void show(bool shown) override;
    void showCancellable(double seconds, EndCallback ended) override;
    std::shared_ptr<Node> create() override;

private:
    void open(bool cancellable);
    /// Takes the indicator away and tells whoever waits, once.
    void end(HallConstants::WaitingResult result);

    std::weak_ptr<WaitingIndicator> _shown;
    EndCallback _ended;
};

} // namespace veruvu
