#pragma once

#include "engine/scene/Layer.h"
#include "host/Popups.h"

#include <deque>

namespace veruvu {

/// A question or a serious notice on the lacquer frame, with OK or with OK and Cancel. The back key
/// answers Cancel, or OK when that is the only button. It answers once and goes.
class MessageBox final : public Layer {
public:
    MessageBox(std::string text, int flags, MessageBoxLayer::ResultCallback closed);

    /// Called once the box has gone, after `closed`.
    void onGone(Callback gone) { _gone = std::move(gone); }

private:
    void onCreate() override;
    void onEnter() override;
    void onKeyBack(KeyEvent& event) override;
    bool hasCancel() const;
    void answer(HallConstants::MessageBoxResult result);

    std::string _text;
    int _flags;
    MessageBoxLayer::ResultCallback _closed;
    Callback _gone;
    Node* _panel = nullptr;
    bool _answered = false;
};

/// The global box, one at a time in front of every scene, and boxes that callers place themselves.
class LocalMessageBoxLayer final : public MessageBoxLayer, public Tracked {
public:
    void show(std::string_view text, int flags = HallConstants::MSGBOX_TYPE_OK,
              ResultCallback closed = {}) override;
    std::shared_ptr<Node> create(std::string_view text, int flags, ResultCallback closed) override;

private:
    struct Waiting {
        std::string text;
        int flags;
        ResultCallback closed;
    };

    void showNext();

    std::weak_ptr<MessageBox> _open;
    std::deque<Waiting> _waiting;
};

} // namespace veruvu
