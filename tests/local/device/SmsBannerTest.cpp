#include "local/device/SmsBanner.h"

#include "engine/scene/Director.h"
#include "hall/ui/common/ToastLayer.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <map>

namespace veruvu::local {

namespace {

/// The boxes of the notices on screen: each toast's background by its text, and the banner's panel.
std::map<std::string, Rect> noticesShown(const testing::Driver& driver) {
    std::map<std::string, Rect> boxes;
    theDirector->runningScene().forEach([&](Node& node) {
        if (auto* toast = dynamic_cast<ToastLayer*>(&node))
            boxes[toast->text()] = toast->find("toast_text").parent()->worldBox();
    });
    if (driver.isShown("sms_banner"))
        boxes["sms"] = driver.shown("sms_banner").worldBox();
    return boxes;
}

void expectApart(const std::map<std::string, Rect>& boxes) {
    for (auto one = boxes.begin(); one != boxes.end(); ++one)
        for (auto other = std::next(one); other != boxes.end(); ++other)
            EXPECT_TRUE(one->second.intersected(other->second).empty())
                << one->first << " and " << other->first;
}

TEST(SmsBannerTest, TheBannerAndTheAppsNoticesStandClearOfEachOtherWhicheverComesFirst) {
    testing::Driver driver;
    driver.showBlankScene();
    const double screenTop = theDirector->screenSize().height;

    // Alone beside a first notice, the banner keeps its own place.
    ToastLayer::show("短信验证码已发送，请注意查收");
    theDirector->overlay().addChild(make<SmsBanner>("【围炉】您的验证码是 123456"));
    driver.wait(0.6);
    EXPECT_DOUBLE_EQ(noticesShown(driver).at("sms").top(), screenTop - 100);

    // A second notice goes below the banner, not under it.
    ToastLayer::show("短信验证码错误，请重新输入");
    driver.wait(0.6);
    auto boxes = noticesShown(driver);
    ASSERT_EQ(boxes.size(), 3U);
    expectApart(boxes);
    EXPECT_GT(boxes.at("短信验证码错误，请重新输入").y, 0);

    // Once they have gone, a banner that comes under two notices goes below both.
    driver.wait(SmsBanner::kShownSeconds + 1);
    ASSERT_TRUE(noticesShown(driver).empty());
    ToastLayer::show("支付成功！");
    driver.wait(0.6);
    ToastLayer::show("兑换成功！");
    theDirector->overlay().addChild(make<SmsBanner>("【围炉】您的验证码是 654321"));
    driver.wait(0.6);
    boxes = noticesShown(driver);
    ASSERT_EQ(boxes.size(), 3U);
    expectApart(boxes);
    EXPECT_LT(boxes.at("sms").top(), boxes.at("兑换成功！").y) << "the banner stands below the notices up";
}

} // namespace

} // namespace veruvu::local
