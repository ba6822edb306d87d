/*
 * Turns window events into stage time, input and painted frames. Input first brings the stage up
 * to the present and then asks for a frame, which a single-shot timer delivers. A frame advances
 * the director, has the renderer find the changed boxes, repaints and flushes those, and arms the
 * timer again if the director's idle time is finite. Times are seconds on one clock, shared
 * through _advancedTo and _lastFrameAt.
 */
#include "engine/qt/StageWindow.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Textures.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Director.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace veruvu {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMinimisedFrameSeconds = 0.25;
/// A window narrower than 4:3 gets bars above and below.
constexpr double kNarrowestStage = 1024;
constexpr double kWheelUnitsPerNotch = 90;

// The platform's shortcuts are tested first: Shift+Delete, which means Cut on some platforms,
// would otherwise count as Delete. An empty result lets handleKey try the key as text.
std::optional<EditKey> editKeyOf(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll))
        return EditKey::SelectAll;
    if (key.matches(QKeySequence::Copy))
        return EditKey::Copy;
    if (key.matches(QKeySequence::Cut))
        return EditKey::Cut;
    if (key.matches(QKeySequence::Paste))
        return EditKey::Paste;
    switch (key.key()) {
    case Qt::Key_Left:
        return EditKey::Left;
    case Qt::Key_Right:
        return EditKey::Right;
    case Qt::Key_Home:
        return EditKey::Home;
    case Qt::Key_End:
        return EditKey::End;
    case Qt::Key_Backspace:
        return EditKey::Backspace;
    case Qt::Key_Delete:
        return EditKey::Delete;
    case Qt::Key_Tab:
        return EditKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditKey::Return;
    default:
        return std::nullopt;
    }
}

} // namespace

StageWindow::StageWindow(Desktop::WindowEvents events) : _events(std::move(events)) {
    const QSize design(kDesignSize.width, kDesignSize.height);
    // The window opens no larger than the design or the free part of the screen, in the design's
    // proportions.
    resize(design.scaled(design.boundedTo(screen()->availableSize()), Qt::KeepAspectRatio));
    setMinimumSize(design / 3);
    _clock.start();
    _frameTimer.setSingleShot(true);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&_frameTimer, &QTimer::timeout, this, [this] { runFrame({}); });
    theScheduler->setWakeHandler([this] { requestFrame(); });
}

// The wake handler holds a pointer to this window, so it must not outlive it.
StageWindow::~StageWindow() {
    theScheduler->setWakeHandler({});
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
        fitStage();
        // The stage runs before it is shown again, so that the first paint of the window is a frame of it.
        runFrame(QRect({}, size() * devicePixelRatio()));
        return true;
    case QEvent::WindowStateChange:
        if (std::exchange(_minimised, windowStates().testFlag(Qt::WindowMinimized)) != _minimised)
            theScheduler->post([this, now = _minimised] { _events.minimisedChanged(now); });
        break;
    case QEvent::Close:
        guarded("closing", _events.closing);
        break;
    case QEvent::InputMethodQuery:
        answerInputMethod(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // The stage may have stood still since its last frame; without this the input would meet
        // it at an old moment.
        catchUp();
        guarded("input", [&] { handleInput(*event); });
        requestFrame();
        return true;
    default:
        break;
    }
    return QWindow::event(event);
}

void StageWindow::handleInput(QEvent& event) {
    Input& input = theDirector->input();
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(&event)) {
        const Vec2 point = toStage(mouse->position());
        // The buttons are those held after the event, so a left release counts as up. It ends the
        // touch and then hovers, as the pointer is still there.
        const bool down = mouse->buttons().testFlag(Qt::LeftButton);
        if (mouse->button() == Qt::LeftButton)
            down ? input.touchBegan(point) : input.touchEnded(point);
        else if (down)
            input.touchMoved(point);
        if (!down)
            input.hover(point);
    } else if (const auto* wheel = dynamic_cast<QWheelEvent*>(&event)) {
        // One notch is 120 units of angle: a delta of 60 is half a notch, which scrolls by 45.
        const QPointF notches = QPointF(wheel->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
        input.wheel(toStage(wheel->position()), Vec2{notches.x(), notches.y()} * kWheelUnitsPerNotch);
    } else if (const auto* key = dynamic_cast<QKeyEvent*>(&event)) {
        handleKey(*key);
    } else if (const auto* method = dynamic_cast<QInputMethodEvent*>(&event)) {
        // Committed text goes in before the new composition is set. An empty preedit string then
        // clears the old composition.
        if (input.focus() && !method->commitString().isEmpty())
            input.focus()->insertText(method->commitString().toStdString());
        if (input.focus())
            input.focus()->setComposition(method->preeditString().toStdString());
    } else {
        // Leave and FocusOut end up here. A drag may go on outside the window, so only the loss of
        // focus cancels the touch.
        input.hover(std::nullopt);
        if (event.type() == QEvent::FocusOut)
            input.touchCancelled();
    }
}

void StageWindow::handleKey(const QKeyEvent& key) {
    TextInput* focus = theDirector->input().focus();
    if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) {
        // Repeats are swallowed, so a held key goes back once.
        if (!key.isAutoRepeat())
            theDirector->input().backKey();
    } else if (const auto edit = editKeyOf(key); focus && edit) {
        focus->pressKey(*edit, key.modifiers().testFlag(Qt::ShiftModifier));
    } else if (focus && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control) {
        // Ctrl with a letter can arrive as a control character, such as U+0002 for Ctrl+B; the
        // category test keeps it out of the text.
        focus->insertText(key.text().toStdString());
    }
}

// Qt expects window coordinates, while _view yields device pixels: at a ratio of 2, a caret at 300
// is reported at 150. The answer is the caret of the last frame, and runFrame makes Qt ask again
// when it changes.
void StageWindow::answerInputMethod(QInputMethodQueryEvent& query) const {
    const double toWindow = 1 / devicePixelRatio();
    query.setValue(Qt::ImEnabled, _composingAt.has_value());
    query.setValue(Qt::ImCursorRectangle,
                   toQt((Transform::scaling(toWindow, toWindow) * _view)(_composingAt.value_or(Rect{}))));
    query.accept();
}

// The tighter side decides: a window 512 pixels wide gets a scale of at most 0.5, however tall it
// is.
double StageWindow::stageScale(QSizeF pixels) {
    return std::min(pixels.height() / kDesignSize.height, pixels.width() / kNarrowestStage);
}

void StageWindow::fitStage() {
    const QSizeF pixels = size() * devicePixelRatio();
    const double scale = stageScale(pixels);
    if (scale <= 0)
        return;
    // Pictures were made for the largest window of the screen; one moved to a denser screen needs more.
    if (const auto kept = theTextures->density(); kept && *kept < scale)
        theTextures->setDensity(scale);
    // The stage's y runs upwards and the window's downwards, hence the negative scale. The offset
    // splits spare height evenly: for 1000 pixels and a stage of 800 it is 900, so the stage spans
    // 100 to 900.
    _view = {scale, 0, 0, -scale, 0, std::round((pixels.height() + kDesignSize.height * scale) / 2)};
    _store.resize(size());
    // The height is fixed and the width follows the window. As the scale is at most the width over
    // kNarrowestStage, the stage is never narrower than that.
    theDirector->setScreenSize({pixels.width() / scale, kDesignSize.height});
}

Vec2 StageWindow::toStage(QPointF point) const {
    return _view.inverted()(Vec2{point.x(), point.y()} * devicePixelRatio());
}

// The exchange counts each stretch of time once, however often input and frames call this: calls
// at 1.00, 1.01 and 1.03 advance by 0.01 and then 0.02.
void StageWindow::catchUp() {
    const double now = static_cast<double>(_clock.nsecsElapsed()) / 1e9;
    theDirector->advance(now - std::exchange(_advancedTo, now));
}

void StageWindow::runFrame(const QRect& exposed) {
    // Requests made while the stage runs are ignored; the idle time read at the end of the frame
    // decides about the next one.
    _inFrame = true;
    catchUp();
    _lastFrameAt = _advancedTo;
    const bool painted = present(exposed);
    _inFrame = false;
    if (painted && !std::exchange(_frameShown, true) && _events.firstFrameShown)
        guarded("first frame", _events.firstFrameShown);

    const TextInput* focus = theDirector->input().focus();
    const auto composingAt =
        focus && focus->wantsInputMethod() ? std::optional(focus->caretBox()) : std::nullopt;
    if (std::exchange(_composingAt, composingAt) != composingAt)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
    // A still stage waits for input, or for the scheduler's wake-up, with no timer at all.
    if (const double idle = theDirector->idleTime(); std::isfinite(idle))
        requestFrame(idle);
}

bool StageWindow::present(const QRect& exposed) {
    // Also while hidden, so that a scene that comes in the freed place of one that came meanwhile is new.
    _renderer.showScene(theDirector->runningScene());
    if (!isExposed())
        return false;
    const double ratio = devicePixelRatio();
    const QRect stage = toQt(_view(Rect::of(theDirector->screenSize()))).toRect();
    std::vector<QRect> boxes = _renderer.update(theDirector->drawOrder().displayList(), _view, stage);
    // What the window system asks for holds the whole stage.
    if (!exposed.isEmpty())
        boxes = {exposed};
    if (boxes.empty())
        return false;

    // Rounds outwards to whole window pixels, and the repaint converts back, so that the whole
    // flushed area is painted. At a ratio of 1.5, device pixels 10 to 20 become 6 to 14 in the
    // window and 9 to 21 when painted.
    const auto toWindow = [&](const QRect& box) {
        return QTransform::fromScale(1 / ratio, 1 / ratio).mapRect(QRectF(box)).toAlignedRect();
    };
    QRegion inWindow;
    for (const QRect& box : boxes)
        inWindow += toWindow(box);
    _store.beginPaint(inWindow);
    {
        // The painter lives in its own block because it must be finished before endPaint.
        QPainter painter(_store.paintDevice());
        painter.scale(1 / ratio, 1 / ratio);
        for (const QRect& box : boxes)
            _renderer.repaint(
                painter, QTransform::fromScale(ratio, ratio).mapRect(QRectF(toWindow(box))).toAlignedRect(),
                stage);
    }
    _store.endPaint();
    _store.flush(inWindow);
    return true;
}

void StageWindow::requestFrame(double afterSeconds) {
    if (_inFrame)
        return;
    // Frames keep a minimum distance, longer while minimised. With the last frame at 10.000 s, a
    // request at 10.005 s waits 11.7 ms, rounded up to 12 so that the timer does not aim too
    // early.
    const double earliest = _lastFrameAt + (_minimised ? kMinimisedFrameSeconds : kFrameSeconds);
    const double wait =
        std::max(_advancedTo + afterSeconds, earliest) - static_cast<double>(_clock.nsecsElapsed()) / 1e9;
    const int milliseconds = std::max(static_cast<int>(std::ceil(wait * 1000)), 0);
    // A pending frame is only ever brought forward, so a distant request cannot delay a nearer
    // one.
    if (!_frameTimer.isActive() || milliseconds < _frameTimer.remainingTime())
        _frameTimer.start(milliseconds);
}

} // namespace veruvu
