#include "gallery/TablePages.h"

#include "gallery/TablePlay.h"

namespace veruvu::gallery {

namespace {

/// Mid-hand at the player's turn, following a trick that the hand can beat, with the hint raised.
void openMidHand(testing::Driver& driver, int seats) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(false, seats))
        throw testing::DriverError("no deal without the black five");
    if (!table.playUntilMyTurn([&] { return table.followingWithHints(); }))
        throw testing::DriverError("no trick to follow");
    driver.tap("btn_tip").settle();
}

/// The holder of the black five deciding whether to show it.
void openBlackFive(testing::Driver& driver) {
    TablePlay table(driver);
    if (!table.dealWhereBlackFive(true, 5))
        throw testing::DriverError("no deal with the black five");
    driver.settle();
}

} // namespace

void addTablePages(std::vector<Page>& pages) {
    for (int seats : {4, 5, 6})
        pages.push_back({fmt::format("vaz/table_{}", seats),
                         [seats](testing::Driver& driver) { openMidHand(driver, seats); }});
    pages.push_back({"vaz/table_black5", openBlackFive});
}

} // namespace veruvu::gallery
