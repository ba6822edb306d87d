/*
 * Turns prices, wealth and bonuses into short texts and finds the pack that fits a shortfall. The
 * functions keep no state, and a missing result means that the input gave no usable number.
 * wealthWorth has the signature that choosePackage expects for its measure, so the two can be used
 * together.
 */
#include "hall/ui/shop/PackTexts.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace veruvu {

namespace {

constexpr Amount kWealthPerVb = 1000;
constexpr Amount kWealthPerYuan = 10000;
constexpr int kPlainDigits = 3;
constexpr int kGroupDigits = 4;

} // namespace

// 6 gives "6", 2.5 gives "2.5" and 10 gives "10": the point stops the loop before the zeros of the
// whole part.
std::string priceText(double price) {
    auto text = fmt::format("{:.2f}", price);
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

WealthText wealthAsNumber(Amount amount) {
    auto shown = wealthConvertion(amount);
    // Only a text with a unit is parsed and trimmed, so it must begin with a number or std::stod
    // throws.
    if (shown.unit != WealthUnit::None)
        shown.text = priceText(std::stod(shown.text));
    return shown;
}

std::optional<BonusFigure> bonusFigure(std::string_view bonus) {
    const auto value = parseInteger(bonus);
    if (!value || *value < 0)
        return std::nullopt;
    const auto digits = std::to_string(*value);
    const int n = static_cast<int>(digits.size());
    // Up to three digits the text is returned as it came in, not rebuilt from the number.
    if (n <= kPlainDigits)
        return BonusFigure{std::string(bonus), BonusUnit::None};
    const auto unit = n == kGroupDigits       ? BonusUnit::Thousands
                      : n <= 2 * kGroupDigits ? BonusUnit::TenThousands
                                              : BonusUnit::HundredMillions;
    // The digits before the point: 123456 has six, so (6 - 1) % 4 + 1 = 2 and the figure is "12.3"
    // ten-thousands. Four digits are set apart because the formula would give 4 there. Further
    // digits are cut, not rounded, and a zero is left out: 20000 gives "2".
    const int whole = unit == BonusUnit::Thousands ? 1 : (n - 1) % kGroupDigits + 1;
    auto text = digits.substr(0, whole);
    if (digits[whole] != '0')
        text += std::string(".") + digits[whole];
    return BonusFigure{text, unit};
}

std::string bonusUnitPicture(BonusUnit unit) {
    switch (unit) {
    case BonusUnit::Thousands:
        return "images/Recharge3/blue_qian.png";
    case BonusUnit::TenThousands:
        return "images/Recharge3/blue_wan.png";
    case BonusUnit::HundredMillions:
        return "images/Recharge3/blue_yi.png";
    case BonusUnit::None:
        break;
    }
    return {};
}

// The first figure present wins: stated wealth, then vb, then price. A vb of 5 is worth 5000, a
// price of 6 is worth 60000.
std::optional<Amount> wealthWorth(const RechargePack& pack) {
    if (pack.wealth)
        return *pack.wealth;
    if (pack.vb)
        return *pack.vb * kWealthPerVb;
    // Rounded, as the centre credits it: 2.3 times 10000 is a hair below 23000 in binary.
    if (pack.price > 0)
        return std::llround(pack.price * static_cast<double>(kWealthPerYuan));
    return std::nullopt;
}

std::optional<RechargePack> choosePackage(Amount shortfall, const std::vector<RechargePack>& packs,
                                          std::optional<Amount> (*worth)(const RechargePack&)) {
    const RechargePack* choice = nullptr;
    Amount chosenWorth = 0;
    const RechargePack* largest = nullptr;
    Amount largestWorth = 0;
    for (const auto& pack : packs) {
        const auto value = worth(pack);
        // Packs without a worth can be neither the choice nor the fallback.
        if (!value)
            continue;
        if (!largest || *value > largestWorth) {
            largest = &pack;
            largestWorth = *value;
        }
        if (!choice ? *value >= shortfall : *value > shortfall && *value < chosenWorth) {
            choice = &pack;
            chosenWorth = *value;
        }
    }
    // No pack covers the shortfall, so the largest is offered: for 5000 with packs worth 1000 and
    // 3000, the one of 3000. An empty list gives nothing.
    if (!choice)
        choice = largest;
    return choice ? std::optional(*choice) : std::nullopt;
}

} // namespace veruvu
