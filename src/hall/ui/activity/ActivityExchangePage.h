#pragma once

#include "engine/scene/Node.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"

#include <array>

namespace veruvu {

class Button;

/// The three-way exchange: three buttons, each enabled while the centre says that its exchange is open.
/// Each exchange's answer is booked to the kind that its own request asked for.
class ActivityExchangePage final : public Node {
public:
    static constexpr std::string_view kLayout = "activities/uibehave_3/activity_rule_2";
    static constexpr int kKinds = 3;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    void onCheckAnswer(const ApiAnswer<ExchangeCheckAnswer>& answer);
    void exchange(int kind);
    void onExchangeAnswer(int kind, const ApiAnswer<Envelope>& answer);
    Button* buttonOf(int kind) const;

    std::array<Button*, kKinds> _buttons{};
};

} // namespace veruvu
