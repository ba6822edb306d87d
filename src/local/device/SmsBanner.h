#pragma once

#include "engine/scene/Layer.h"

namespace veruvu::local {

/// An SMS as it arrives on the device: a banner near the top of every screen for a few seconds, with the
/// text of the message. It takes no touches, so that the screen below stays usable while it shows.
class SmsBanner final : public Layer {
public:
    static constexpr double kShownSeconds = 8;

    explicit SmsBanner(std::string text);

private:
    void onCreate() override;

    std::string _text;
};

} // namespace veruvu::local
