// The fast form of a compiled program: what RunProgram runs. Each lowered instruction stands for
// one or a few instructions of the chain (an operation and the assignment or conditional it
// feeds), links over "pusto" and jumps, and returns the instruction that runs next, so the
// executor keeps its position in a register instead of reading it back from memory.
#pragma once

#include "engine/instruction.h"

namespace zolt {

struct LoweredInstruction;

// Linking over "pusto" and jumps stops after this many in a row, so that a loop of nothing but
// jumps is still a loop of the fast form, one that counts its steps.
constexpr int kMostLinkedOver = 16;
// The most chain steps one fast instruction stands for: up to four joined instructions and the
// instructions linked over after them.
constexpr int kMostStepsOfOne = 4 + kMostLinkedOver;

// What a lowered handler returns: where the run goes on (empty ends it) and how many chain
// instructions ran on the way, the ones linked over included.
struct Step {
    const LoweredInstruction* next;
    long steps;
};

using LoweredHandler = Step (*)(Engine&, const LoweredInstruction&);

struct LoweredInstruction {
    LoweredHandler run = nullptr;
    // Operands, by the handler's own convention: a and b for operators, then the temporary the
    // chain writes (result) and the cell an assignment fused into it writes (target).
    Cell* a = nullptr;
    Cell* b = nullptr;
    Cell* result = nullptr;
    Cell* target = nullptr;
    // A second operator joined after the first: its operands and its result cell.
    Cell* c = nullptr;
    Cell* d = nullptr;
    Cell* result2 = nullptr;
    double constant = 0;  // a folded value
    const LoweredInstruction* next = nullptr;         // the path when a condition holds, or the only one
    const LoweredInstruction* alternative = nullptr;  // the path when it does not
    int nextSteps = 0;
    int alternativeSteps = 0;
    int mostSteps = 0;  // the longest of the two paths: more than the executor may still run
                        // before messages are due sends it through the chain instead
    Instruction* origin = nullptr;  // the first chain instruction this one stands for
    int covers = 1;                 // how many chain instructions, from origin on, it does the work of
    // A costly pure function's last argument and its value: a call on the same argument bits takes
    // that value instead of computing it again (lowered::remembered).
    mutable double lastArgument = 0;
    mutable double lastValue = 0;
};

}  // namespace zolt
