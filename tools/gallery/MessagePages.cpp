/*
 * Shows the message centre and the hall's broadcasts. The notice and mail pages share
 * openMessageCentre, and the ticker and horn pages share hallWithBroadcasts; each of the two logs
 * in with its own fixed guest, so the groups do not share one. The broadcasts do not come from the
 * centre but are raised as plaza message events inside the client.
 */
#include "gallery/MessagePages.h"

#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Plaza.h"
#include "host/ServiceString.h"
#include "support/HallScreens.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

using ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
using ServiceString::GameDefine::MSG_TYPE_ITEM_USE;
using ServiceString::GameDefine::MSG_TYPE_SYSTEM;

void openMessageCentre(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0c:01");
    openLayerByName("MessageLayer");
    driver.settle();
}

void broadcast(int type, const std::string& text) {
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, type, int{MSG_FLAG_SHOW_SCROLLER},
                                   text);
}

/// A hall whose ticker has carried a few lines, which the horn lists.
void hallWithBroadcasts(testing::Driver& driver) {
    logInAsGuestOf(driver, "02:00:00:00:0c:02");
    driver.wait(2).settle();
    closeHallWelcomes(driver);
    // The ticker has to be idle first, so that the three lines below do not mix with one that is
    // still running.
    waitForIdleTicker(driver);
    broadcast(MSG_TYPE_ITEM_USE, "黑五达人：每日赛又开报名了，有没有一起的？");
    broadcast(MSG_TYPE_SYSTEM, "欢迎来到黑五棋牌，祝您游戏愉快！");
    // By far the longest of the three, which gives the ticker and the horn lines of different
    // lengths to lay out.
    broadcast(
        MSG_TYPE_ITEM_USE,
        "江南小雨：好友桌房号发群里了，来的扣1。今天手气特别好，连赢了五把，谁来跟我切磋一下？赢了请你吃"
        "糖，输了也请你吃糖，快来快来！");
}

} // namespace

void addMessagePages(std::vector<Page>& pages) {
    pages.push_back({"message/notices", openMessageCentre});
    pages.push_back({"message/mails", [](testing::Driver& driver) {
                         openMessageCentre(driver);
                         driver.tap("game_msg_label").settle();
                     }});
    pages.push_back({"message/mail_detail", [](testing::Driver& driver) {
                         openMessageCentre(driver);
                         driver.tap("game_msg_label").settle();
                         driver.tap("mail_1").settle(); // the welcome, whose gift is attached
                     }});
    pages.push_back({"message/mail_detail_plain", [](testing::Driver& driver) {
                         openMessageCentre(driver);
                         driver.tap("game_msg_label").settle();
                         driver.tap("mail_3").settle();
                     }});
    pages.push_back({"message/ticker", [](testing::Driver& driver) {
                         hallWithBroadcasts(driver);
                         // Stops while a line is on its way; a settle here could wait until the
                         // ticker has run out.
                         driver.wait(1.4);
                     }});
    pages.push_back({"message/horn", [](testing::Driver& driver) {
                         hallWithBroadcasts(driver);
                         // Opened only after the broadcasts are sent, so that there are lines to
                         // list.
                         addToRunningScene(theScreenOpeners->plazaMessageLayer());
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
