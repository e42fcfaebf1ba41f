// How an effect walks the points of its area: the program runs once for every point, with x and
// y as the loop counters. They are the program's own cells, so a program that changes them
// changes the walk: each bound is tested on the values the run left.
#pragma once

#include <functional>
#include <limits>

#include "engine/instruction.h"

namespace zolt {

enum class WalkShape {
    // x from 0 while x < width, y from 0 while y < height. An error ends the row, and y still
    // steps past it.
    Inside,
    // x from 0 while x <= width, y from 0 while y <= height. An error ends the walk where it is.
    WithFarEdges,
};

struct AreaWalk {
    static constexpr long long kNever = std::numeric_limits<long long>::max();

    Cell* x = nullptr;
    Cell* y = nullptr;
    int width = 0;
    int height = 0;
    WalkShape shape = WalkShape::Inside;
    // Chain steps one point's run may take before it stops with error 200; -1 counts none.
    long long stepLimit = -1;
    // After every `pauseEvery` points whose runs ended well: the host may process messages there,
    // and a stop asked for meanwhile (Engine::RequestStop) ends the walk with its error, shown.
    long long pauseEvery = kNever;
    std::function<void()> pause;
    // Before a point's run: the first time before point `firstProgress` (counted from 1), then
    // every `progressEvery` points.
    long long firstProgress = kNever;
    long long progressEvery = kNever;
    std::function<void()> progress;
    // Around every point's run, when set: the host may install a step observer for one run
    // there and take it off after it. The walk then goes point by point through the one-run
    // calls, as it does while an observer is installed.
    std::function<void()> beforePoint;
    std::function<void()> afterPoint;
};

}  // namespace zolt
