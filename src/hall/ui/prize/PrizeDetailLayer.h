#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EconomyAnswers.h"

namespace veruvu {

class Button;
class Label;

/// One prize and its exchange button: a won prize (with its expiry), or, after `showWithAward`, a
/// template on offer (with the stock left). Its button tells the opener, which does the exchange.
class PrizeDetailLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/prize_details_layer";
    static constexpr Color kExpiredColor{255, 0, 0};

    /// Marks the prize and the template as the ones of the dialog shown last; the prize detail of an
    /// earlier dialog no longer counts.
    PrizeDetailLayer(std::optional<int> prizeId, int templateId);

    void showWithAward();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void askForDetail();
    void onPrizeDetail(const ApiAnswer<PrizeDetailAnswer>& answer);
    void onTemplateDetail(const ApiAnswer<PrizeTemplateDetail>& answer);
    void showCommon(std::string_view name, std::string_view number, const std::optional<std::string>& detail,
                    const std::optional<std::string>& picture);
    void exchange();

    bool _templateMode = false;
    Node* _panel = nullptr;
    Node* _tipBubble = nullptr;
    Button* _exchange = nullptr;
};

} // namespace veruvu
