/*
 * Checks how notices are read from XML, how the time left of a mail is worded and how granted
 * attachments are summed up. The inputs are literals, so no login or store is needed.
 */
#include "hall/ui/message/MailText.h"

#include "hall/config/ClientString.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

TEST(SystemNotices, AreReadInFileOrderAndANoticeWithoutItemNameIsTitledWithItsName) {
    // The ids 7 and 3 stand in falling order to show that the result keeps the order of the file
    // and does not sort. The first notice has neither ItemName nor Url: its Name becomes the title
    // and its url stays unset.
    const auto notices = readSystemNotices(R"(<?xml version="1.0"?>
<ActivityList>
  <Activity><Id>7</Id><Name>停服维护</Name><Info>周二维护</Info><TimeText>周二</TimeText></Activity>
  <Activity><Id>3</Id><ItemName>新版</ItemName><Name>3.1版本</Name><Info>更新</Info><TimeText>今天</TimeText>
    <Url>http://127.0.0.1/m/help/index.html</Url></Activity>
  <Activity><Name>没有编号</Name><Info>略</Info><TimeText>略</TimeText></Activity>
</ActivityList>)");
    ASSERT_EQ(notices.size(), 2u) << "a notice without its id is left out";
    EXPECT_EQ(notices[0].id, 7);
    EXPECT_EQ(notices[0].itemName, "停服维护");
    EXPECT_FALSE(notices[0].url);
    EXPECT_EQ(notices[1].itemName, "新版");
    EXPECT_EQ(notices[1].url, "http://127.0.0.1/m/help/index.html");
}

TEST(SystemNotices, AnEmptyOrForeignFileGivesNone) {
    EXPECT_TRUE(readSystemNotices("").empty());
    EXPECT_TRUE(readSystemNotices("<ActivityList>").empty());
    EXPECT_TRUE(
        readSystemNotices("<Notices><Activity><Id>1</Id><Name>x</Name></Activity></Notices>").empty());
}

TEST(MailDeleteTime, DaysWhileMoreThanADayIsLeftThenHoursInRed) {
    struct Case {
        std::int64_t left;
        std::string text;
        bool urgent;
    };
    // Both units round up. 86401 seconds are one second over a day and read as 2 days, while 86400
    // switch to 24 hours and turn urgent; a single second still reads as 1 hour.
    const Case cases[] = {
        {90000, "2天后删除", false}, {86401, "2天后删除", false}, {86400, "24小时后删除", true},
        {3000, "1小时后删除", true}, {1, "1小时后删除", true},
    };
    for (const auto& each : cases) {
        const auto shown = mailDeleteTime(each.left);
        EXPECT_EQ(shown.text, each.text) << each.left;
        EXPECT_EQ(shown.urgent, each.urgent) << each.left;
    }
}

TEST(MailGrantedRewards, EqualKindsMergeIntoOneLineAndNothingGrantedGivesNoLine) {
    MailAttachmentGroups granted;
    // The first and third entries differ only in amount, so they merge to 51000 at the place of
    // the first one.
    granted.PackageItemsGroup = {{0, 0, 50000, "金蛋"}, {11, 0, 20, "钻石"}, {0, 0, 1000, "金蛋"}};
    const auto rewards = mailGrantedRewards(granted);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].wealth, 51000);
    EXPECT_EQ(rewards[1].wealth, 20);

    EXPECT_TRUE(mailGrantedRewards({}).empty());
}

} // namespace

} // namespace veruvu::testing
