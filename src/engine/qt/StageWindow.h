#pragma once

#include "engine/core/Desktop.h"
#include "engine/qt/Renderer.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QInputMethodQueryEvent>
#include <QTimer>
#include <QWindow>

namespace veruvu {

/// Shows the stage, feeds it input, and runs frames only while something is going on.
class StageWindow final : public QWindow {
public:
    explicit StageWindow(Desktop::WindowEvents events);
    ~StageWindow() override;

    /// Device pixels a design unit of the stage, in a window of so many device pixels.
    static double stageScale(QSizeF pixels);

private:
    bool event(QEvent* event) override;
    void handleInput(QEvent& event);
    void handleKey(const QKeyEvent& key);
    void answerInputMethod(QInputMethodQueryEvent& query) const;

    void fitStage();
    Vec2 toStage(QPointF point) const;
    void catchUp();
    /// Runs the stage and paints what changed, and what the window system asks for besides.
    void runFrame(const QRect& exposed);
    /// True when something was painted.
    bool present(const QRect& exposed);
    void requestFrame(double afterSeconds = 0);

    Desktop::WindowEvents _events;
    QBackingStore _store{this};
    Renderer _renderer;
    /// From the stage to device pixels.
    Transform _view;
    QElapsedTimer _clock;
    QTimer _frameTimer;
    double _advancedTo = 0;
    double _lastFrameAt = 0;
    bool _minimised = false;
    bool _inFrame = false;
    bool _frameShown = false;
    /// Where the caret is, while an input method may be used.
    std::optional<Rect> _composingAt;
};

} // namespace veruvu
