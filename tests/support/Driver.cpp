/*
 * Runs a whole app inside a test, frame by frame, and lets the test look at and touch the screen
 * as a player would. The driver owns the clock, shell, log and audio that it lends to the app, so
 * they outlast a restart. Everything moves through frame, which lets the network catch up, passes
 * time and advances the director; the waiting and touching calls are built on it. Names are looked
 * up in the draw order, topmost first. What cannot be done or should not be on the screen is
 * thrown as a DriverError that says why.
 */
#include "support/Driver.h"

#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/widget/Button.h"
#include "engine/widget/Particles.h"
#include "engine/widget/ScrollView.h"
#include "support/SilentAudio.h"
#include "support/ToolkitLeaks.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <typeinfo>

namespace veruvu::testing {

namespace {

/// How long, in real time, the driver lets an answer on its way arrive before it gives up waiting.
constexpr std::chrono::milliseconds kNetworkPatience{3000};

// Nodes without a name are told by their class, so that every message names something to look for.
std::string describe(const Node& node) {
    return node.name().empty() ? Driver::kindOf(node) : fmt::format("\"{}\"", node.name());
}

} // namespace

// Gives the class name without its namespaces: "veruvu::Button" becomes "Button". If the name
// cannot be demangled, the raw one from typeid is used.
std::string Driver::kindOf(const Node& node) {
    int status = 0;
    // The demangler returns memory from malloc, which has to go back through free and not delete.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    const std::string_view name = status == 0 && full ? std::string_view(full.get()) : typeid(node).name();
    const auto last = name.rfind("::");
    return std::string(last == name.npos ? name : name.substr(last + 2));
}

// Built on the first call and kept until the program ends, so the apps of all drivers share one
// toolkit.
const Desktop& Driver::desktop() {
    static const Desktop toolkit(false);
    return toolkit;
}

Driver::Driver(DriverSettings settings) : _settings(std::move(settings)) {
    // Only a folder made here is removed again, and not even that when VERUVU_KEEP is set. A
    // folder that the test named stays as it is.
    if (_settings.dataFolder.empty()) {
        _settings.dataFolder = freshFolder("test");
        _ownsFolder = std::getenv("VERUVU_KEEP") == nullptr;
    }
    // The shell and the audio must exist before startApp, which lends them to the app.
    _shell = std::make_unique<FakeShell>(_settings.platform);
    _audio = std::make_unique<SilentAudio>();
    startApp();
}

Driver::~Driver() {
    // The app goes first: it holds pointers to what the driver lent it, and its data folder is
    // removed below.
    _app.reset();
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    if (_ownsFolder)
        std::filesystem::remove_all(_settings.dataFolder, error);
}

// Does nothing while an app is running, so a second call does not replace it.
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
    // Clock, shell, log and audio are only lent. After a restart the time is where the test had
    // moved it, and the log still has its earlier lines.
    _app = std::make_unique<App>(desktop(), std::move(options),
                                 AppLent{.clock = &_clock,
                                         .shell = _shell.get(),
                                         .log = &_log,
                                         .audio = _audio.get(),
                                         .keyring = _settings.keyring ? _settings.keyring : &_silentKeyring});
    _inBackground = false;
    // The screen size is set again at each start from the settings, which resize keeps up to date.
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
    // Called only for its check: it throws when no app is running.
    app();
    Desktop::processEvents();
    // Comes before the clock moves, so that an answer that is slow in real time does not use up
    // the app's own time.
    settleNetwork();
    // The day goes on as the frames do, so that what reads the time of day counts down with the animations.
    const double seconds = frameSeconds();
    _clock.pass(seconds);
    // The step is handed to aroundFrame when there is one. That function has to call it, or the
    // scene stands still while the clock goes on.
    const auto step = [seconds] { theDirector->advance(seconds); };
    if (_settings.aroundFrame)
        _settings.aroundFrame(step);
    else
        step();
    // Delivers what the step has queued before the frame counts as over.
    Desktop::processEvents();
}

// Measured on the real clock, apart from the app's. The condition given to pumpUntil is never
// true, so each round pumps for 5 milliseconds before the requests are counted again. When the
// patience runs out the frame goes on with the requests still pending.
void Driver::settleNetwork() {
    const auto giveUp = std::chrono::steady_clock::now() + kNetworkPatience;
    while (theHttpClient && theHttpClient->pending() > 0 && std::chrono::steady_clock::now() < giveUp)
        Desktop::pumpUntil([] { return false; }, 0.005);
}

Driver& Driver::wait(double seconds) {
    for (int frames = framesIn(seconds, frameSeconds()); frames > 0; --frames)
        frame();
    return *this;
}

// Stops early once the director has been idle for more than a second and no request is pending.
// Reaching the limit is not an error, so a scene with an endless animation just runs for the whole
// limit.
Driver& Driver::settle(double limit) {
    for (int frames = framesIn(limit, frameSeconds()); frames > 0; --frames) {
        frame();
        if (theDirector->idleTime() > 1 && (!theHttpClient || theHttpClient->pending() == 0))
            break;
    }
    return *this;
}

// Looks before the first wait and once more after the last. With a limit of 1 and a step of 0.5 it
// looks at 0, 0.5 and 1 second.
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
    // Kept in the settings too, so that the new size survives a restart of the app.
    _settings.screen = screen;
    theDirector->setScreenSize(screen);
    return wait(kFrameSeconds);
}

Driver& Driver::goToBackground() {
    // The exchange sets the flag and tells its former value in one step, so a second call in a row
    // is caught.
    if (std::exchange(_inBackground, true))
        throw DriverError("the app is in the background already");
    // A finger still down is taken off first, so that no touch stays open while the app is away.
    theDirector->input().touchCancelled();
    app().setInBackground(true);
    return wait(kBackgroundFrameSeconds);
}

Driver& Driver::comeToForeground() {
    if (!std::exchange(_inBackground, false))
        throw DriverError("the app is not in the background");
    app().setInBackground(false);
    return settle(0.5);
}

void Driver::checkInFront(std::string_view doing) const {
    if (_inBackground)
        throw DriverError(fmt::format("the app is in the background, so nothing can {}", doing));
}

// Finds the entry that a player would mean by the name. Overlays, hidden nodes and fully
// transparent ones do not count. The entries are walked backwards because the last one drawn lies
// on top.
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
        // Remembers the topmost match even when its centre is off the screen or clipped away, so
        // that callers can say why it cannot be reached and not merely that it is missing.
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
    // Seeks the name in the scene and the overlay as well, to tell a node that exists but is
    // hidden from one that does not exist.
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

// Checks everything that would keep a finger from the widget, from the plainest reason to the
// subtlest, and returns the point to touch. Each obstacle has its own message, so the order of the
// checks decides which one is told.
Vec2 Driver::reachablePoint(std::string_view name) const {
    checkInFront(fmt::format("tap \"{}\"", name));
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
    // The touch may land on a part of the widget or on its holder, whose state the check of the
    // widget itself has not covered.
    if (auto* holder = dynamic_cast<Widget*>(hit.front().get()); holder && !holder->isEnabled())
        throw DriverError(fmt::format("\"{}\" is in {}, which is disabled", name, describe(*holder)));
    return centre;
}

Driver& Driver::tap(std::string_view name) {
    return tapAt(reachablePoint(name));
}

Driver& Driver::tapAt(Vec2 point) {
    checkInFront("be tapped");
    theDirector->input().touchBegan(point);
    // A frame passes between press and release, so the app gets to see the widget held down.
    frame();
    theDirector->input().touchEnded(point);
    return settle(0.5);
}

Driver& Driver::drag(Vec2 from, Vec2 to, double seconds) {
    checkInFront("be dragged");
    Input& input = theDirector->input();
    input.touchBegan(from);
    frame();
    // At least two moves, however short the time: with 0 seconds the finger goes to the middle and
    // then to the end.
    const int steps = std::max(2, static_cast<int>(seconds / kFrameSeconds));
    for (int step = 1; step <= steps; ++step) {
        // Each point is worked out from the start and not from the last point, so rounding does
        // not add up and the last move lands on the end.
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
    checkInFront("be scrolled");
    theDirector->input().wheel(centreOf(shown(name), name), distance);
    return settle(1);
}

Driver& Driver::type(std::string_view text) {
    checkInFront("be typed");
    TextInput* focus = theDirector->input().focus();
    if (!focus)
        throw DriverError(fmt::format("nothing has the keyboard to type \"{}\" into", text));
    focus->insertText(text);
    return wait(kFrameSeconds);
}

Driver& Driver::press(EditKey key) {
    checkInFront("be typed");
    TextInput* focus = theDirector->input().focus();
    if (!focus)
        throw DriverError("nothing has the keyboard");
    focus->pressKey(key, false);
    return settle(0.5);
}

Driver& Driver::back() {
    checkInFront("take the back key");
    theDirector->input().backKey();
    return settle(0.5);
}

std::string Driver::textOf(std::string_view name) const {
    auto* widget = dynamic_cast<Widget*>(&shown(name));
    if (!widget)
        throw DriverError(fmt::format("\"{}\" is no widget", name));
    return widget->shownText();
}

// Topmost first. Unlike entryOf this does not ask whether a node is clipped or on the screen, so
// texts that are scrolled away are listed too.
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
    // A failure to make the folders is not told here; the save that follows then fails and throws.
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (!picture(density)->save(file))
        throw DriverError(fmt::format("cannot save {}", file.string()));
}

// Lists the entries in the order they are drawn, indented by their depth in the scene. A node two
// levels below the root gets four spaces, then its class, name, box and text.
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

namespace {

/// Whether the box lies inside the room, give or take half a unit.
bool liesIn(const Rect& box, const Rect& room) {
    const Rect grown = room.grown(0.5);
    return box.x >= grown.x && box.y >= grown.y && box.right() <= grown.right() && box.top() <= grown.top();
}

/// Whether two boxes share more than the margins of a line of text.
bool overlap(const Rect& one, const Rect& other) {
    const Rect common = one.intersected(other);
    return common.width >= 4 && common.height >= 4;
}

std::string boxText(const Rect& box) {
    return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", box.x, box.y, box.width, box.height);
}

/// Whether a node stands between the player and everything drawn before it: it covers the whole screen and
/// hides or dims it, or takes every touch there, as a dialog does.
bool isFloor(const DrawOrder::Entry& entry) {
    // The cheap tests come first; a node that does not cover the screen is never a floor.
    if (entry.isOverlay || entry.tint.a == 0 || !coversScreen(entry.toWorld(entry.node->bounds())))
        return false;
    if (const auto* layer = dynamic_cast<const Layer*>(entry.node))
        return layer->covers(entry.toWorld, entry.tint.a, 1) || layer->isTouchEnabled();
    if (!dynamic_cast<const Widget*>(entry.node))
        return false;
    if (entry.node->isTouchEnabled())
        return true;
    // A widget that takes no touches is a floor only if a single thing it paints fills the screen
    // after clipping. Several pieces that fill it together do not count.
    DisplayList painted;
    DrawOrder::paint(entry, painted);
    return std::ranges::any_of(painted, [](const DrawOp& op) {
        return coversScreen(op.clip ? op.transform(Rect::of(op.size)).intersected(*op.clip)
                                    : op.transform(Rect::of(op.size)));
    });
}

/// Whether the widget or one that holds it is marked so by its layout.
bool isMarked(const Node& node, bool (Widget::*mark)() const) {
    // Begins with the node itself, so a mark on a container holds for everything inside it.
    for (const Node* up = &node; up; up = up->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(up); widget && (widget->*mark)())
            return true;
    return false;
}

/// The nearest ancestor that clips its children.
const Node* clipperOf(const Node& node) {
    // Begins with the parent: a node's own clipping cuts its children, not the node.
    for (const Node* up = node.parent(); up; up = up->parent())
        if (up->isClipping())
            return up;
    return nullptr;
}

/// Why a node that its clipping ancestor cuts short is not a row of a list scrolled half into view; empty
/// when it is one: the list scrolls, and the row lies inside what it scrolls through.
std::string whyCutOff(const Rect& box, const Node& clipper) {
    const auto* list = dynamic_cast<const ScrollView*>(&clipper);
    if (!list)
        return fmt::format("is cut off by {}", describe(clipper));
    // A list that takes no touches or has less than one unit to scroll can never bring the rest of
    // the row into view.
    if (!list->isTouchEnabled() || list->scrollRange() < 1)
        return fmt::format("is cut off by {}, which does not scroll", describe(clipper));
    const Size inner = list->innerSize(), view = list->size();
    const double scrolled = list->scrolled();
    // The lower left corner of the content, seen from the list, with y running upwards. For a view
    // 100 high and content of 300 it is y = -200 at the start, where the tops meet, and y = 0 once
    // 200 are scrolled.
    const Vec2 offset = list->axis() == Axis::Vertical ? Vec2{0, view.height - inner.height + scrolled}
                                                       : Vec2{-scrolled, view.height - inner.height};
    if (!liesIn(box, list->toWorld()(Rect{offset.x, offset.y, inner.width, inner.height})))
        return fmt::format("lies outside what {} scrolls through", describe(clipper));
    return {};
}

/// Where a node stands, as if it were not turned: a button that sways keeps its place.
Rect uprightBox(const DrawOrder::Entry& entry) {
    const Transform& world = entry.toWorld;
    const Size size = entry.node->size();
    const Vec2 centre = world(Vec2{size.width / 2, size.height / 2});
    // The length of the transformed x axis is the scale alone, as turning does not change it: a
    // node 100 wide at scale 2 gives 200 at any angle.
    const double width = size.width * std::hypot(world.a, world.b);
    const double height = size.height * std::hypot(world.c, world.d);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// What one entry paints, moved so that the box's lower left corner is the origin.
DisplayList paintIn(const DrawOrder::Entry& entry, const Rect& box) {
    DisplayList painted;
    DrawOrder::paint(entry, painted);
    const Transform shift = Transform::translation({-box.x, -box.y});
    for (auto& op : painted) {
        // The shift goes on the left so that it acts last, in screen coordinates. The clip has to
        // move along, or it would cut the paint at its old place.
        op.transform = shift * op.transform;
        if (op.clip)
            op.clip = shift(*op.clip);
    }
    return painted;
}

/// How much of a text's ink the paint of another entry hides: the share of the text's pixels that lie
/// under pixels of the other at least half opaque.
double hiddenInk(const DrawOrder::Entry& text, const DrawOrder::Entry& cover, const Rect& box) {
    // Both pictures have the size and origin of the same box, so equal coordinates in them mean
    // the same spot on the screen.
    const auto own = Image::render(paintIn(text, box), box.size());
    const auto over = Image::render(paintIn(cover, box), box.size());
    if (!own || !over)
        return 0;
    int ink = 0, hidden = 0;
    // Starts at 0.5 to sample the middle of each pixel.
    for (double y = 0.5; y < box.height; ++y)
        for (double x = 0.5; x < box.width; ++x)
            if (own->colorAt({x, y}).a >= 128) {
                ++ink;
                // The comparison adds 1 or 0. With 200 pixels of ink and 30 of them covered the
                // result is 0.15.
                hidden += over->colorAt({x, y}).a >= 128;
            }
    // A text that painted nothing counts as not hidden, which also avoids a division by zero.
    return ink == 0 ? 0 : static_cast<double>(hidden) / ink;
}

/// A text is hidden when this much of its ink lies under another widget.
constexpr double kHiddenInk = 0.1;

} // namespace

// Gathers every problem on the screen before it throws, so one run shows them all. Each visible
// widget is checked for unfilled placeholders, then for being cut off, for leaving the screen and
// for lying under another.
void Driver::checkScreen() const {
    // Matches a text in braces such as {0} or {name}, and a name between dollar signs such as
    // $name$.
    static const std::regex placeholder(R"(\{[^{}]*\}|\$[A-Za-z_][A-Za-z0-9_]*\$)");
    const Rect screen = Rect::of(theDirector->screenSize());
    std::vector<std::string> problems;
    const auto order = theDirector->drawOrder();
    const auto& entries = order.entries();
    // Only what lies above the last dialog, or the like, is judged for being covered.
    const auto floor = std::ranges::find_if(entries.rbegin(), entries.rend(), isFloor);
    // Turns the reverse iterator into the index after the floor. With ten entries and the floor at
    // index 6 the distance to rend is 7. Without a floor everything is judged.
    const std::size_t firstAboveFloor = floor == entries.rend() ? 0 : entries.rend() - floor;

    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        const Node& node = *entry.node;
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (!widget || entry.isOverlay || entry.tint.a == 0 || !node.isShown())
            continue;
        if (std::regex_search(widget->shownText(), placeholder))
            problems.push_back(fmt::format("{} shows \"{}\"", describe(node), widget->shownText()));
        // A control is anything that takes touches. A widget with neither touches nor text is
        // decoration, and its place is not checked.
        const bool control = node.isTouchEnabled();
        if (!control && widget->shownText().empty())
            continue;
        const Rect box = uprightBox(entry);
        // A backdrop, such as a dialog's touch guard, covers the whole screen by design.
        if (box.empty() || liesIn(screen, box))
            continue;
        // The part that the clip leaves visible. It serves the screen and cover checks, while the
        // clip check compares the whole box.
        Rect seen = entry.clip ? box.intersected(*entry.clip) : box;
        if (seen.empty())
            continue; // scrolled away, or hidden by its clip
        // A widget marked partial may be cut off or covered, but it must still not leave the
        // screen.
        const bool partial = isMarked(node, &Widget::isPartial);
        if (entry.clip && !partial && !liesIn(box, *entry.clip))
            if (const auto* clipper = clipperOf(node))
                if (auto why = whyCutOff(box, *clipper); !why.empty())
                    problems.push_back(fmt::format("{} {} {}", describe(node), boxText(box), why));
        if (!liesIn(seen, screen))
            problems.push_back(fmt::format("{} {} leaves the screen", describe(node), boxText(seen)));
        if (index < firstAboveFloor || partial)
            continue;
        // A control is covered where another takes its touches, a text where another hides its ink.
        for (std::size_t above = index + 1; above < entries.size(); ++above) {
            const auto& cover = entries[above];
            const Node& other = *cover.node;
            if (cover.isOverlay || cover.tint.a == 0 || (control && !other.isTouchEnabled()))
                continue;
            // The cover too counts only with its visible part, so a row scrolled out of its list
            // hides nothing.
            Rect over = uprightBox(cover);
            if (cover.clip)
                over = over.intersected(*cover.clip);
            // A widget wholly inside another has it for its backdrop, as a button on a card has the card.
            if (over.empty() || !overlap(over, seen) || liesIn(screen, over) || liesIn(over, box) ||
                !dynamic_cast<const Widget*>(&other) || dynamic_cast<const Particles*>(&other) ||
                node.isWithin(other) || other.isWithin(node) || isMarked(other, &Widget::isFloating))
                continue;
            // The ink is measured last because it renders two pictures. A control needs no
            // measuring, since a cover that takes touches is enough.
            if (control || hiddenInk(entry, cover, seen) >= kHiddenInk) {
                problems.push_back(fmt::format("{} {} is under {} {}", describe(node), boxText(seen),
                                               describe(other), boxText(over)));
                // One cover is enough to report a widget, so the entries further up are not tried.
                break;
            }
        }
    }
    if (!problems.empty())
        throw DriverError("the screen is not finished:\n" + join(problems, "\n"));
}

// Finds the buttons that a player could press to no effect: shown, enabled and open to touches,
// but not wired. It returns them without throwing, so the caller decides which are acceptable.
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

// A test calls this at the points where the log should hold no unexpected error. All of them go
// into one exception, a line each.
void Driver::checkLog() {
    const auto errors = _log.takeUnexpectedErrors();
    if (!errors.empty())
        throw DriverError("the log has errors:\n" + join(errors, "\n"));
}

} // namespace veruvu::testing
