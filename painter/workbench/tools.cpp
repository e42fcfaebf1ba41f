// The tools on the canvas: making a tool current, and press, move and release with the four mouse
// actions (run at point, rubber band, select rectangle, drag selection).
#include <cmath>

#include "engine/engine.h"
#include "engine/operations.h"
#include "painter/workbench/workbench.h"

namespace painter {
namespace {

int truncated(double v) { return zolt::op::truncate(v); }

}  // namespace

void Workbench::makeToolCurrent(const Program& tool) {
    if (hasSelection_) {
        frameOff();
        forgetSelection();
    }
    imR_.setImage(im_.image());
    reapplyPenAndBrush();
    program_ = tool;
    selectShown_ = effectRan_ = false;
    if (tool.kind == library::ProgramKind::Duplicate) {
        toolKind_ = 2;
        action_ = MouseAction::SpanRubberBand;
        host_.setDrawTarget(imR_);
        host_.setReadSource(imR_);
    } else {
        toolKind_ = 1;
        action_ = MouseAction::RunAtPoint;
        host_.setDrawTarget(im_);
        host_.setReadSource(im_);
    }
}

void Workbench::makeSelectCurrent() {
    reapplyPenAndBrush();
    takeUndoSnapshot();
    toolKind_ = 0;
    action_ = MouseAction::SelectRectangle;
    selectShown_ = true;
    effectRan_ = false;
}

void Workbench::press(double x, double y) {
    imageModified_ = true;
    blinking_ = false;
    // No palette button is pressed after an effect: the first press acts as the Select tool the
    // palette then shows, taken as a click on it would take it, so a drag or undo afterwards
    // starts from the picture the effect left.
    if (effectRan_) makeSelectCurrent();
    pressPoint_ = {x, y};
    setOrigin(x, y);
    bandDrawn_ = moved_ = false;
    im_.moveTo(truncated(x), truncated(y));
    if (hasSelection_) {
        if (!selection_.contains(x, y)) {
            frameOff();
            forgetSelection();
            action_ = MouseAction::SelectRectangle;
            takeUndoSnapshot();
        } else {
            action_ = MouseAction::DragSelection;
        }
    }
    if (!selectShown_) takeUndoSnapshot();
    if (!hasSelection_) {
        selection_.left = truncated(x);
        selection_.top = truncated(y);
    }
    if (toolKind_ == 1) {
        currentPoint_ = pressPoint_;
        *a_ = 0;
        *b_ = 0;
        performMouseAction();
    }
}

void Workbench::move(double x, double y, bool leftButtonHeld) {
    if (!leftButtonHeld) return;
    currentPoint_ = {x, y};
    *a_ = x - pressPoint_.x();
    *b_ = y - pressPoint_.y();
    moved_ = true;
    performMouseAction();
}

void Workbench::release() {
    if (!hasSelection_) return;
    if (action_ == MouseAction::DragSelection && moved_) dragOrigin_ = dragCurrent_;
    else if (action_ == MouseAction::SelectRectangle && selection_.width() > 0 && selection_.height() > 0)
        captureSelection();
    blinking_ = true;
}

void Workbench::performMouseAction() {
    switch (action_) {
    case MouseAction::RunAtPoint: return runProgram();
    case MouseAction::SpanRubberBand: return spanRubberBand();
    case MouseAction::SelectRectangle: return selectRectangle();
    case MouseAction::DragSelection: return dragSelection();
    }
}

// A tool whose program uses only "point" and "color" was compiled for the pixel buffer: it gets
// the draw target's pixels as one for this run.
void Workbench::runProgram() {
    if (!program_.code) return;
    if (program_.drawMode != zolt::DrawMode::PixelBuffer) return runOnce();
    Canvas& target = host_.drawTarget();
    // The buffer still holds the picture after the last run unless something else drew since.
    writeBuffer_.load(target.image());
    engine_.writeBuffer = engine_.readBuffer = writeBuffer_.view();
    runBuffer_ = &writeBuffer_;
    runBufferTarget_ = &target;
    runOnce();
    runBuffer_ = nullptr;
    engine_.writeBuffer = engine_.readBuffer = {};
    writeBuffer_.copyInto(target.overwriteImage());
}

// One run of the current program; past the step limit it stops with error 200, shown as a run
// error is.
void Workbench::runOnce() {
    beginRun();
    engine_.RunWithLimit(program_.code, stepLimit_);
    endRun();
}

// The watched run gets its observer right before it starts, and loses it when it is over.
void Workbench::beginRun() {
    watchedRun_ = takeWatchedRun();
    if (watchedRun_) watchedRun_();
}
void Workbench::endRun() {
    if (watchedRun_) engine_.setStepObserver(nullptr);
    watchedRun_ = {};
}

// Only the band rectangle is restored from ImP and copied to the canvas, so a move costs what the
// band covers, not the picture.
void Workbench::spanRubberBand() {
    if (bandDrawn_) im_.copyRect(selection_.band(), imP_);
    selection_.right = truncated(currentPoint_.x());
    selection_.bottom = truncated(currentPoint_.y());
    const QRect band = selection_.band();
    imR_.copyRect(band, imP_);
    runProgram();
    im_.copyRect(band, imR_.image());
    bandDrawn_ = true;
}

void Workbench::selectRectangle() {
    if (hasSelection_) frameOff();
    const int px = truncated(pressPoint_.x()), py = truncated(pressPoint_.y());
    const int cx = truncated(currentPoint_.x()), cy = truncated(currentPoint_.y());
    selection_ = {std::min(px, cx), std::min(py, cy), std::max(px, cx), std::max(py, cy)};
    frameOn();
    hasSelection_ = true;
}

void Workbench::dragSelection() {
    dragCurrent_ = dragOrigin_ + QPoint(truncated(*a_), truncated(*b_));
    im_.setImage(imP_);
    framePhase_ = 1;  // the frame went with the old picture
    frameShown_ = false;
    drawPlaced(dragCurrent_);
    selection_ = {dragCurrent_.x(), dragCurrent_.y(), dragCurrent_.x() + imR_.width(), dragCurrent_.y() + imR_.height()};
    drawFrame();
}

}  // namespace painter
