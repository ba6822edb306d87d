/*
 * Checks how the entries of a first recharge offer become rewards with picture, amount and
 * caption. The test connects as a guest, looks up an item prototype, builds one offer out of all
 * cases and compares the rewards with them by index.
 */
#include "hall/config/ClientString.h"
#include "hall/ui/shop/FirstRechargeLayer.h"
#include "host/Plaza.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

TEST(FirstRechargeRewards, EachTypeTakesItsPictureAndCaptionInTheOffersOrder) {
    Driver driver;
    connectAsGuestOf(driver, "02:00:00:00:0b:11");
    // The expected caption is taken from the prototype itself, so the test does not depend on the
    // wording of the item's name. The pointer is checked here because the cases below read through
    // it.
    const auto* renameCard = theObjectMgr->FindItemPrototype(27);
    ASSERT_TRUE(renameCard);

    constexpr std::string_view kDefault = "images/Package3/default.png";
    const std::string reward(ClientString::STRING_SCORE_TYPE_REWARD);
    struct Case {
        FirstRechargeReward entry;
        std::string picture;
        std::string caption;
    };
    // Types 11 and 0 have fixed pictures and captions. Type 2 goes by the item id, padded to three
    // digits, so 27 gives 027.png. Type 4 brings its own picture and name, and without them falls
    // back to the default picture and the general caption.
    const Case cases[] = {
        {{.itemType = 11, .itemCount = 20},
         "images/Task3/diamond.png",
         std::string(ClientString::STRING_SCORE_TYPE_DIAMOND)},
        {{.itemType = 0, .itemCount = 60000},
         "images/Task3/wealth.png",
         std::string(ClientString::STRING_SCORE_TYPE_WEALTH)},
        {{.itemType = 2, .itemId = 27, .itemCount = 2}, "images/addin/package/027.png", renameCard->name},
        // An item that the shop does not know: no picture of its own, no name.
        {{.itemType = 2, .itemId = 998, .itemCount = 1}, std::string(kDefault), reward},
        {{.itemType = 4, .itemCount = 5, .iconPath = "images/Task3/ticket.png", .itemName = "奖券"},
         "images/Task3/ticket.png",
         "奖券"},
        {{.itemType = 4, .itemCount = 5}, std::string(kDefault), reward},
    };
    FirstRechargeOffer offer;
    for (const auto& c : cases)
        offer.reward.push_back(c.entry);

    const auto rewards = FirstRechargeLayer::rewardsOf(offer);
    // Stops on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(rewards.size(), std::size(cases));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The wealth field carries the count for every type, so 2 rename cards give 2 there.
        EXPECT_EQ(rewards[i].wealth, cases[i].entry.itemCount) << i;
        EXPECT_EQ(rewards[i].img, cases[i].picture) << i;
        EXPECT_EQ(rewards[i].name, cases[i].caption) << i;
    }
}

} // namespace

} // namespace veruvu::testing
