/*
 * Checks the order of the account list: the data manager is filled, the dialog is built from it,
 * and the rows are read back from top to bottom with their name and enabled state.
 */
#include "hall/ui/login/AccountListLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

struct Row {
    std::string name;
    bool enabled;
    bool operator==(const Row&) const = default;
};

// gtest finds this operator through the namespace of Row and uses it to print readable rows when
// the comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name << (row.enabled ? "" : " (disabled)");
}

TEST(AccountListLayer, EachAccountThatMayLogInGoesToTheTopAndTheOthersToTheBottom) {
    Driver driver;
    driver.showBlankScene();
    // Putting each usable account on top reverses their order: 甲 goes in first and 丙 lands above
    // it, while 乙 and 丁 keep their order at the bottom. A missing flag counts as not allowed, like
    // 0.
    theHallDataMgr->accountList = std::vector<LoginAccountEntry>{
        {1, "甲", 1, "a"}, {2, "乙", 0, "b"}, {3, "丙", 1, "c"}, {4, "丁", std::nullopt, "d"}};
    addToRunningScene(AccountListLayer::createWithData(std::nullopt));
    driver.settle();

    auto& list = driver.shown<ListView>("account_list");
    std::vector<Row> rows;
    for (int index = 0; index < list.itemCount(); ++index) {
        auto& row = dynamic_cast<Button&>(list.item(index));
        rows.push_back({row.find<Label>("item_text").text(), row.isEnabled()});
    }
    EXPECT_EQ(rows, (std::vector<Row>{{"丙", true}, {"甲", true}, {"乙", false}, {"丁", false}}));
}

} // namespace

} // namespace veruvu::testing
