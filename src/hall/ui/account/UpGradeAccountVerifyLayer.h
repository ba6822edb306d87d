#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

class EditBox;
class ImageView;

/// A drawn picture code; the code typed from it makes the server send the SMS code to the number.
class UpGradeAccountVerifyLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/upgrade_account_verify";

    void setTelNum(std::string_view number) { _number = number; }

private:
    void onCreate() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override { runCloseAnimationAndRemove(*_panel); }

    void askForPicture();
    void onPicture(const ApiAnswer<CaptchaImageAnswer>& answer);
    void submit();
    void onValidated(const ApiAnswer<Envelope>& answer);

    std::string _number = "0";
    Node* _panel = nullptr;
    EditBox* _code = nullptr;
    ImageView* _picture = nullptr;
    EditCloseGuard _guard;
};

} // namespace veruvu
