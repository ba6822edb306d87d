#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

/// Asks whether to quit the app; OK ends it at once.
class CloseLayer final : public DialogBase {
private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    Node* _panel = nullptr;
};

} // namespace veruvu
