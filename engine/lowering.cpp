// Lowering: after a program compiled, its instruction chain is translated into the fast form that
// RunProgram runs. The chain itself stays as compiled; the fast form only reads it.
#include <algorithm>
#include <functional>
#include <span>

#include "engine/engine.h"
#include "engine/lowered_operations.h"
#include "engine/operation_table.h"
#include "engine/operations.h"

namespace zolt {
namespace {

bool isLinkedOver(const Instruction* i) {
    const Operation* operation = operationOf(i->handler);
    return operation && operation->shape == OperandShape::Passage;
}

// The instruction after x takes x's value: it assigns it to a variable, or it tests it.
bool valueIsAssigned(const Instruction* x) {
    const Instruction* y = x->next;
    return y && y->handler == op::assign && x->result && y->operandB == x->result;
}
bool valueIsTested(const Instruction* x) {
    const Instruction* y = x->next;
    return y && y->handler == op::conditional && x->result && y->operandB == x->result;
}

// Where a fast instruction leads: the chain instruction of its one path, or those of both paths.
struct Exits {
    Instruction* onward = nullptr;
    Instruction* otherwise = nullptr;
    bool branches = false;
};
Exits oneWay(Instruction* onward) { return {onward, nullptr, false}; }
Exits twoWays(const Instruction* conditional) { return {conditional->chain, conditional->alternative, true}; }

// Lowers one program. Every chain instruction may start one fast instruction: its slot waits in a
// vector that is never resized, so links between slots can be set while the slots are filled.
class Lowering {
public:
    // `literals`: the literal cells of this program, sorted.
    Lowering(std::vector<LoweredInstruction>& slots, std::span<const Cell* const> literals, const Cell* zero,
             std::vector<Instruction*>& pending)
        : slots_(slots), literals_(literals), zero_(zero), pending_(pending) {}

    // False when a link leads out of the program: then it has no fast form.
    bool lower(Instruction* entry) {
        pending_.clear();
        reach(entry);
        while (!pending_.empty() && sound_) {
            Instruction* x = pending_.back();
            pending_.pop_back();
            LoweredInstruction& slot = slotOf(x);
            const Exits exits = lowerOne(x, slot);
            link(exits.onward, slot.covers, slot.next, slot.nextSteps);
            if (exits.branches) link(exits.otherwise, slot.covers, slot.alternative, slot.alternativeSteps);
            slot.mostSteps = exits.branches ? std::max(slot.nextSteps, slot.alternativeSteps) : slot.nextSteps;
        }
        return sound_;
    }

private:
    Exits lowerOne(Instruction* x, LoweredInstruction& slot) {
        const Operation* operation = operationOf(x->handler);
        if (!operation || !operation->fast.alone) {
            slot.run = lowered::onChain;
            return oneWay(x->next);
        }
        slot.run = operation->fast.alone;
        switch (operation->shape) {
            case OperandShape::Passage: return oneWay(x->next);
            case OperandShape::Condition:
                slot.b = x->operandB;
                return twoWays(x);
            case OperandShape::Assignment:
                slot.a = x->operandA;
                slot.b = x->operandB;
                return oneWay(x->next);
            case OperandShape::Arguments: return lowerBufferAccess(x, slot, operation->fast);
            case OperandShape::TwoOperands:
            case OperandShape::OneOperand: break;
        }
        slot.a = x->operandA;
        slot.b = x->operandB;
        slot.result = x->result;
        if (operation->shape == OperandShape::OneOperand) {
            // A function that remembers its last argument starts remembering 0, so 0 must be one
            // it accepts.
            if (operation->refusal(0, 0) != 0) {
                slot.run = lowered::onChain;
                return oneWay(x->next);
            }
            slot.lastValue = operation->compute(0, 0);
        }
        double value = 0;
        if (isConstant(x->operandA) && isConstant(x->operandB) && fold(x->handler, *x->operandA, *x->operandB, value))
            return lowerFolded(x, slot, value);
        if (const LoweredHandler run = countingStepOf(x)) return joinCountingStep(x, slot, run);
        if (const LoweredHandler run = x->next ? pairOf(x->handler, x->next->handler) : nullptr)
            return joinPair(x, slot, run);
        if (valueIsAssigned(x) && operation->fast.intoAssignment)
            return joinAssignment(x, slot, operation->fast.intoAssignment);
        if (valueIsTested(x) && operation->fast.intoConditional)
            return joinConditional(x, slot, operation->fast.intoConditional);
        return oneWay(x->next);
    }

    // "color" (x, y), alone or assigned, and "point" (x, y, colour) on the pixel buffer.
    Exits lowerBufferAccess(Instruction* x, LoweredInstruction& slot, const FastShapes& shapes) {
        const bool point = x->handler == op::pointInBuffer;
        const int count = point ? 3 : 2;
        slot.a = &x->argument(count);
        slot.b = &x->argument(count - 1);
        if (point) {
            slot.c = &x->argument(1);
            return oneWay(x->next);
        }
        slot.result = x->result;
        if (valueIsAssigned(x) && shapes.intoAssignment) return joinAssignment(x, slot, shapes.intoAssignment);
        return oneWay(x->next);
    }

    // An operator on literals: its value is written as a constant, into the assignment that takes
    // it; a conditional that tests it takes only the path the value chooses.
    Exits lowerFolded(Instruction* x, LoweredInstruction& slot, double value) {
        slot.run = lowered::constant;
        slot.constant = value;
        if (valueIsAssigned(x)) return joinAssignment(x, slot, lowered::constantIntoAssignment);
        if (valueIsTested(x)) {
            slot.covers = 2;
            return oneWay(value != 0 ? x->next->chain : x->next->alternative);
        }
        return oneWay(x->next);
    }

    // A counting loop's step: x's value is assigned, then a comparison right after is tested
    // (k=k+1; ifdo(k<n)). Null when x does not start one.
    static LoweredHandler countingStepOf(const Instruction* x) {
        if (!valueIsAssigned(x)) return nullptr;
        const Instruction* comparison = x->next->next;
        if (!comparison || !valueIsTested(comparison)) return nullptr;
        return countThenTestOf(x->handler, comparison->handler);
    }
    Exits joinCountingStep(Instruction* x, LoweredInstruction& slot, LoweredHandler run) {
        const Instruction* assignment = x->next;
        const Instruction* comparison = assignment->next;
        slot.run = run;
        slot.target = assignment->operandA;
        slot.c = comparison->operandA;
        slot.d = comparison->operandB;
        slot.result2 = comparison->result;
        slot.covers = 4;
        return twoWays(comparison->next);
    }

    // Two operators in a row, the second reading its operands after the first wrote.
    Exits joinPair(Instruction* x, LoweredInstruction& slot, LoweredHandler run) {
        const Instruction* second = x->next;
        slot.run = run;
        slot.c = second->operandA;
        slot.d = second->operandB;
        slot.result2 = second->result;
        slot.covers = 2;
        return oneWay(second->next);
    }

    Exits joinAssignment(Instruction* x, LoweredInstruction& slot, LoweredHandler run) {
        slot.run = run;
        slot.target = x->next->operandA;
        slot.covers = 2;
        return oneWay(x->next->next);
    }

    Exits joinConditional(Instruction* x, LoweredInstruction& slot, LoweredHandler run) {
        slot.run = run;
        slot.covers = 2;
        return twoWays(x->next);
    }

    // Where a link of the chain leads in the fast form, and how many chain steps it takes there:
    // "pusto" and jumps are linked over.
    void link(Instruction* target, int ownSteps, const LoweredInstruction*& to, int& steps) {
        int linkedOver = 0;
        while (target && linkedOver < kMostLinkedOver && isLinkedOver(target)) {
            target = target->next;
            ++linkedOver;
        }
        steps = ownSteps + linkedOver;
        to = nullptr;
        if (!target) return;
        if (!inProgram(target)) {
            sound_ = false;
            return;
        }
        to = &reach(target);
    }

    LoweredInstruction& reach(Instruction* i) {
        LoweredInstruction& slot = slotOf(i);
        if (!slot.origin) {
            slot.origin = i;
            pending_.push_back(i);
        }
        return slot;
    }

    bool inProgram(const Instruction* i) const {
        return !std::less<>()(i->lowered, slots_.data()) && std::less<>()(i->lowered, slots_.data() + slots_.size());
    }
    LoweredInstruction& slotOf(const Instruction* i) { return slots_[static_cast<size_t>(i->lowered - slots_.data())]; }

    // A literal's cell belongs to its one occurrence, in this program; no instruction but an
    // assignment to the literal itself ever writes it, and then it is that assignment's target.
    bool isConstant(const Cell* cell) const {
        return cell == zero_ || std::binary_search(literals_.begin(), literals_.end(), cell, std::less<>());
    }

    std::vector<LoweredInstruction>& slots_;
    std::span<const Cell* const> literals_;
    const Cell* zero_;
    std::vector<Instruction*>& pending_;
    bool sound_ = true;
};

}  // namespace

void Engine::lowerProgram(Instruction* entry) {
    if (!entry || vocabulary_->kind == VocabularyKind::Lock) return;  // the lock runs its chain
    std::vector<Instruction*>& program = lowering_.program;
    program.clear();
    for (Instruction* i = entry; i && i != &terminator_; i = i->chain) program.push_back(i);

    std::vector<LoweredInstruction> slots(program.size());
    for (size_t k = 0; k < program.size(); ++k) program[k]->lowered = &slots[k];
    std::vector<const Cell*>& literals = lowering_.literals;
    literals.clear();
    for (size_t k = literalsOfProgram_; k < literals_.size(); ++k) literals.push_back(literals_[k].first);
    std::sort(literals.begin(), literals.end(), std::less<>());

    const bool sound = Lowering(slots, literals, &zero_, lowering_.pending).lower(entry);
    for (Instruction* i : program)
        if (!sound || !i->lowered->origin) i->lowered = nullptr;
    if (sound) loweredPrograms_.push_back(std::move(slots));  // moving keeps the slots in place
}

std::vector<const LoweredInstruction*> Engine::loweredFrom(const Instruction* entry) const {
    std::vector<const LoweredInstruction*> out;
    if (!entry || !entry->lowered) return out;
    for (const auto& slots : loweredPrograms_) {
        if (slots.empty() || &slots.front() != entry->lowered) continue;
        for (const LoweredInstruction& slot : slots)
            if (slot.origin) out.push_back(&slot);
    }
    return out;
}

}  // namespace zolt
