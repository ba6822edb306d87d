#include "app/App.h"
#include "engine/graphics/Textures.h"
#include "support/Driver.h"
#include "support/Fakes.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

/// The first screen's pictures are decoded before the toolkit has told the window's density, at the density
/// of the start before; the density that the desktop then gives is the one kept, and remembered.
TEST(PictureDensity, TheAppStartsAtTheDensityOfItsLastStartAndKeepsTheOneItIsGiven) {
    const Path folder = freshFolder("density");
    FakeClock clock;
    FakeShell shell{Platform::Other};
    RecordingLog log;
    SilentAudio audio;
    FakeKeyring keyring;
    const AppLent lent{.clock = &clock, .shell = &shell, .log = &log, .audio = &audio, .keyring = &keyring};
    // What the textures want before the start, and the density the desktop gives.
    const std::vector<std::pair<std::optional<double>, std::optional<double>>> starts{
        {std::nullopt, 0.75}, {0.75, 0.75}, {0.75, 1.5}, {1.5, std::nullopt}, {std::nullopt, 1}};
    for (const auto& [before, given] : starts) {
        SCOPED_TRACE(given.value_or(0));
        App app(Options{.dataFolder = folder, .seed = 1}, lent);
        EXPECT_EQ(theTextures->density(), before);
        app.start(Driver::desktop(), given);
        EXPECT_EQ(theTextures->density(), given);
        EXPECT_EQ(app.options().pictureDensity, given);
        EXPECT_EQ(log.takeUnexpectedErrors(), std::vector<std::string>{});
    }
    std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing
