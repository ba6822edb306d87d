/*
 * Logs a guest in, seats them at a room table and changes their gender in the table's settings.
 * The setup must reach a started game, since the test reads the own seat and the room session. The
 * change is then followed from the plaza's profile to the room's record and on to the picture on
 * the seat.
 */
#include "engine/graphics/Textures.h"
#include "engine/widget/Button.h"
#include "host/Myself.h"
#include "support/Login.h"
#include "vaz/GameHarness.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/view/PlayerFaces.h"

namespace veruvu::testing {
namespace {

/// A guest at a room table of the centre's own referee and computer players, who changes their profile
/// from the table's settings.
class TableProfileJourney : public ::testing::Test {
protected:
    void SetUp() override {
        driver.startApp();
        // Registered before the login, so a switch to the hall finds this handler and gets an
        // empty scene.
        thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE,
                                                  [] { theDirector->replaceScene(make<Scene>()); });
        connectAsGuestOf(driver, "02:00:00:00:0d:41").settle();
        ASSERT_NE(theMyself->GetId(), 0);
        RoomInfo room;
        room.id = 101;
        theRoomController->EnterRoom(room);
        driver.wait(0.5).settle();
        ASSERT_TRUE(theGameAppRuntime->IsStarted());
    }

    /// Whether the own seat shows the head picture of that file.
    bool ownHeadIs(std::string_view picture) {
        auto& head = driver.shown("node_player_1").find<Button>("button_head");
        // Compares the button's background with the texture held for that path; no pixels are
        // read.
        return head.background() == theTextures->get(picture);
    }

    Driver driver;
};

TEST_F(TableProfileJourney, AGenderChosenInTheSettingsRedrawsTheOwnSeatForEveryoneAtTheTable) {
    using namespace vaz::GameDefine::Res;
    // The test picks whichever gender the guest does not have, so it works from either start: a
    // female guest taps `check_male` and must end with the male face.
    const bool wasMale = !ServiceString::UserDefine::isFemale(theMyself->GetGenderType());
    ASSERT_TRUE(ownHeadIs(vaz::PlayerFaces::picture(*theGameAppRuntime->GetRoomSession()->GetMyself())))
        << "the face the player has on every screen";

    driver.tap("btn_menu").tap("btn_setting").settle();
    driver.tap("switch_local_off");
    driver.tap(wasMale ? "check_female" : "check_male").wait(0.5).settle();
    const auto now =
        wasMale ? ServiceString::UserDefine::GENDER_FEMALE : ServiceString::UserDefine::GENDER_MALE;
    EXPECT_EQ(theMyself->GetGenderType(), now) << "the plaza stored it";
    EXPECT_EQ(theGameAppRuntime->GetRoomSession()->GetMyself()->GetGender(), now) << "the room reports it";
    driver.tap("btn_close").settle();
    EXPECT_TRUE(ownHeadIs(wasMale ? Face_Female.path : Face_Male.path))
        << "the own seat took the new picture";
    driver.checkLog();
}

} // namespace
} // namespace veruvu::testing
