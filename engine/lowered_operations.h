// The handlers of the fast form and the table that tells which chain operations have one.
#pragma once

#include "lowered.h"

namespace zolt::lowered {

// The fast handlers of a chain operation: alone (writing its result cell), joined with the
// assignment of its result to a variable, and joined with the conditional that tests its
// result; null where it has none.
struct Shapes {
    LoweredHandler alone = nullptr;
    LoweredHandler intoAssignment = nullptr;
    LoweredHandler intoConditional = nullptr;
};
Shapes shapesOf(Handler chainHandler);

// Two arithmetic operators in a row, the second reading its operands after the first wrote
// (such as x+a*c); null for other pairs.
LoweredHandler pairOf(Handler first, Handler second);
// An addition or subtraction assigned to a variable, then a comparison tested by a conditional
// (a counting loop's k=k+1; ifdo(k<n)); null for other operators.
LoweredHandler countThenTestOf(Handler count, Handler comparison);

// The value of a two-operand operator on known operands, computed exactly as at run time;
// false when the operator is not one or would stop the run.
bool fold(Handler chainHandler, double a, double b, double& value);

// Writes a folded value into the result cell (and the assignment's target, if any).
Step constant(Engine&, const LoweredInstruction&);
Step constantIntoAssignment(Engine&, const LoweredInstruction&);
// Plain assignment: a := b.
Step assign(Engine&, const LoweredInstruction&);
// Conditional on b.
Step conditional(Engine&, const LoweredInstruction&);
// A "pusto" or jump that could not be linked over (the entry, or a loop of jumps alone).
Step nothing(Engine&, const LoweredInstruction&);
// Any other operation: its chain handler runs on its own instruction.
Step onChain(Engine&, const LoweredInstruction&);

// The printable name of a fast handler.
const char* nameOf(LoweredHandler handler);

}  // namespace zolt::lowered
