#pragma once

#include "mechanics/idioms/qte_window.h"
#include "mechanics/idioms/swipe_check.h"

namespace gloam {

// A window that a QteBtn answers. Its failure plays in slow motion, which it never ends.
class QTE final : public QteWindow {
public:
    GLOAM_METHODS(QteStart, QteEnd)

    void QteEnd(int SceneNumber) { close(SceneNumber, 0.1f); }
};

// The button of a QTE. A press that comes early answers the next window.
class QteBtn final : public Component {
public:
    Ref<Object> QteObject;
    GLOAM_FIELDS(QteObject)
    GLOAM_METHODS(PressBtn)

    void PressBtn() { QteObject->get<QTE>()->Pushed = true; }
};

// A window that a swipe in one direction answers.
class SwipeWindow : public QteWindow {
public:
    SwipeCheck swipe;
    bool Vertical = false;
    bool UpToDown = false;     // when vertical
    bool RightToLeft = false;  // when not
    GLOAM_MORE_FIELDS(QteWindow, swipe.MouseDownPos, swipe.MouseUpPos, swipe.Timer, swipe.dist, swipe.XxDist,
                      swipe.YyDist, Vertical, UpToDown, RightToLeft)

    void onStart() override { audio().setMasterVolume(1); }
    void onFrame() override;

    void SlowMotionStart(float SlowMotionSpeed);
    void SlowMotionEND() { SlowMotionStart(1); }

protected:
    using QteWindow::QteWindow;

    virtual void onSwipe(int /*frames*/) {}

private:
    bool wentTheRightWay() const;
};

// The plain swipe window.
class QteDraging final : public SwipeWindow {
public:
    GLOAM_METHODS(QteStart, QteEnd, SlowMotionStart, SlowMotionEND)

    void QteEnd(int SceneNumber) { close(SceneNumber, 1); }

private:
    void onSwipe(int frames) override;
};

// A swipe window that hints at the direction, or at a button, and has buttons to retry and to leave.
class QteDragNew final : public SwipeWindow {
public:
    bool ShowButton = false;  // the swipe still answers
    GLOAM_MORE_FIELDS(SwipeWindow, ShowButton)
    GLOAM_METHODS(QteStart, QteEnd, SlowMotionStart, SlowMotionEND, QteButtonPushed, Reset, Exit)

    QteDragNew() : SwipeWindow("Motion") {}

    void QteStart(int /*SceneNumber*/) { open(hint(), 0.15f); }
    Routine QteEnd(int SceneNumber);  // after a moment's grace
    void QteButtonPushed() { succeed(); }
    void Reset() { reloadScene(); }
    void Exit();

private:
    int hint() const;
};

// For developers: logs every swipe along one axis.
class DragFingerQTE final : public Component {
public:
    SwipeCheck swipe;
    bool IsVertical = false;
    GLOAM_FIELDS(swipe.MouseDownPos, swipe.MouseUpPos, swipe.Timer, swipe.dist, swipe.XxDist, swipe.YyDist,
                 IsVertical)

    void onFrame() override;
};

}  // namespace gloam
