#pragma once

#include "hall/common/TextHelpers.h"
#include "hall/config/ConfigRecords.h"

#include <optional>
#include <string>

namespace veruvu {

// The figures that the shop's cells show, worked out without a scene.

/// A money price as a number, without trailing zeros: 6.00 shows "6", 6.50 shows "6.5".
std::string priceText(double price);

/// An amount in its unit as `wealthConvertion` gives it, written as a number: 5.00 ten-thousands show "5",
/// 2.50 show "2.5".
WealthText wealthAsNumber(Amount amount);

/// The unit picture beside a bonus figure.
enum class BonusUnit { None, Thousands, TenThousands, HundredMillions };

struct BonusFigure {
    std::string text;
    BonusUnit unit = BonusUnit::None;

    bool operator==(const BonusFigure&) const = default;
};

/// A bonus in thousands, ten-thousands or hundred-millions with at most one decimal, cut rather than rounded
/// and without a decimal 0: 1500 gives 1.5 thousands, 125000 gives 12.5 ten-thousands. Up to three digits
/// it stands as given. Nothing for a bonus that is no whole number.
std::optional<BonusFigure> bonusFigure(std::string_view bonus);
/// The unit's picture; empty for none.
std::string bonusUnitPicture(BonusUnit unit);

/// What a pack is worth in wealth when it covers a shortfall: its VB at 1000 wealth each, else its price at
/// 10000 wealth a money unit, or the wealth that a first-purchase pack names.
std::optional<Amount> wealthWorth(const RechargePack& pack);

/// The pack that covers a shortfall best: the first to reach it, replaced by any later one that is worth
/// more than the shortfall but less than the choice; when none reaches it, the first of the largest worth.
/// Packs without a worth are passed over.
std::optional<RechargePack> choosePackage(Amount shortfall, const std::vector<RechargePack>& packs,
                                          std::optional<Amount> (*worth)(const RechargePack&));

} // namespace veruvu
