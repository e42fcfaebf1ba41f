// The area walk: an effect's program run once for every point of its area, as its host's loop
// over the points ran it, without the set-up RunProgram does for every run.
#include "engine/area_walk.h"

#include "engine/engine.h"
#include "engine/lowered.h"
#include "engine/vector_state.h"

namespace zolt {

template <class RunPoint>
int Engine::walkArea(const AreaWalk& walk, RunPoint runPoint) {
    Cell& x = *walk.x;
    Cell& y = *walk.y;
    const bool farEdges = walk.shape == WalkShape::WithFarEdges;
    const double width = walk.width, height = walk.height;
    const auto within = [farEdges](double value, double bound) { return farEdges ? value <= bound : value < bound; };
    long long untilPause = walk.pause ? walk.pauseEvery : AreaWalk::kNever;
    long long untilProgress = walk.progress ? walk.firstProgress : AreaWalk::kNever;
    int error = 0;
    for (y = 0; within(y, height) && !error; y += 1) {
        for (x = 0; within(x, width); x += 1) {
            if (--untilProgress == 0) {
                untilProgress = walk.progressEvery;
                walk.progress();
                clearUpperVectorState();
            }
            runPoint();
            if (!running_) {
                error = runError_;
                break;
            }
            if (--untilPause == 0) {
                untilPause = walk.pauseEvery;
                walk.pause();
                clearUpperVectorState();
                if (!running_) {
                    error = runError_;
                    if (hooks.showError) hooks.showError(error);
                    break;
                }
            }
        }
        if (error && farEdges) return error;
    }
    return error;
}

int Engine::RunOverArea(Instruction* start, const AreaWalk& walk) {
    clearUpperVectorState();
    // Observed runs, bounded runs and the chain itself go point by point through the one-run calls.
    if (walk.beforePoint || walk.afterPoint)
        return walkArea(walk, [&] {
            if (walk.beforePoint) walk.beforePoint();
            RunWithLimit(start, walk.stepLimit);
            if (walk.afterPoint) walk.afterPoint();
        });
    if (observer_ || walk.stepLimit >= 0 || !fastForm_)
        return walkArea(walk, [&] { RunWithLimit(start, walk.stepLimit); });
    const RunPosition entry = startOf(start);
    if (!entry.fast) return walkArea(walk, [&] { runFrom<false>(entry, kFirstMessages); });
    // The fast form runs here as runSteps runs it while far from a message point; a point that
    // comes near one goes on in runFrom, with the steps it has left.
    return walkArea(walk, [this, first = entry.fast] {
        running_ = true;
        long long budget = kFirstMessages;
        for (const LoweredInstruction* f = first; f;) {
            const Step step = f->run(*this, *f);
            f = step.next;
            budget -= step.steps;
            if (budget < kMostStepsOfOne && f) [[unlikely]] return runFrom<false>({nullptr, f}, budget);
        }
        if (!running_ && runError_ != kMoveMade && hooks.showError) hooks.showError(runError_);
    });
}

}  // namespace zolt
