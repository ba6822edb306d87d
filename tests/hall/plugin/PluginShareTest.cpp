/*
 * Swaps the share chooser's opener for a lambda that keeps both offers and the callback, so the
 * test can play the user's answer by calling the callback itself.
 */
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallHarness.h"
#include "hall/plugin/PluginActions.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(PluginShare, TheChooserSharesTheAppToAFriendOrTheMomentsAndOnlyAKnownShareTaskIsReported) {
    HallHarness hall;
    std::vector<ShareInfo> offered;
    PluginCallback done;
    theScreenOpeners->shareSelectLayer = [&](ShareInfo friendShare, ShareInfo momentsShare,
                                             PluginCallback then) {
        offered = {std::move(friendShare), std::move(momentsShare)};
        done = std::move(then);
        return make<Layer>();
    };

    plugin::openShare();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].platform, "1");
    EXPECT_EQ(offered[1].platform, "2");
    EXPECT_EQ(offered[0].title, offered[1].title);

    // The callback looks at this id when it runs, not when the chooser opens: the same callback is
    // called with and without one.
    theHallDataMgr->shareTeskId.reset();
    done(kShareSuccess, "");
    EXPECT_TRUE(hall.journal.empty()) << "no share task, no report";
    theHallDataMgr->shareTeskId = 31;
    done(kShareSuccess, "");
    done(kShareTimeOut, "");
    // Three answers give three toasts but one report, since the first had no id and the last was a
    // timeout.
    EXPECT_EQ(hall.journal, (Journal{"SendQuestShareWechat 31"}));
    EXPECT_EQ(hall.toasts, (std::vector<std::string>{"分享成功！", "分享成功！", "分享超时，请稍后再试"}));
}

} // namespace veruvu::testing
