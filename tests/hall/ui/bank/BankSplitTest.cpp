/*
 * Checks how money is divided between wallet and bank, and which fault a password change reports.
 * A BankSplit holds wallet, bank and slider percent in that order, and the three have to move
 * together: resetSplit derives the percent from the amounts, splitAtPercent derives the amounts
 * from the percent, and addStep and cutStep turn an existing split into a new one.
 */
#include "hall/ui/bank/BankSplit.h"

#include "hall/config/ClientString.h"

#include <gtest/gtest.h>

namespace veruvu {

namespace {

constexpr std::int64_t kStep = kBankStep;

TEST(BankSplit, ResetPlacesTheSliderByTheWalletsShare) {
    EXPECT_EQ(resetSplit(0, 0), (BankSplit{0, 0, 0}));
    EXPECT_EQ(resetSplit(500, 0), (BankSplit{500, 0, 100}));
    EXPECT_EQ(resetSplit(0, 500), (BankSplit{0, 500, 0}));
    EXPECT_EQ(resetSplit(25, 75), (BankSplit{25, 75, 25}));
}

TEST(BankSplit, TheSliderMovesWholeStepsAboveTenOfThem) {
    struct Case {
        int percent;
        std::int64_t total;
        std::int64_t wallet;
    };
    // With kStep at 10000, 99% of 1005000 is 994950, which is cut down to 990000. At 100% nothing
    // is cut, or the odd 5000 would stay in the bank. Eight steps are too few for rounding, so 33%
    // of 80000 stays 26400.
    for (const auto& [percent, total, wallet] : {
             Case{50, 100 * kStep, 50 * kStep},
             // Computed in floating point, 29 / 100 * 100 falls just below 29.
             Case{29, 100 * kStep, 29 * kStep},
             Case{57, 100 * kStep, 57 * kStep},
             Case{100, 100 * kStep, 100 * kStep},
             Case{99, 100 * kStep + 5000, 99 * kStep},
             Case{100, 100 * kStep + 5000, 100 * kStep + 5000},
             Case{33, 8 * kStep, 26400},
             Case{0, 8 * kStep, 0},
         }) {
        const auto split = splitAtPercent(percent, total);
        EXPECT_EQ(split.wallet, wallet) << percent << "% of " << total;
        EXPECT_EQ(split.wallet + split.bank, total);
        EXPECT_EQ(split.percent, percent);
    }
}

TEST(BankSplit, StepsMoveTenThousandOrATenthOfTheSlider) {
    // Both empty: the add step still moves the slider.
    EXPECT_EQ(addStep(resetSplit(0, 0), 0), (BankSplit{0, 0, 10}));
    // A small bank: the slider jumps by ten, then everything reaches the wallet.
    const std::int64_t total = 100000;
    EXPECT_EQ(addStep({85000, 15000, 85}, total), (BankSplit{95000, 5000, 95})) << "one step";
    // A bank of 10000 is not more than one step, so the slider leads: 85 + 10 = 95 percent of
    // 100000. Moving a full step by amount would have emptied the bank.
    EXPECT_EQ(addStep({90000, 10000, 85}, total), (BankSplit{95000, 5000, 95}));
    EXPECT_EQ(addStep({95000, 5000, 95}, total), (BankSplit{total, 0, 100}));
    EXPECT_EQ(addStep({10000, 15000, 40}, 25000), (BankSplit{20000, 5000, 80}));
    // The cut step mirrors it.
    EXPECT_EQ(cutStep({5000, 95000, 5}, total), (BankSplit{0, total, 0}));
    // The wallet holds just one step, so the slider leads here too: 30 - 10 = 20 percent of 100000
    // gives 20000.
    EXPECT_EQ(cutStep({10000, 90000, 30}, total), (BankSplit{20000, 80000, 20}));
    EXPECT_EQ(cutStep({30000, 70000, 30}, total), (BankSplit{20000, 80000, 20}));
}

TEST(BankSplit, PasswordChecksRunInTheBanksOrder) {
    using namespace ClientString;
    struct Case {
        std::string_view old, fresh, again;
        std::optional<std::string_view> fault;
    };
    // Empty fields are reported first, then length, match and sameness. Five characters are too
    // short and six pass, while the old password's own length is not checked, as "x" shows. The
    // six Chinese characters get past the length check and fail on what they are.
    for (const auto& [old, fresh, again, fault] : {
             Case{"", "abcdef", "abcdef", STRING_ENTER_OLD_PWD},
             Case{"123456", "", "abcdef", STRING_ENTER_NEW_PWD},
             Case{"123456", "abcdef", "", STRING_ENTER_NEW_PWD_AGAIN},
             Case{"123456", "abcde", "abcde", STRING_PWD_LENGTH_RANGE},
             Case{"123456", "abcdef", "abcdeg", STRING_TWO_PWD_NOT_SAME},
             // Sameness is reported only after the length and the match.
             Case{"12345", "12345", "12345", STRING_PWD_LENGTH_RANGE},
             Case{"123456", "123456", "123456", STRING_NEW_OLD_PWD_MUST_NOT_SAME},
             Case{"123456", "abc def", "abc def", STRING_WRONG_PWD_CHAR},
             Case{"123456", "银行密码六个", "银行密码六个", STRING_WRONG_PWD_CHAR},
             Case{"x", "good_pass1", "good_pass1", std::nullopt},
         })
        EXPECT_EQ(bankPasswordChangeFault(old, fresh, again), fault) << fresh;
}

} // namespace

} // namespace veruvu
