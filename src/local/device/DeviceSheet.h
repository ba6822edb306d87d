#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace veruvu::local {

/// A small sheet of the device itself, in front of every screen, as a plug-in of the phone shows one: it
/// says what is asked and answers once, succeed or cancel. The back key cancels.
class DeviceSheet final : public Layer {
public:
    struct Content {
        std::string title;
        std::string text;
        std::string succeedText;
    };
    using Answer = std::function<void(bool succeeded)>;

    /// Puts a sheet in front of everything, above the waiting indicator. The handle lets a plug-in take
    /// its sheet away unanswered.
    static std::weak_ptr<DeviceSheet> show(Content content, Answer answer);

    DeviceSheet(Content content, Answer answer);

private:
    void onCreate() override;
    void onEnter() override;
    void onKeyBack(KeyEvent& event) override;
    void answer(bool succeeded);

    Content _content;
    Answer _answer;
    Node* _panel = nullptr;
};

} // namespace veruvu::local
