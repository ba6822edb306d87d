#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"

namespace veruvu {

/// The claim of the daily relief money, offered to players whose wallet and bank together hold less than
/// its amount. It reads the held relief record and claims with one tap; the first answer closes it.
class GetReliefLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/get_relief_layer";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void onGetReliefBtnClicked();
    void getReliefCallback(const ApiAnswer<ReliefWealthInfo>& answer);

    Node* _panel = nullptr;
    bool _closing = false;
};

} // namespace veruvu
