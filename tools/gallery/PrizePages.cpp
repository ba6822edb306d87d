/*
 * Shows the prize exchange, a prize's detail and the address form, each after an account login.
 * exchangeOn makes the openers of the two plain exchange pages; the others add their own steps,
 * such as requesting two prizes so that the record page has something to list.
 */
#include "gallery/PrizePages.h"

#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

constexpr int kPlayingCards = 1003;
constexpr int kCoins = 1002;

/// The prize exchange on one of its pages, once its first page has come.
std::function<void(testing::Driver&)> exchangeOn(ScreenOpeners::Maker<> ScreenOpeners::*opener) {
    // opener is a pointer to a member, looked up in theScreenOpeners only when the page is opened,
    // so the pages can be listed before that object is set up.
    return [opener](testing::Driver& driver) {
        logInWithAccount(driver);
        addToRunningScene(((*theScreenOpeners).*opener)());
        driver.settle();
    };
}

} // namespace

void addPrizePages(std::vector<Page>& pages) {
    pages.push_back({"prize/exchange_award", exchangeOn(&ScreenOpeners::exchangeAwardLayer)});
    pages.push_back({"prize/exchange_prizes", exchangeOn(&ScreenOpeners::exchangePrizeLayer)});
    pages.push_back({"prize/exchange_record", [](testing::Driver& driver) {
                         logInWithAccount(driver);
                         // Both requests go out before the record layer is opened, and the settle
                         // after them gives them time to finish. Only the playing cards are
                         // requested with a receiver's address.
                         theVqApiRequest->requestAwardTicket2(kCoins);
                         theVqApiRequest->requestAwardTicket2(
                             kPlayingCards, 1, {"北京市北京市海淀区中关村大街1号", "李明", "13800138000"});
                         driver.settle();
                         addToRunningScene(theScreenOpeners->exchangeRecordLayer());
                         driver.settle();
                     }});
    pages.push_back({"prize/prize_detail", [](testing::Driver& driver) {
                         logInWithAccount(driver);
                         addToRunningScene(theScreenOpeners->exchangeAwardLayer());
                         driver.settle();
                         // The row's name is built from the prize number, here award_1003, and is
                         // tapped only once the exchange has settled.
                         driver.tap(fmt::format("award_{}", kPlayingCards)).settle();
                     }});
    pages.push_back({"prize/addressee_info", [](testing::Driver& driver) {
                         logInWithAccount(driver);
                         addToRunningScene(make<AddresseeInfoLayer>(kPlayingCards));
                         driver.settle();
                     }});
    pages.push_back({"prize/addressee_picker", [](testing::Driver& driver) {
                         logInWithAccount(driver);
                         addToRunningScene(make<AddresseeInfoLayer>(kPlayingCards));
                         driver.settle();
                         driver.tap("provinces_btn").settle();
                     }});
}

} // namespace veruvu::gallery
