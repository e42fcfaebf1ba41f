// The handlers of the fast form. Each does the work of the chain instructions it stands for, in
// their order, writing every cell they write (temporaries included), and returns where the run
// goes on. Which chain operations take which of them is told by the operation table.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/engine.h"
#include "engine/lowered.h"
#include "engine/values.h"

namespace zolt::lowered {

using I = const LoweredInstruction&;

inline Step onward(I i) { return {i.next, i.nextSteps}; }
inline Step branch(I i, double condition) {
    return condition != 0 ? Step{i.next, i.nextSteps} : Step{i.alternative, i.alternativeSteps};
}
// A run-time error in the first chain instruction ends the run after it, before anything is
// written.
inline Step stop(Engine& e, int code) {
    e.stopRun(code);
    return {nullptr, 1};
}

// What a computed operation's value goes into besides its result cell: nothing more, the
// variable an assignment joined after it writes (target), or the conditional joined after it.
enum class Into { Result, Assignment, Conditional };

// A computed operation on a and b, with the assignment or conditional that takes its value.
template <Compute compute, Refusal refuses, Into into>
Step computed(Engine& e, I i) {
    if (const int code = refuses(*i.a, *i.b)) return stop(e, code);
    const double value = compute(*i.a, *i.b);
    *i.result = value;
    if constexpr (into == Into::Assignment) *i.target = value;
    if constexpr (into == Into::Conditional)
        return branch(i, value);
    else
        return onward(i);
}

// A costly pure function of b (sin, ln, sqroot, ...) that remembers its last argument and value:
// on the same argument bits it takes the value computed then, which is the value it would compute.
// Only arguments the function accepted are remembered, so a refused one is refused every time.
// The lowering starts the memory at the value of 0.
template <Compute compute, Refusal refuses, Into into>
Step remembered(Engine& e, I i) {
    const double argument = *i.b;
    double value = i.lastValue;
    if (std::bit_cast<std::uint64_t>(argument) != std::bit_cast<std::uint64_t>(i.lastArgument)) [[unlikely]] {
        if (const int code = refuses(*i.a, argument)) return stop(e, code);
        value = compute(*i.a, argument);
        i.lastArgument = argument;
        i.lastValue = value;
    }
    *i.result = value;
    if constexpr (into == Into::Assignment) *i.target = value;
    return onward(i);
}

// Two operators in a row, the second reading its operands (c, d) after the first wrote (such as
// x+a*c). Neither may refuse its operands.
template <Compute first, Compute second>
Step pair(Engine&, I i) {
    *i.result = first(*i.a, *i.b);
    *i.result2 = second(*i.c, *i.d);
    return onward(i);
}

// A counting loop's step: an operator assigned to a variable (target), then a comparison of c and
// d tested by a conditional (k=k+1; ifdo(k<n)).
template <Compute count, Compute comparison>
Step countThenTest(Engine&, I i) {
    const double value = count(*i.a, *i.b);
    *i.result = value;
    *i.target = value;
    const double test = comparison(*i.c, *i.d);
    *i.result2 = test;
    return branch(i, test);
}

// "color" and "point" on the pixel buffer: a = x, b = y; "point" takes its colour from c. A point
// inside the picture is reached through its row directly; any other (outside, NaN, huge) goes
// through the conversion the chain uses.
Step colorInBuffer(Engine&, I);
Step colorInBufferIntoAssignment(Engine&, I);
Step pointInBuffer(Engine&, I);

// Writes a folded value into the result cell (and the assignment's target, if any).
Step constant(Engine&, I);
Step constantIntoAssignment(Engine&, I);
// Plain assignment: a := b.
Step assign(Engine&, I);
// Conditional on b.
Step conditional(Engine&, I);
// A "pusto" or jump that could not be linked over (the entry, or a loop of jumps alone).
Step nothing(Engine&, I);
// Any other operation: its chain handler runs on its own instruction.
Step onChain(Engine&, I);

}  // namespace zolt::lowered
