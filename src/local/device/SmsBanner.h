#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TopNotice.h"

namespace veruvu::local {

/// An SMS as it arrives on the device: a banner near the top of every screen for a few seconds, with the
/// text of the message. It takes no touches, so that the screen below stays usable while it shows, and it
/// stands clear of the app's notices that are up, as they do of it.
class SmsBanner final : public Layer, public TopNotice {
public:
    static constexpr double kShownSeconds = 8;

    explicit SmsBanner(std::string text);

    Band restingBand() const override { return _band; }

private:
    void onCreate() override;

    std::string _text;
    Band _band;
};

} // namespace veruvu::local
