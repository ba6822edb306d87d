#pragma once

#include "base/Random.h"
#include "engine/widget/Widget.h"
#include "local/AnswerChaos.h"
#include "support/Driver.h"

#include <deque>
#include <map>
#include <set>

namespace veruvu::testing {

struct MonkeySettings {
    Platform platform = Platform::Android;
    std::uint64_t seed = 1;
    int actions = 1000;
    /// Each run of this many actions starts on a fresh install.
    int actionsPerInstall = 400;
    /// Whether the centre spoils its answers at random.
    bool badNetwork = true;
    /// Whether a failure ends the run, or is kept and the run goes on with a fresh install.
    bool keepGoing = false;
};

/// What a run did and saw.
struct MonkeyReport {
    int actions = 0;
    /// The scenes and the layers in front of them, by name or kind, and after how many actions each was in
    /// front.
    std::map<std::string, int> screens;
    std::map<std::string, int> actionCounts;
    /// Searches for a way out from the screen in front, and app restarts (the player quit, or came back).
    int wayOutSearches = 0;
    int restarts = 0;
    /// The first line of each error that the app logged, and how often.
    std::map<std::string, int> loggedErrors;
    /// The answers that the centre spoiled.
    local::ChaosTally chaos;
    /// What went wrong, when the run kept going.
    std::vector<std::string> failures;
};

/// What the monkey found: the text says where, and how to run it again.
class MonkeyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player who does anything at random: taps (mostly buttons), drags, the back key, odd texts, going to the
/// background, other window shapes and the clock moving by seconds, hours and over midnight, while the
/// centre's answers come late, never, refused or damaged. After each action the screen in front must leave
/// a way out: to the hall, or to the login before one. The same settings give the same run.
class Monkey {
public:
    explicit Monkey(MonkeySettings settings);

    /// Throws `MonkeyFailure` at the first crash-free fault: an exception, or a screen with no way out.
    MonkeyReport run();

private:
    void step();
    void install();
    void act();
    void check();
    /// Leads the player out of what is in front as a player would; false when nothing does.
    bool findWayOut();
    /// In the hall with nothing in front, or at the login with nothing in front.
    bool atRoot() const;
    /// The running scene and the shown layers in it and over it.
    std::string screenKey() const;
    std::vector<Widget*> tappableWidgets() const;
    /// A widget that a touch reaches, at random, buttons more often; null when there is none.
    Widget* pickTappable();
    /// The buttons that lead out, then those that open a way out, then, at a private table, those that play
    /// on to its end.
    std::vector<Widget*> wayOutButtons() const;
    void logInOnce();
    /// Ends the install in front, keeping what its centre spoiled.
    void uninstall();
    /// Switches the centre's spoiling on, when the settings ask for a bad network.
    void spoilAnswers();
    /// Stops the app and starts it again on the same install, as a player who comes back.
    void restart();

    void tapSomething();
    void typeSomething();
    void dragSomewhere();
    void moveTheClock();
    void resizeTheWindow();
    void visitTheBackground();

    [[noreturn]] void fail(std::string_view what) const;
    /// Counts an action of that kind and keeps it, with what it was done to, for the trace of a failure.
    void note(std::string_view kind, std::string_view detail = {});

    MonkeySettings _settings;
    Random _chance;
    std::unique_ptr<Driver> _driver;
    MonkeyReport _report;
    int _action = 0;
    std::deque<std::string> _lastActions;
    /// Screens that a search led out of before.
    std::set<std::string> _knownWayOut;
    /// Virtual seconds that the screen has taken no touches, in a row.
    double _blockedFor = 0;
};

} // namespace veruvu::testing
