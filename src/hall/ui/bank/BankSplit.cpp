/*
 * Works out the planned splits of the bank dialog and checks a password change, without touching
 * widgets or sessions. Each split function returns a new split instead of changing the one it
 * gets, and derives the bank from the total or moves one step across, so no wealth is lost to
 * rounding.
 */
#include "hall/ui/bank/BankSplit.h"

#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "hall/ui/account/AccountChecks.h"

namespace veruvu {

namespace {

constexpr int kPercentStep = 10;
constexpr std::int64_t kWholeStepsAbove = 100000;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 18;

/// The wallet's share of the whole, in whole percent.
int percentOf(std::int64_t wallet, std::int64_t bank) {
    const auto total = wallet + bank;
    // Cut, not rounded: 30000 in the wallet and 60000 in the bank give 33. The test keeps an empty
    // total from dividing by zero.
    return total > 0 ? static_cast<int>(kSliderMaxPercent * wallet / total) : 0;
}

/// The whole part of percent hundredths of whole, exactly: the slider at 29 gives 29 of 100 steps. Split so
/// that no product leaves 64 bits.
std::int64_t shareOf(int percent, std::int64_t whole) {
    // With percent 29 and whole 250, the hundreds give 2 * 29 = 58 and the remaining 50 gives 14,
    // together 72.
    return whole / kSliderMaxPercent * percent + whole % kSliderMaxPercent * percent / kSliderMaxPercent;
}

} // namespace

BankSplit resetSplit(std::int64_t wallet, std::int64_t bank) {
    int percent = 0;
    // The wallet is tested first, so two empty sides give 0 and not 100.
    if (wallet <= 0)
        percent = 0;
    else if (bank <= 0)
        percent = kSliderMaxPercent;
    else
        percent = percentOf(wallet, bank);
    return {wallet, bank, percent};
}

BankSplit splitAtPercent(int percent, std::int64_t total) {
    std::int64_t wallet = 0;
    // A total of 255000 at 50 percent has 25 whole steps, of which 12 go to the wallet: 120000,
    // leaving 135000. At 100 percent the next branch gives the wallet everything, the odd 5000
    // included.
    if (total > kWholeStepsAbove && percent < kSliderMaxPercent)
        wallet = shareOf(percent, total / kBankStep) * kBankStep;
    else if (percent >= kSliderMaxPercent)
        wallet = total;
    else if (percent <= 0)
        wallet = 0;
    else
        wallet = shareOf(percent, total);
    return {wallet, total - wallet, percent};
}

BankSplit addStep(const BankSplit& split, std::int64_t total) {
    // Strictly more than a step, so a bank of exactly 10000 goes on to the percent steps below.
    if (split.bank > kBankStep) {
        const auto wallet = split.wallet + kBankStep;
        const auto bank = split.bank - kBankStep;
        return {wallet, bank, percentOf(wallet, bank)};
    }
    // For small sums: 7500 on each side is 50 percent and becomes 60, so 9000 and 6000. From 90
    // percent on, the wallet takes all.
    if (split.percent < kSliderMaxPercent - kPercentStep) {
        const int percent = split.percent + kPercentStep;
        const auto wallet = total * percent / kSliderMaxPercent;
        return {wallet, total - wallet, percent};
    }
    return {total, 0, kSliderMaxPercent};
}

BankSplit cutStep(const BankSplit& split, std::int64_t total) {
    if (split.wallet > kBankStep) {
        const auto wallet = split.wallet - kBankStep;
        const auto bank = split.bank + kBankStep;
        return {wallet, bank, percentOf(wallet, bank)};
    }
    // The mirror of addStep: a wallet of 10000 out of 12000 stands at 83 percent and drops to 73,
    // which is 8760. At 10 percent or less the wallet is emptied.
    if (split.percent > kPercentStep) {
        const int percent = split.percent - kPercentStep;
        const auto wallet = total * percent / kSliderMaxPercent;
        return {wallet, total - wallet, percent};
    }
    return {0, total, 0};
}

std::optional<std::string_view> bankPasswordChangeFault(std::string_view old, std::string_view fresh,
                                                        std::string_view again) {
    using namespace ClientString;
    // The bank checks the length and the match before sameness and the characters.
    if (const auto empty = emptyPasswordFault(old, fresh, again))
        return empty;
    // Counted with characters() and not by the view's size in bytes; 6 and 18 are both allowed.
    const auto length = characters(fresh).size();
    if (length < kMinPasswordLength || length > kMaxPasswordLength)
        return STRING_PWD_LENGTH_RANGE;
    if (fresh != again)
        return STRING_TWO_PWD_NOT_SAME;
    if (fresh == old)
        return STRING_NEW_OLD_PWD_MUST_NOT_SAME;
    if (!isPasswordText(fresh))
        return STRING_WRONG_PWD_CHAR;
    return std::nullopt;
}

} // namespace veruvu
