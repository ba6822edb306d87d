#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/task/PanelWaiting.h"

namespace veruvu {

class EditBox;

/// The picture code that a sign-in carries when the server asks for one. It shows the server's picture,
/// takes what the player reads off it and hands that on with `EVENT_VERIFY_CODE_CALL_BACK`.
class VerifyLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/verify_layer";
    static constexpr int kMaxCodeLength = 8;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void refresh();
    void submit();
    void onPicture(const ApiAnswer<CaptchaImageAnswer>& answer);
    void showBusy(bool shown);

    Node* _panel = nullptr;
    Node* _picturePanel = nullptr;
    Node* _pictureMark = nullptr;
    EditBox* _code = nullptr;
    NodePtr _picture;
    PanelWaiting _waiting;
    bool _closing = false;
};

} // namespace veruvu
