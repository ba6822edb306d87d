#include "support/Driver.h"

#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/widget/Button.h"
#include "support/SilentAudio.h"
#include "support/ToolkitLeaks.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <typeinfo>

namespace veruvu::testing {

namespace {

/// How long, in real time, the driver lets an answer on its way arrive before it gives up waiting.
constexpr std::chrono::milliseconds kNetworkPatience{3000};

std::string describe(const Node& node) {
    return node.name().empty() ? Driver::kindOf(node) : fmt::format("\"{}\"", node.name());
}

} // namespace

std::string Driver::kindOf(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    const std::string_view name = status == 0 && full ? std::string_view(full.get()) : typeid(node).name();
    const auto last = name.rfind("::");
    return std::string(last == name.npos ? name : name.substr(last + 2));
}

const Desktop& Driver::desktop() {
    static const Desktop toolkit(false);
    return toolkit;
}

Driver::Driver(DriverSettings settings) : _settings(std::move(settings)) {
    if (_settings.dataFolder.empty()) {
        _settings.dataFolder = freshFolder("test");
        _ownsFolder = std::getenv("VERUVU_KEEP") == nullptr;
    }
    _shell = std::make_unique<FakeShell>(_settings.platform);
    _audio = std::make_unique<SilentAudio>();
    startApp();
}

Driver::~Driver() {
    _app.reset();
    std::error_code error;
    if (_ownsFolder)
        std::filesystem::remove_all(_settings.dataFolder, error);
}

void Driver::startApp() {
    if (_app)
        return;
    desktop();
    Options options{.dataFolder = _settings.dataFolder,
                    .platform = _settings.platform,
                    .configFile = _settings.configFile,
                    .seed = _settings.seed,
                    .pictureDensity = _settings.pictureDensity,
                    .extraResourceFolders = _settings.extraResourceFolders};
    _app = std::make_unique<App>(
        desktop(), std::move(options),
        AppLent{.clock = &_clock, .shell = _shell.get(), .log = &_log, .audio = _audio.get()});
    theDirector->setScreenSize(_settings.screen);
    settle();
}

void Driver::stopApp() {
    _app.reset();
}

void Driver::restartApp() {
    stopApp();
    startApp();
}

App& Driver::app() const {
    if (!_app)
        throw DriverError("the app is not running");
    return *_app;
}

void Driver::forgetRecords() {
    _log.forgetLines();
    auto& audio = static_cast<SilentAudio&>(*_audio);
    audio.effects = {};
    audio.stoppedEffects = {};
}

void Driver::frame() {
    app();
    Desktop::processEvents();
    settleNetwork();
    const auto step = [] { theDirector->advance(kFrameSeconds); };
    if (_settings.aroundFrame)
        _settings.aroundFrame(step);
    else
        step();
    Desktop::processEvents();
}

void Driver::settleNetwork() {
    const auto giveUp = std::chrono::steady_clock::now() + kNetworkPatience;
    while (theHttpClient && theHttpClient->pending() > 0 && std::chrono::steady_clock::now() < giveUp)
        Desktop::pumpUntil([] { return false; }, 0.005);
}

Driver& Driver::wait(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames)
        frame();
    return *this;
}

Driver& Driver::settle(double limit) {
    for (int frames = framesIn(limit); frames > 0; --frames) {
        frame();
        if (theDirector->idleTime() > 1 && (!theHttpClient || theHttpClient->pending() == 0))
            break;
    }
    return *this;
}

bool Driver::shownWithin(std::string_view name, double limit, double step) {
    for (double waited = 0; waited < limit && !isShown(name); waited += step)
        wait(step);
    return isShown(name);
}

Driver& Driver::waitFor(std::string_view name, double limit, double step) {
    if (!shownWithin(name, limit, step))
        throw DriverError(fmt::format("\"{}\" was not shown within {} seconds:\n{}", name, limit, tree()));
    return *this;
}

Driver& Driver::showBlankScene() {
    theDirector->replaceScene(make<Scene>());
    return settle();
}

Driver& Driver::resize(Size screen) {
    _settings.screen = screen;
    theDirector->setScreenSize(screen);
    return wait(kFrameSeconds);
}

std::optional<DrawOrder::Entry> Driver::entryOf(std::string_view name) const {
    app();
    const auto order = theDirector->drawOrder();
    const Rect screen = Rect::of(theDirector->screenSize());
    std::optional<DrawOrder::Entry> topmost;
    for (auto entry = order.entries().rbegin(); entry != order.entries().rend(); ++entry) {
        if (entry->isOverlay || entry->node->name() != name || !entry->node->isShown() || entry->tint.a == 0)
            continue;
        // Of several, such as the same button on every row of a list, the one that the player sees.
        const Vec2 centre = entry->node->worldBox().centre();
        if (screen.contains(centre) && (!entry->clip || entry->clip->contains(centre)))
            return *entry;
        if (!topmost)
            topmost = *entry;
    }
    return topmost;
}

Node* Driver::find(std::string_view name) const {
    const auto entry = entryOf(name);
    return entry ? entry->node : nullptr;
}

Node& Driver::shown(std::string_view name) const {
    Node* node = find(name);
    if (!node)
        throw DriverError(theDirector->runningScene().seek(name) || theDirector->overlay().seek(name)
                              ? fmt::format("\"{}\" is hidden", name)
                              : fmt::format("nothing called \"{}\" is shown", name));
    return *node;
}

Vec2 Driver::centreOf(Node& node, std::string_view name) const {
    const Rect box = node.worldBox();
    const Rect screen = Rect::of(theDirector->screenSize());
    const Vec2 centre = box.centre();
    if (box.empty() || !screen.contains(centre))
        throw DriverError(fmt::format("\"{}\" is off the screen", name));
    return centre;
}

Vec2 Driver::reachablePoint(std::string_view name) const {
    const auto entry = entryOf(name);
    if (!entry)
        shown(name); // throws, saying why
    Node& node = *entry->node;
    if (auto* widget = dynamic_cast<Widget*>(&node); widget && !widget->isEnabled())
        throw DriverError(fmt::format("\"{}\" is disabled", name));
    if (entry->clip && !entry->clip->contains(node.worldBox().centre()))
        throw DriverError(fmt::format("\"{}\" is scrolled out of view", name));
    const Vec2 centre = centreOf(node, name);
    if (theDirector->input().isBlocked())
        throw DriverError(fmt::format("the screen takes no touches now, so \"{}\" cannot be tapped", name));

    // The touch goes to the topmost node there. It reaches the widget if that is the widget, a part of
    // it, or (for a widget that takes no touches itself, such as a button's title) the widget's holder.
    const auto hit = Input::nodesAt(centre);
    const bool reached = !hit.empty() && (hit.front()->isWithin(node) ||
                                          (node.isWithin(*hit.front()) && !node.isTouchEnabled()));
    if (!reached)
        throw DriverError(fmt::format("\"{}\" is covered by {}", name,
                                      hit.empty() ? "nothing that takes touches" : describe(*hit.front())));
    if (auto* holder = dynamic_cast<Widget*>(hit.front().get()); holder && !holder->isEnabled())
        throw DriverError(fmt::format("\"{}\" is in {}, which is disabled", name, describe(*holder)));
    return centre;
}

Driver& Driver::tap(std::string_view name) {
    return tapAt(reachablePoint(name));
}

Driver& Driver::tapAt(Vec2 point) {
    theDirector->input().touchBegan(point);
    frame();
    theDirector->input().touchEnded(point);
    return settle(0.5);
}

Driver& Driver::drag(Vec2 from, Vec2 to, double seconds) {
    Input& input = theDirector->input();
    input.touchBegan(from);
    frame();
    const int steps = std::max(2, static_cast<int>(seconds / kFrameSeconds));
    for (int step = 1; step <= steps; ++step) {
        input.touchMoved(from + (to - from) * (static_cast<double>(step) / steps));
        frame();
    }
    input.touchEnded(to);
    return settle(1);
}

Driver& Driver::drag(std::string_view name, Vec2 by, double seconds) {
    const Vec2 from = centreOf(shown(name), name);
    return drag(from, from + by, seconds);
}

Driver& Driver::wheel(std::string_view name, Vec2 distance) {
    theDirector->input().wheel(centreOf(shown(name), name), distance);
    return settle(1);
}

Driver& Driver::type(std::string_view text) {
    TextInput* focus = theDirector->input().focus();
    if (!focus)
        throw DriverError(fmt::format("nothing has the keyboard to type \"{}\" into", text));
    focus->insertText(text);
    return wait(kFrameSeconds);
}

Driver& Driver::press(EditKey key) {
    TextInput* focus = theDirector->input().focus();
    if (!focus)
        throw DriverError("nothing has the keyboard");
    focus->pressKey(key, false);
    return settle(0.5);
}

Driver& Driver::back() {
    theDirector->input().backKey();
    return settle(0.5);
}

std::string Driver::textOf(std::string_view name) const {
    auto* widget = dynamic_cast<Widget*>(&shown(name));
    if (!widget)
        throw DriverError(fmt::format("\"{}\" is no widget", name));
    return widget->shownText();
}

std::vector<std::string> Driver::shownTexts() const {
    std::vector<std::string> texts;
    const auto order = theDirector->drawOrder();
    for (auto entry = order.entries().rbegin(); entry != order.entries().rend(); ++entry)
        if (auto* widget = dynamic_cast<Widget*>(entry->node);
            widget && !entry->isOverlay && !widget->shownText().empty())
            texts.push_back(widget->shownText());
    return texts;
}

bool Driver::showsText(std::string_view text) const {
    return std::ranges::any_of(shownTexts(), [&](const std::string& shown) { return contains(shown, text); });
}

ImagePtr Driver::picture(double density) const {
    app();
    return Image::render(theDirector->drawOrder().displayList(), theDirector->screenSize(), density);
}

void Driver::shot(const Path& file, double density) const {
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (!picture(density)->save(file))
        throw DriverError(fmt::format("cannot save {}", file.string()));
}

std::string Driver::tree() const {
    app();
    std::string text;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        if (entry.isOverlay || entry.tint.a == 0)
            continue;
        int depth = 0;
        for (const Node* up = entry.node->parent(); up; up = up->parent())
            ++depth;
        const Rect box = entry.node->worldBox();
        const auto* widget = dynamic_cast<const Widget*>(entry.node);
        text += fmt::format("{:{}}{} {} [{:.0f} {:.0f} {:.0f} {:.0f}]{}\n", "", depth * 2,
                            kindOf(*entry.node), entry.node->name(), box.x, box.y, box.width, box.height,
                            widget && !widget->shownText().empty() ? " \"" + widget->shownText() + "\"" : "");
    }
    return text;
}

void Driver::checkScreen() const {
    static const std::regex placeholder(R"(\{[^{}]*\}|\$[A-Za-z_][A-Za-z0-9_]*\$)");
    const Rect allowed = Rect::of(theDirector->screenSize()).grown(0.5);
    std::vector<std::string> problems;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        const Node& node = *entry.node;
        if (entry.isOverlay || entry.tint.a == 0 || !node.isShown())
            continue;
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (widget && std::regex_search(widget->shownText(), placeholder))
            problems.push_back(fmt::format("{} shows \"{}\"", describe(node), widget->shownText()));
        // Only the part inside the scroll view that holds it counts: rows further down are scrolled away.
        Rect box = entry.toWorld(node.bounds());
        if (entry.clip)
            box = box.intersected(*entry.clip);
        if (widget && node.isTouchEnabled() && !box.empty() &&
            !(allowed.contains({box.x, box.y}) && allowed.contains({box.right(), box.top()})))
            problems.push_back(fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}] leaves the screen",
                                           describe(node), box.x, box.y, box.width, box.height));
    }
    if (!problems.empty())
        throw DriverError("the screen is not finished:\n" + join(problems, "\n"));
}

std::vector<std::string> Driver::idleButtons() const {
    std::vector<std::string> idle;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        const auto* button = dynamic_cast<const Button*>(entry.node);
        if (!button || entry.isOverlay || entry.tint.a == 0 || !button->isShown() || !button->isEnabled() ||
            !button->isTouchEnabled() || button->isWired())
            continue;
        idle.push_back(describe(*button) + (button->title().empty() ? "" : " " + button->title()));
    }
    return idle;
}

void Driver::checkLog() {
    const auto errors = _log.takeUnexpectedErrors();
    if (!errors.empty())
        throw DriverError("the log has errors:\n" + join(errors, "\n"));
}

} // namespace veruvu::testing
