#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"

namespace veruvu {

class EditBox;
class ImageView;

/// Guards the SMS code of the mobile login: the player solves a sum drawn in a picture for the number, and
/// only an accepted answer makes the server send the code. It opens over the login dialog, its parent, and
/// starts that dialog's countdown when the answer is accepted.
class LoginVerifyLayer final : public DialogBase {
public:
    static constexpr int kMaxCodeLength = 8;

    LoginVerifyLayer() : DialogBase(kTransparent) {}

    void setTelNum(std::string_view number) { _number = number.empty() ? "0" : std::string(number); }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void showWaitingLayer(bool shown);
    void requestPicture();
    void onRefreshVerifyCodeEvent();
    void onFirstRequestVerifyImgCallback(const ApiAnswer<CaptchaImageAnswer>& answer);
    void onSubmitBtnClickEvent();
    void onCheckVerifyCallback(const ApiAnswer<Envelope>& answer);
    void close(bool accepted);

    std::string _number = "0";
    Node* _panel = nullptr;
    Node* _picturePanel = nullptr;
    Node* _pictureMark = nullptr;
    EditBox* _code = nullptr;
    NodePtr _picture;
    NodePtr _waiting;
};

} // namespace veruvu
