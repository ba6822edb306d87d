#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/AccountAnswers.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EconomyAnswers.h"

namespace veruvu {

/// The panels of a prize that is credited to the player's phone: a confirm panel that exchanges it for the
/// bound number, and a success panel.
class BindTipLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/bind_tip_layer";
    static constexpr int kCloseZOrder = 100;

    BindTipLayer(PrizeDetailAnswer detail, std::optional<int> prizeId)
        : _detail(std::move(detail)), _prizeId(prizeId) {}

    void showConfirmPanel();
    void showSuccessPanel();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void onBoundMobile(const ApiAnswer<BoundMobileAnswer>& answer);
    void submit();
    void onExchange(const ApiAnswer<Envelope>& answer);
    void setTitle(std::string_view picture);

    PrizeDetailAnswer _detail;
    std::optional<int> _prizeId;
    Node* _panel = nullptr;
};

} // namespace veruvu
