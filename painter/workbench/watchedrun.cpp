// One run watched statement by statement: the observer goes on the engine for the chosen run
// only, so the runs before and after it keep their plain form.
#include <utility>

#include "engine/engine.h"
#include "painter/workbench/workbench.h"

namespace painter {

void Workbench::watchNextRun(RunWatcher watcher, std::optional<QPoint> effectPoint) {
    watch_ = {std::move(watcher), effectPoint};
}

Workbench::RunWatcher Workbench::takeWatchedRun() {
    if (!watch_.watcher) return {};
    if (effectRunning_) {
        // x and y still hold the point the effect's walk gives this run.
        if (!watch_.effectPoint || *x_ != watch_.effectPoint->x() || *y_ != watch_.effectPoint->y()) return {};
    } else if (watch_.effectPoint) {
        return {};  // a tool run while an effect's point is awaited
    }
    return std::exchange(watch_, {}).watcher;
}

void Workbench::showRunSoFar() {
    if (runBuffer_) runBuffer_->copyInto(runBufferTarget_->overwriteImage());
    if (!effectRunning_ && action_ == MouseAction::SpanRubberBand) im_.copyRect(selection_.band(), imR_.image());
}

}  // namespace painter
