#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TopNotice.h"

#include <optional>
#include <string>

namespace veruvu {

/// The short notice that slides down from the top edge, stays a few seconds and slides back. Notices do
/// not queue: a new text slides in at once, clear below the notices still up so that each can be read, and
/// a repeat of the latest text is dropped.
class ToastLayer final : public Node, public TopNotice {
public:
    static constexpr double kDefaultSeconds = 3;

    /// The latest text is kept as `toastMsg` of the hall data until any toast ends.
    static void show(std::string_view text, double seconds = kDefaultSeconds);
    /// Lets services show toasts through their opener.
    static void registerOpener();

    ToastLayer(std::string text, double seconds) : _text(std::move(text)), _seconds(seconds) {}

    const std::string& text() const { return _text; }
    Band restingBand() const override { return {_restingTop, _restingBottom}; }

private:
    void onCreate() override;
    /// However it goes, with its sequence or with its scene, its end lets the text be shown again.
    void onExit() override;

    std::string _text;
    double _seconds;
    /// Where its background rests while it is read, in the scene.
    double _restingTop = 0;
    double _restingBottom = 0;
};

} // namespace veruvu
