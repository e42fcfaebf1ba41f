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
    const bool duplicate = effect.kindChar == '2';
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
    const int error = effect.drawMode == 'b' ? runPixelBuffer(width, height, duplicate, pause)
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

    int error = 0;
    const double points = double(width) * height;
    int untilPause = kPointsBetweenPauses;
    for (*y_ = 0; *y_ < height && !error; *y_ += 1) {
        for (*x_ = 0; *x_ < width; *x_ += 1) {
            runOnce();
            if (!engine_.running()) {
                error = engine_.runError();
                break;
            }
            if (pause && --untilPause == 0) {
                untilPause = kPointsBetweenPauses;
                pause((*y_ * width + *x_ + 1) / points);
                if ((error = stoppedInPause())) break;
            }
        }
    }
    engine_.writeBuffer = engine_.readBuffer = {};
    runBuffer_ = nullptr;
    // What was changed before an error stays.
    writeBuffer_.copyInto(im_.overwriteImage());
    return error;
}

// One row and one column more than the pixel-buffer run; progress steps about every 1/300 of it.
int Workbench::runOnCanvas(int width, int height, const EffectProgress& progress, const EffectPause& pause) {
    const int64_t every = int64_t(height) * width / 300;
    int64_t counter = height / 21 + 1;
    int step = 0;
    const double points = (width + 1.0) * (height + 1.0);
    int untilPause = kPointsBetweenPauses;
    for (*y_ = 0; *y_ <= height; *y_ += 1) {
        for (*x_ = 0; *x_ <= width; *x_ += 1) {
            if (++counter == every) {
                counter = -1;
                ++step;
                if (progress) progress(step);
            }
            runOnce();
            if (!engine_.running()) return engine_.runError();
            if (pause && --untilPause == 0) {
                untilPause = kPointsBetweenPauses;
                pause((*y_ * (width + 1.0) + *x_ + 1) / points);
                if (const int error = stoppedInPause()) return error;
            }
        }
    }
    return 0;
}

int Workbench::stoppedInPause() {
    if (engine_.running()) return 0;
    const int error = engine_.runError();
    if (engine_.hooks.showError) engine_.hooks.showError(error);
    return error;
}

}  // namespace painter
