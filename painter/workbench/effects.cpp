// Effect runs: the program once per point of the selection or the picture, on the pixel buffer
// or on the canvas itself.
#include <cstdint>

#include "engine/engine.h"
#include "painter/workbench/workbench.h"

namespace painter {
namespace {
constexpr int kPointsBetweenPauses = 4096;
}  // namespace

int Workbench::runEffect(const Program& effect, const EffectProgress& progress, const EffectPause& pause) {
    imageModified_ = true;
    selectShown_ = false;
    effectRan_ = true;
    blinking_ = false;
    reapplyPenAndBrush();
    const bool duplicate = effect.kind == library::ProgramKind::Duplicate;
    host_.setDrawTarget(im_);
    host_.setReadSource(duplicate ? imR_ : im_);
    program_ = effect;

    int width = im_.width(), height = im_.height();
    if (hasSelection_) {
        frameOff();
        setOrigin(selection_.left, selection_.top);
        width = selection_.width();
        height = selection_.height();
    } else {
        setOrigin(0, 0);
    }
    *a_ = width;
    *b_ = height;
    imR_.setImage(im_.image());
    takeUndoSnapshot();

    effectRunning_ = true;
    const int error = effect.drawMode == zolt::DrawMode::PixelBuffer ? runPixelBuffer(width, height, duplicate, pause)
                                                                     : runOnCanvas(width, height, progress, pause);
    effectRunning_ = false;
    watch_ = {};  // a point the walk never reached
    if (hasSelection_) {
        frameOn();
        captureSelection();
        blinking_ = true;
    }
    return error;
}

// x and y are the program's cells: a program that changes them changes the walk.
int Workbench::runPixelBuffer(int width, int height, bool duplicate, const EffectPause& pause) {
    writeBuffer_.load(im_.image());
    if (duplicate) readBuffer_ = writeBuffer_;
    engine_.writeBuffer = writeBuffer_.view();
    engine_.readBuffer = duplicate ? readBuffer_.view() : writeBuffer_.view();
    runBuffer_ = &writeBuffer_;
    runBufferTarget_ = &im_;

    zolt::AreaWalk walk = areaWalk(width, height, zolt::WalkShape::Inside);
    const double points = double(width) * height;
    if (pause) walk.pause = [&] { pause((*y_ * width + *x_ + 1) / points); };
    const int error = engine_.RunOverArea(program_.code, walk);
    engine_.writeBuffer = engine_.readBuffer = {};
    runBuffer_ = nullptr;
    // What was changed before an error stays.
    writeBuffer_.copyInto(im_.overwriteImage());
    return error;
}

// One row and one column more than the pixel-buffer run; progress steps about every 1/300 of it.
int Workbench::runOnCanvas(int width, int height, const EffectProgress& progress, const EffectPause& pause) {
    zolt::AreaWalk walk = areaWalk(width, height, zolt::WalkShape::WithFarEdges);
    const double points = (width + 1.0) * (height + 1.0);
    if (pause) walk.pause = [&] { pause((*y_ * (width + 1.0) + *x_ + 1) / points); };
    // A counter that starts at height / 21 + 1 and steps before every point; reaching `every` it
    // shows the next step and starts again from -1.
    const int64_t every = int64_t(height) * width / 300;
    const int64_t counterStart = height / 21 + 1;
    int step = 0;
    if (progress && every > counterStart) {
        walk.firstProgress = every - counterStart;
        walk.progressEvery = every + 1;
        walk.progress = [&] { progress(++step); };
    }
    return engine_.RunOverArea(program_.code, walk);
}

zolt::AreaWalk Workbench::areaWalk(int width, int height, zolt::WalkShape shape) {
    zolt::AreaWalk walk;
    if (watch_.effectPoint) {  // the run at that point is watched
        walk.beforePoint = [this] { beginRun(); };
        walk.afterPoint = [this] { endRun(); };
    }
    walk.x = x_;
    walk.y = y_;
    walk.width = width;
    walk.height = height;
    walk.shape = shape;
    walk.stepLimit = stepLimit_;
    walk.pauseEvery = kPointsBetweenPauses;
    return walk;
}

}  // namespace painter
