#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veruvu {

// How the bank dialog splits the player's wealth between wallet and bank, as free functions.

/// A planned split: what the wallet and the bank are to hold after the move, and the slider's percent.
struct BankSplit {
    std::int64_t wallet = 0;
    std::int64_t bank = 0;
    int percent = 0;

    bool operator==(const BankSplit&) const = default;
};

/// The step of the add and cut buttons.
inline constexpr std::int64_t kBankStep = 10000;
inline constexpr int kSliderMaxPercent = 100;

/// The split as it stands: the wallet holds `wallet`, the bank `bank`.
BankSplit resetSplit(std::int64_t wallet, std::int64_t bank);
/// The split for a slider position over a total of `total`. Above ten steps the wallet moves in whole
/// steps, and what lies below a step reaches it only at the far end.
BankSplit splitAtPercent(int percent, std::int64_t total);
/// One step from the bank into the wallet, over a total of `total`.
BankSplit addStep(const BankSplit& split, std::int64_t total);
/// One step from the wallet into the bank.
BankSplit cutStep(const BankSplit& split, std::int64_t total);

/// The text of the first rule that a new bank password breaks, in the order the dialog checks them.
std::optional<std::string_view> bankPasswordChangeFault(std::string_view old, std::string_view fresh,
                                                        std::string_view again);

} // namespace veruvu
