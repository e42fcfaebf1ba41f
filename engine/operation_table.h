// The operation table: every operation an instruction can carry, listed once with its handler,
// printed name, operand shape, the function that computes its value and its fast shapes. The
// disassembler, the lowering, constant folding and the fast form's names all read it.
#pragma once

#include <string>

#include "engine/instruction.h"
#include "engine/lowered.h"
#include "engine/values.h"

namespace zolt {

// Which fields of an instruction an operation reads and writes.
enum class OperandShape {
    TwoOperands,  // a and b into the result cell
    OneOperand,   // b into the result cell (a is the ZeroCell); print shows b, "ask" writes it
    Assignment,   // a := b; the result cell is not written
    Condition,    // b chooses between the chain link and the alternative link
    Arguments,    // the argument list, into the result cell for functions that return a value
    Passage,      // nothing but a link to the next instruction ("pusto", jump)
};

// The fast handlers of a chain operation: alone (writing its result cell), joined with the
// assignment of its result to a variable, and joined with the conditional that tests its
// result; null where it has none.
struct FastShapes {
    LoweredHandler alone = nullptr;
    LoweredHandler intoAssignment = nullptr;
    LoweredHandler intoConditional = nullptr;
};

struct Operation {
    Handler handler;
    const char* name;  // as the disassembler prints it
    OperandShape shape;
    // Null for operations with effects: its value from a and b, and the run-time error some
    // operands stop it with (refusal::none for those that compute every value).
    Compute compute;
    Refusal refusal;
    FastShapes fast;
};

// The row of a chain handler; null for a handler that is not in the table.
const Operation* operationOf(Handler handler);
// The printed name of a chain handler; "?" for one that is not in the table.
const char* nameOf(Handler handler);

// The value of a two-operand operator on known operands, computed exactly as at run time; false
// when the operation is not one or would stop the run.
bool fold(Handler handler, double a, double b, double& value);

// Two arithmetic operators in a row, the second reading its operands after the first wrote
// (such as x+a*c); null for other pairs.
LoweredHandler pairOf(Handler first, Handler second);
// An addition or subtraction assigned to a variable, then a comparison tested by a conditional
// (a counting loop's k=k+1; ifdo(k<n)); null for other operators.
LoweredHandler countThenTestOf(Handler count, Handler comparison);

// The printed name of a fast handler, made of the names of the operations it does.
std::string nameOf(LoweredHandler handler);

}  // namespace zolt
