// The app in a real window, brought by touches of its own to the screen whose idle cost is measured; it
// says "ready" on standard output once there, and then is left alone.
#include "Bench.h"
#include "app/App.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "host/Plaza.h"

#include <cstdio>

namespace veruvu::bench {

namespace {

constexpr double kTouchInterval = 0.5;
constexpr int kMostTouches = 40;

/// The topmost shown node of that name: of several dialogs, the one in front.
Node* shownNode(std::string_view name) {
    Node* found = nullptr;
    for (Node* root :
         {static_cast<Node*>(&theDirector->runningScene()), static_cast<Node*>(&theDirector->overlay())})
        root->forEach([&](Node& node) {
            if (node.name() == name && node.isShown())
                found = &node;
        });
    return found;
}

void touch(Node& node) {
    const Vec2 at = node.worldBox().centre();
    theDirector->input().touchBegan(at);
    theScheduler->post([at] { theDirector->input().touchEnded(at); });
}

/// Closes what stands over the hall, one at a time. True when nothing does.
bool clearHall() {
    for (const auto* welcome : {"signin_bg_img", "quest_bg_img"})
        if (shownNode(welcome) && shownNode("back_btn"))
            return touch(*shownNode("back_btn")), false;
    if (Node* close = shownNode("close_btn"))
        return touch(*close), false;
    for (int page = 1; page <= 3; ++page)
        if (shownNode(fmt::format("guide_page_{}", page)))
            if (Node* next = shownNode(fmt::format("guide_btn_{}_{}", page, page == 1 ? 1 : page)))
                return touch(*next), false;
    return shownNode("hall_scene") != nullptr;
}

/// One step towards the screen: closes the hall's welcomes as a player does, then, once the hall has been
/// clear for a while, since they come one after another, taps the button. True once there.
bool stepTowards(std::string_view button, int& clearSteps) {
    constexpr int kClearSteps = 4;
    if (!clearHall()) {
        clearSteps = 0;
        return false;
    }
    if (++clearSteps < kClearSteps)
        return false;
    if (button.empty())
        return true;
    Node* opener = shownNode(button);
    if (opener)
        touch(*opener);
    return opener != nullptr;
}

} // namespace

/// Arguments: the data folder, "login" or "hall", and in the hall, optionally, the button of a screen.
int runWindowChild(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        return 2;
    const std::string where = arguments[1];
    const std::string button = arguments.size() > 2 ? arguments[2] : "";
    Desktop desktop(true);
    App app(desktop, Options{.dataFolder = arguments[0], .seed = 1});
    Timer steps;
    // Says where the steps ended, and ends them.
    const auto stop = [&steps](const char* word) {
        std::puts(word);
        std::fflush(stdout);
        // Not from inside the timer's own call.
        theScheduler->post([&steps] { steps.cancel(); });
    };
    const auto ready = [stop] { stop("ready"); };
    const auto lost = [stop] { stop("did not get there"); };
    if (where == "login") {
        steps = theScheduler->after(1, ready);
    } else {
        thePlazaController->setLoginType(LoginType::LOGIN_T_GUEST);
        thePlazaController->setGuestSerialId(thePlazaController->getSerialId("02:00:00:00:0b:01"));
        steps = theScheduler->every(kTouchInterval, [&, touches = 0, clearSteps = 0]() mutable {
            // Only once the login screen is up, which is what hears that the login succeeded.
            if (touches++ == 0)
                return thePlazaController->connectPlaza();
            if (stepTowards(button, clearSteps))
                ready();
            else if (touches > kMostTouches)
                lost();
        });
    }
    return app.runWindow(desktop);
}

} // namespace veruvu::bench
