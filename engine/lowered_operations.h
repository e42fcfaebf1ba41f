// The handlers of the fast form and the table that tells which chain operations have one.
#pragma once

#include "lowered.h"

namespace zolt::lowered {

// How an operation is joined to the chain instruction after it.
enum class Shape {
    Alone,            // writes its result cell
    IntoAssignment,   // and the assignment of that result to a variable
    IntoConditional,  // and the conditional that tests that result
};

// The fast handler of a chain operation in a shape, or null when it has none in that shape.
LoweredHandler handlerFor(Handler chainHandler, Shape shape);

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
