#include "journeys/Monkey.h"

#include "app/Options.h"
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "local/AnswerChaos.h"
#include "local/LocalCentre.h"
#include "local/host/AppDelegate.h"

#include <regex>

namespace veruvu::testing {

namespace {

/// Widths of the stage at the design height: the usual three shapes of a window or a phone, and odd ones.
constexpr double kUsualWidths[] = {1024, 1364, 1792};
constexpr double kOddWidths[] = {640, 900, 1200, 2400, 3000};
/// How long the screen may take no touches before the player is stuck behind it.
constexpr double kLongestBlock = 120;
/// A search for a way out gives up after this many virtual seconds without a hand coming to its end: as long
/// as a hand may take.
constexpr double kWayOutPatience = 900;
/// And in any case after this many: a private table whose players refuse to end it early is left only after
/// its last round, twelve at most.
constexpr double kLongestWayOut = 12 * kWayOutPatience;
/// Every this many actions the monkey checks that the way out still leads out, even from known screens.
constexpr int kWayOutEvery = 60;
constexpr std::size_t kRememberedActions = 40;

const std::vector<std::string>& oddTexts() {
    static const std::vector<std::string> texts = {
        "",
        std::string(3000, '8'),
        [] {
            std::string text;
            for (int i = 0; i < 700; ++i)
                text += "长";
            return text;
        }(),
        "😀👍🏽👨‍👩‍👧‍👦🇨🇳",
        "<b>粗</b><img src=x onerror=alert(1)>&amp;&#0;",
        "{name}$Name$%s%n%d",
        "0",
        "-1",
        "99999999999999999999",
        "13800138000",
        "' OR '1'='1'; DROP TABLE users; --",
        "\"\\\n\t\r",
        "玩家 一号",
        "   ",
        "veruvu123",
    };
    return texts;
}

/// Whether a button of that name leads out of what it is on; a hand's result closes by its continue button.
bool leadsOut(std::string_view name) {
    static const std::regex pattern(
        R"((^|_)(close|back|goback|cancel|exit|quit|return|ok|hall|continue)(_|$))");
    return std::regex_search(name.begin(), name.end(), pattern);
}

/// Whether it opens a way out, as a game's menu does.
bool opensWayOut(std::string_view name) {
    static const std::regex pattern(R"((^|_)menu(_|$))");
    return std::regex_search(name.begin(), name.end(), pattern);
}

/// Whether it plays on towards the end of a game: a private table whose players refuse to end it early is
/// left once its last round is played, so the player readies for the next hand there. At any other table a
/// hand begun is one more to wait for: it is left between hands.
bool playsOn(std::string_view name) {
    static const std::regex pattern(R"((^|_)ready(_|$))");
    return std::regex_search(name.begin(), name.end(), pattern);
}

bool showsWayOn(std::string_view name) {
    return leadsOut(name) || opensWayOut(name) || playsOn(name);
}

/// A screen by its kind; by its name where the kind is one that many screens share.
std::string screenName(const Node& node) {
    static const std::set<std::string, std::less<>> shared = {"Scene", "Layer", "DialogBase", "SceneBase"};
    std::string kind = Driver::kindOf(node);
    return shared.contains(kind) && !node.name().empty() ? node.name() : kind;
}

/// The shown layers below a node, at any depth: a dialog within a game's table counts as a screen.
void addShownLayers(const Node& node, std::string_view joint, std::string& key) {
    for (const auto& child : node.children()) {
        if (!child->isShown())
            continue;
        if (dynamic_cast<const Layer*>(child.get()))
            key += fmt::format("{}{}", joint, screenName(*child));
        addShownLayers(*child, joint, key);
    }
}

bool isReachable(const Node& node, const std::optional<Rect>& clip) {
    const Vec2 centre = node.worldBox().centre();
    if (node.worldBox().empty() || !Rect::of(theDirector->screenSize()).contains(centre) ||
        (clip && !clip->contains(centre)))
        return false;
    const auto hit = Input::nodesAt(centre);
    if (hit.empty())
        return false;
    if (auto* holder = dynamic_cast<Widget*>(hit.front().get()); holder && !holder->isEnabled())
        return false;
    return hit.front()->isWithin(node) || (node.isWithin(*hit.front()) && !node.isTouchEnabled());
}

} // namespace

Monkey::Monkey(MonkeySettings settings) : _settings(settings), _chance(settings.seed) {}

MonkeyReport Monkey::run() {
    for (_action = 0; _action < _settings.actions; ++_action) {
        try {
            step();
        } catch (const MonkeyFailure& failure) {
            if (!_settings.keepGoing)
                throw;
            // On to a fresh install.
            fmt::print(stderr, "{}\n", failure.what());
            _report.failures.emplace_back(failure.what());
            _action += _settings.actionsPerInstall - 1 - _action % _settings.actionsPerInstall;
            continue;
        }
        ++_report.actions;
        if (_report.actions % 1000 == 0)
            fmt::print(stderr, "{}: {} actions, {} screens, {} failures\n", platformName(_settings.platform),
                       _report.actions, _report.screens.size(), _report.failures.size());
    }
    uninstall();
    return _report;
}

void Monkey::step() {
    if (_action % _settings.actionsPerInstall == 0)
        install();
    try {
        act();
        check();
    } catch (const MonkeyFailure&) {
        throw;
    } catch (const std::exception& error) {
        fail(fmt::format("an exception: {}", error.what()));
    }
}

void Monkey::install() {
    uninstall();
    _driver = std::make_unique<Driver>(
        DriverSettings{.platform = _settings.platform,
                       .seed = static_cast<std::uint64_t>(_chance.between(1, 1 << 30)),
                       .screen = kDesignSize});
    spoilAnswers();
    _blockedFor = 0;
    // Most runs start as a guest, so that the monkey spends its time past the login.
    if (_chance.chance(0.8))
        logInOnce();
}

void Monkey::uninstall() {
    if (_driver)
        _report.chaos += _driver->app().localCentre().chaos().tally();
    _driver.reset();
}

void Monkey::spoilAnswers() {
    if (_settings.badNetwork)
        _driver->app().localCentre().chaos().switchOn(
            static_cast<std::uint64_t>(_chance.between(1, 1 << 30)));
}

void Monkey::restart() {
    ++_report.restarts;
    // The app comes back with a centre of its own, on a network as bad as before.
    _report.chaos += _driver->app().localCentre().chaos().tally();
    _driver->restartApp();
    spoilAnswers();
}

void Monkey::logInOnce() {
    note("log in as a guest");
    for (int step = 0; step < 8 && !_driver->isShown("hall_scene"); ++step) {
        for (const char* name : {"confirm_btn", "msgbox_ok_btn", "guest_login_btn"})
            if (Node* node = _driver->find(name); node && isReachable(*node, std::nullopt)) {
                _driver->tapAt(node->worldBox().centre());
                break;
            }
        _driver->wait(1).settle();
    }
}

void Monkey::note(std::string_view kind, std::string_view detail) {
    ++_report.actionCounts[std::string(kind)];
    _lastActions.push_back(detail.empty() ? fmt::format("{}: {}", _action, kind)
                                          : fmt::format("{}: {} {}", _action, kind, detail));
    if (_lastActions.size() > kRememberedActions)
        _lastActions.pop_front();
}

void Monkey::act() {
    const int roll = _chance.between(0, 99);
    if (roll < 50)
        return tapSomething();
    if (roll < 56) {
        const Vec2 point{_chance.real(0, theDirector->screenSize().width), _chance.real(0, 768)};
        note("tap at a point", fmt::format("{:.0f},{:.0f}", point.x, point.y));
        _driver->tapAt(point);
        return;
    }
    if (roll < 64)
        return dragSomewhere();
    if (roll < 73) {
        note("back key");
        _driver->back();
        return;
    }
    if (roll < 81)
        return typeSomething();
    if (roll < 84)
        return visitTheBackground();
    if (roll < 87)
        return resizeTheWindow();
    if (roll < 99)
        return moveTheClock();
    note("restart the app");
    restart();
}

std::vector<Widget*> Monkey::tappableWidgets() const {
    std::vector<Widget*> widgets;
    if (theDirector->input().isBlocked())
        return widgets;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        auto* widget = dynamic_cast<Widget*>(entry.node);
        if (widget && !entry.isOverlay && entry.tint.a != 0 && widget->isShown() && widget->isEnabled() &&
            widget->isTouchEnabled() && isReachable(*widget, entry.clip))
            widgets.push_back(widget);
    }
    return widgets;
}

Widget* Monkey::pickTappable() {
    if (theDirector->input().isBlocked())
        return nullptr;
    // Buttons count four times. Each is checked for a touch reaching it only when it comes up.
    std::vector<std::pair<Widget*, std::optional<Rect>>> candidates;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        auto* widget = dynamic_cast<Widget*>(entry.node);
        if (!widget || entry.isOverlay || entry.tint.a == 0 || !widget->isShown() || !widget->isEnabled() ||
            !widget->isTouchEnabled())
            continue;
        for (int times = dynamic_cast<Button*>(widget) ? 4 : 1; times > 0; --times)
            candidates.emplace_back(widget, entry.clip);
    }
    _chance.shuffle(candidates);
    for (const auto& [widget, clip] : candidates)
        if (isReachable(*widget, clip))
            return widget;
    return nullptr;
}

void Monkey::tapSomething() {
    Widget* widget = pickTappable();
    if (!widget) {
        note("wait, as nothing can be tapped");
        _driver->wait(1);
        return;
    }
    note("tap a widget", widget->name().empty() ? Driver::kindOf(*widget) : widget->name());
    _driver->tapAt(widget->worldBox().centre());
}

void Monkey::typeSomething() {
    if (!theDirector->input().focus()) {
        std::vector<EditBox*> boxes;
        for (Widget* widget : tappableWidgets())
            if (auto* box = dynamic_cast<EditBox*>(widget))
                boxes.push_back(box);
        if (boxes.empty())
            return tapSomething();
        EditBox* box = _chance.pick(boxes);
        note("tap an edit box", box->name());
        _driver->tapAt(box->worldBox().centre());
        if (!theDirector->input().focus())
            return;
    }
    const auto& texts = oddTexts();
    const int which = _chance.between(0, static_cast<int>(texts.size()) - 1);
    note("type an odd text", std::to_string(which));
    _driver->type(texts[which]);
    const int key = _chance.between(0, 5);
    if (key == 0)
        _driver->press(EditKey::Return);
    else if (key == 1)
        _driver->press(EditKey::Backspace);
    else if (key == 2)
        _driver->press(EditKey::Paste);
}

void Monkey::dragSomewhere() {
    const Size screen = theDirector->screenSize();
    Widget* widget = _chance.chance(0.7) ? pickTappable() : nullptr;
    const Vec2 from = widget ? widget->worldBox().centre()
                             : Vec2{_chance.real(0, screen.width), _chance.real(0, screen.height)};
    const Vec2 to{_chance.real(-100, screen.width + 100), _chance.real(-100, screen.height + 100)};
    note("drag", fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    _driver->drag(from, to, _chance.real(0.05, 0.8));
}

void Monkey::moveTheClock() {
    const int roll = _chance.between(0, 9);
    if (roll < 7) {
        // Now and then long enough for a request's time-out.
        const double seconds = roll == 0 ? _chance.real(10, 40) : _chance.real(0.2, 3);
        note("wait seconds", fmt::format("{:.1f} s", seconds));
        _driver->clock().advance(static_cast<UnixTime>(seconds));
        _driver->wait(seconds);
    } else if (roll < 9) {
        const int hours = _chance.between(1, 30);
        note("wait hours", fmt::format("{} h", hours));
        _driver->clock().advance(UnixTime{hours} * 3600);
        _driver->wait(1);
    } else {
        // To a few seconds before the next local midnight, and over it.
        const std::time_t now = _driver->clock().now();
        std::tm local{};
        localtime_r(&now, &local);
        const UnixTime toMidnight =
            (23 - local.tm_hour) * 3600 + (59 - local.tm_min) * 60 + (60 - local.tm_sec);
        note("over midnight");
        _driver->clock().advance(toMidnight - 3);
        _driver->wait(1);
        _driver->clock().advance(5);
        _driver->wait(2);
    }
}

void Monkey::resizeTheWindow() {
    const double width = _chance.chance(0.7) ? _chance.pick(kUsualWidths) : _chance.pick(kOddWidths);
    note("resize the window", fmt::format("to {:.0f}", width));
    _driver->resize({width, kDesignSize.height});
    _driver->settle(0.5);
}

void Monkey::visitTheBackground() {
    const double away = _chance.chance(0.5) ? _chance.real(0.1, 3) : _chance.real(60, 4000);
    note("go to the background", fmt::format("for {:.0f} s", away));
    // A long stay away is a sleeping phone: its first seconds run, the rest is a jump of the clock.
    const double running = std::min(away, 2.0);
    _driver->goToBackground().wait(running);
    _driver->clock().advance(static_cast<UnixTime>(away - running));
    _driver->comeToForeground().settle(1);
}

std::string Monkey::screenKey() const {
    const Scene& scene = theDirector->runningScene();
    std::string key = screenName(scene);
    addShownLayers(scene, " > ", key);
    addShownLayers(theDirector->overlay(), " + ", key);
    return key;
}

bool Monkey::atRoot() const {
    if (theDirector->input().isBlocked())
        return false;
    // The player's head in the main hall, or the guest login, with nothing over it.
    const auto reachable = [&](std::string_view name) {
        const Node* node = _driver->find(name);
        return node && isReachable(*node, std::nullopt);
    };
    return (theDirector->runningScene().name() == "hall_scene" && reachable("head_btn")) ||
           reachable("guest_login_btn");
}

std::vector<Widget*> Monkey::wayOutButtons() const {
    const auto widgets = tappableWidgets();
    std::vector<bool (*)(std::string_view)> kinds = {leadsOut, opensWayOut};
    if (screenKey().find(" > BoxMainLayer") != std::string::npos)
        kinds.push_back(playsOn);
    std::vector<Widget*> buttons;
    for (const auto wanted : kinds)
        for (Widget* widget : widgets)
            if (wanted(widget->name()) && std::ranges::find(buttons, widget) == buttons.end())
                buttons.push_back(widget);
    return buttons;
}

void Monkey::check() {
    if (_driver->shell().exitCode) {
        // The player left the app by its own exit: a way out. They come back to it.
        note("the app quit; start it again");
        _driver->shell().exitCode.reset();
        restart();
    }
    ++_report.screens[screenKey()];
    for (const auto& line : _driver->log().takeUnexpectedErrors())
        ++_report.loggedErrors[line.substr(0, line.find('\n'))];

    if (theDirector->input().isBlocked()) {
        _blockedFor += 1;
        _driver->wait(1);
        if (_blockedFor > kLongestBlock)
            fail(fmt::format("the screen took no touches for {:.0f} seconds", _blockedFor));
        return;
    }
    _blockedFor = 0;
    if (atRoot())
        return;
    const std::string key = screenKey();
    if (_knownWayOut.contains(key) && _action % kWayOutEvery != 0)
        return;
    if (!findWayOut())
        fail("the screen in front leaves no way out");
    _knownWayOut.insert(key);
}

bool Monkey::findWayOut() {
    ++_report.wayOutSearches;
    note("look for a way out");
    // Each visit to a screen takes the next of its ways out in turn: the back key, then the buttons that lead
    // out. A game is left between hands only, so the search may wait for one to end.
    std::map<std::string, std::size_t> visits;
    const double longest = theScheduler->now() + kLongestWayOut;
    double giveUp = theScheduler->now() + kWayOutPatience;
    bool handResultShown = false;
    while (theScheduler->now() < giveUp) {
        if (_driver->shell().exitCode || atRoot())
            return true;
        if (theDirector->input().isBlocked()) {
            _driver->wait(5);
            continue;
        }
        const std::string key = screenKey();
        const bool handResult = key.find(" > GameResultLayer") != std::string::npos;
        if (handResult && !handResultShown)
            giveUp = std::min(longest, theScheduler->now() + kWayOutPatience);
        handResultShown = handResult;
        const auto buttons = wayOutButtons();
        const std::size_t visit = visits[key]++;
        // The last way: a tap beside whatever is in front, which closes a panel that closes so.
        const std::size_t choice = visit % (buttons.size() + 2);
        if (choice == 0 && visit > 0) {
            // All tried once more: perhaps an answer is on its way, or the hand has to end first.
            note("wait for a way out");
            _driver->wait(10);
        }
        if (choice == 0) {
            note("back key, for a way out");
            _driver->back();
        } else if (choice <= buttons.size()) {
            note("tap a way out", buttons[choice - 1]->name());
            _driver->tapAt(buttons[choice - 1]->worldBox().centre());
        } else {
            note("tap beside what is in front, for a way out");
            _driver->tapAt({4, 4});
        }
        _driver->wait(1).settle();
    }
    return _driver->shell().exitCode || atRoot();
}

void Monkey::fail(std::string_view what) const {
    // Why the player could not take the ways out that the screen shows.
    std::string blocked;
    if (_driver) {
        std::set<std::string> names;
        const auto order = theDirector->drawOrder();
        for (const auto& entry : order.entries())
            if (showsWayOn(entry.node->name()))
                names.insert(entry.node->name());
        for (const auto& name : names) {
            try {
                _driver->tap(name);
                blocked += fmt::format("  \"{}\" can be tapped now\n", name);
            } catch (const DriverError& error) {
                blocked += fmt::format("  {}\n", error.what());
            }
        }
    }
    std::string trace;
    for (const auto& line : _lastActions)
        trace += "  " + line + "\n";
    throw MonkeyFailure(fmt::format(
        "the monkey found a fault on {} with seed {} at action {}: {}\n"
        "Run it again with VERUVU_MONKEY_PLATFORM={} VERUVU_MONKEY_SEED={} VERUVU_MONKEY_ACTIONS={}{}\n"
        "Screen: {}\nLast actions:\n{}Ways out shown:\n{}Shown:\n{}",
        platformName(_settings.platform), _settings.seed, _action, what, platformName(_settings.platform),
        _settings.seed, _action + 1, _settings.keepGoing ? " VERUVU_MONKEY_KEEP_GOING=1" : "",
        _driver ? screenKey() : "-", trace, blocked, _driver ? _driver->tree() : ""));
}

} // namespace veruvu::testing
