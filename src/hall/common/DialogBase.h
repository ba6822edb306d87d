#pragma once

#include "engine/scene/Layer.h"

namespace veruvu {

/// Black at three quarters, which dims the hall behind a dialog.
inline constexpr Color kDialogDimming{0, 0, 0, 191};

/// Base of every modal dialog: a colour layer that dims what lies below, takes every touch on the screen,
/// and turns the back key into `onClose`. Dialogs pop their root panel in from `onEnter` and out from
/// `onClose`; a transparent colour gives a dialog that dims nothing yet still shields the screen.
class DialogBase : public Layer {
public:
    explicit DialogBase(Color backdrop = kDialogDimming);

protected:
    /// Scales `panel` up from nothing at the centre of the screen, then calls `done`.
    void showEnterAnimation(Node& panel, Callback done = {});
    /// Scales `panel` down to nothing, takes the dialog off its parent, then calls `done`, which may open
    /// the next screen. A second call while the first is under way changes nothing.
    void runCloseAnimationAndRemove(Node& panel, Callback done = {});
    bool isClosing() const { return _closing; }

    /// The back key, unless the dialog has switched its keyboard off. It goes no further down.
    void onKeyBack(KeyEvent& event) override;
    /// What the back key asks for. Without an override the dialog goes at once.
    virtual void onClose() { removeFromParent(); }

private:
    bool _closing = false;
};

/// Base of the full-screen pages over the hall: the hall's backdrop, blurred once, with the same input
/// wiring and hooks as a dialog, so that a screen can move between the two bases unchanged.
class SceneBase : public Layer {
public:
    SceneBase();

    /// Starts blurring the pages' backdrop, so that the first page to open finds it ready.
    static void prepareBackdrop();

protected:
    /// Pages have no pop-in.
    void showEnterAnimation(Node&, const Callback& done = {}) {
        if (done)
            done();
    }
    /// Takes the page off at once, then calls `done`.
    void runCloseAnimationAndRemove(Node&, const Callback& done = {});

    void onKeyBack(KeyEvent& event) override;
    virtual void onClose() { removeFromParent(); }
    void onScreenResized() override;

private:
    void addBlurredBackdrop();

    /// The backdrop picture's own size.
    Size _backdropSize;
};

} // namespace veruvu
