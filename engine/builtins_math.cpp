// The operations every program shares that are more than a value of their operands: assignment,
// the random number and control. The computed operators and functions are in operations.h.
#include <cstdio>

#include "engine/operations.h"

namespace zolt::op {

void assign(Engine& e) { *e.current->operandA = *e.current->operandB; }
void random(Engine& e) { *e.current->result = e.random.fraction(); }

void nothing(Engine&) {}
void conditional(Engine& e) {
    Instruction& i = *e.current;
    i.next = *i.operandB != 0 ? i.chain : i.alternative;
}
void jump(Engine&) {}
void print(Engine& e) {
    if (!e.hooks.print) return;
    char text[400];
    std::snprintf(text, sizeof text, "%f", *e.current->operandB);
    e.hooks.print(text);
}

}  // namespace zolt::op
