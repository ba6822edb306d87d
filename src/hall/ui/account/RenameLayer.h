#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

class Button;
class EditBox;
class Label;

/// Changes the nickname, typed or drawn at random. The plaza takes a rename card for it.
class RenameLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/rename_layer";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void checkName();
    void drawRandomName();
    void onRandomName(const ApiAnswer<std::string>& answer);
    void send();
    void onModifyNickname(int result);

    Node* _panel = nullptr;
    EditBox* _name = nullptr;
    Label* _tip = nullptr;
    Button* _sure = nullptr;
    Button* _dice = nullptr;
    std::string _defaultTip;
    EditCloseGuard _guard;
};

} // namespace veruvu
