// Lowering: after a program compiled, its instruction chain is translated into the fast form that
// RunProgram runs. The chain itself stays as compiled; the fast form only reads it.
#include <algorithm>
#include <functional>

#include "engine.h"
#include "lowered_operations.h"
#include "operation_table.h"
#include "operations.h"

namespace zolt {
namespace {

bool isLinkedOver(const Instruction* i) { return i->handler == op::nothing || i->handler == op::jump; }

}  // namespace


void Engine::lowerProgram(Instruction* entry) {
    if (!entry || vocabulary_->kind == VocabularyKind::Lock) return;  // the lock runs its chain
    std::vector<Instruction*>& program = lowering_.program;
    program.clear();
    for (Instruction* i = entry; i && i != &terminator_; i = i->chain) program.push_back(i);

    // Every chain instruction may start one fast instruction: its slot waits in a vector that is
    // never resized, so links between slots can be set while the slots are filled.
    std::vector<LoweredInstruction> slots(program.size());
    for (size_t k = 0; k < program.size(); ++k) program[k]->lowered = &slots[k];
    const LoweredInstruction* first = slots.data();
    const LoweredInstruction* last = slots.data() + slots.size();
    auto inProgram = [&](const Instruction* i) {
        return !std::less<>()(i->lowered, first) && std::less<>()(i->lowered, last);
    };

    auto slotOf = [&](const Instruction* i) { return &slots[static_cast<size_t>(i->lowered - first)]; };
    // A literal's cell belongs to its one occurrence, in this program; no instruction but an
    // assignment to the literal itself ever writes it, and then it is that assignment's target.
    std::vector<const Cell*>& literals = lowering_.literals;
    literals.clear();
    for (size_t k = literalsOfProgram_; k < literals_.size(); ++k) literals.push_back(literals_[k].first);
    std::sort(literals.begin(), literals.end(), std::less<>());
    auto isConstant = [&](const Cell* cell) {
        return cell == &zero_ || std::binary_search(literals.begin(), literals.end(), cell, std::less<>());
    };
    std::vector<Instruction*>& pending = lowering_.pending;
    pending.clear();
    auto reach = [&](Instruction* i) {
        LoweredInstruction* slot = slotOf(i);
        if (!slot->origin) {
            slot->origin = i;
            pending.push_back(i);
        }
        return slot;
    };
    reach(entry);
    bool sound = true;

    // Where a link of the chain leads in the fast form, and how many chain steps it takes there.
    auto link = [&](Instruction* target, int ownSteps, const LoweredInstruction*& to, int& steps) {
        int linkedOver = 0;
        while (target && linkedOver < kMostLinkedOver && isLinkedOver(target)) {
            target = target->next;
            ++linkedOver;
        }
        steps = ownSteps + linkedOver;
        to = nullptr;
        if (!target) return;
        if (!inProgram(target)) {
            sound = false;
            return;
        }
        to = reach(target);
    };

    while (!pending.empty() && sound) {
        Instruction* x = pending.back();
        pending.pop_back();
        LoweredInstruction* slot = slotOf(x);
        Instruction* y = x->next;  // the instruction a fused one takes in
        const bool feedsAssignment = y && y->handler == op::assign && x->result && y->operandB == x->result;
        const bool feedsConditional = y && y->handler == op::conditional && x->result && y->operandB == x->result;
        Instruction* onward = x->next;
        Instruction* otherwise = nullptr;
        bool branches = false;

        if (isLinkedOver(x)) {
            slot->run = lowered::nothing;
        } else if (x->handler == op::assign) {
            slot->run = lowered::assign;
            slot->a = x->operandA;
            slot->b = x->operandB;
        } else if (x->handler == op::conditional) {
            slot->run = lowered::conditional;
            slot->b = x->operandB;
            onward = x->chain;
            otherwise = x->alternative;
            branches = true;
        } else if (const Operation* operation = operationOf(x->handler); operation && operation->fast.alone) {
            const FastShapes& shapes = operation->fast;
            slot->run = shapes.alone;
            if (x->arguments) {  // "color" (x, y) and "point" (x, y, colour)
                const int count = x->handler == op::pointInBuffer ? 3 : 2;
                slot->a = &x->argument(count);
                slot->b = &x->argument(count - 1);
                (count == 3 ? slot->c : slot->result) = count == 3 ? &x->argument(1) : x->result;
            } else {
                slot->a = x->operandA;
                slot->b = x->operandB;
                slot->result = x->result;
            }
            double value = 0;
            const bool folded = !x->arguments && isConstant(x->operandA) && isConstant(x->operandB) &&
                                fold(x->handler, *x->operandA, *x->operandB, value);
            if (folded) {
                slot->run = lowered::constant;
                slot->constant = value;
            }
            const LoweredHandler assigned = shapes.intoAssignment;
            const LoweredHandler tested = shapes.intoConditional;
            Instruction* test = feedsAssignment ? y->next : nullptr;  // a counting loop's comparison
            Instruction* tested2 = test ? test->next : nullptr;
            const LoweredHandler countThenTest =
                !folded && tested2 && tested2->handler == op::conditional && test->result &&
                        tested2->operandB == test->result
                    ? countThenTestOf(x->handler, test->handler)
                    : nullptr;
            const LoweredHandler paired =
                !folded && !feedsAssignment && !feedsConditional && y ? pairOf(x->handler, y->handler) : nullptr;
            if (countThenTest) {
                slot->run = countThenTest;
                slot->target = y->operandA;
                slot->c = test->operandA;
                slot->d = test->operandB;
                slot->result2 = test->result;
                slot->covers = 4;
                onward = tested2->chain;
                otherwise = tested2->alternative;
                branches = true;
            } else if (paired) {
                slot->run = paired;
                slot->c = y->operandA;
                slot->d = y->operandB;
                slot->result2 = y->result;
                slot->covers = 2;
                onward = y->next;
            } else if (feedsAssignment && (assigned || folded)) {
                slot->run = folded ? lowered::constantIntoAssignment : assigned;
                slot->target = y->operandA;
                slot->covers = 2;
                onward = y->next;
            } else if (feedsConditional && folded) {
                slot->covers = 2;  // the condition is known: only one path is ever taken
                onward = value != 0 ? y->chain : y->alternative;
            } else if (feedsConditional && tested) {
                slot->run = tested;
                slot->covers = 2;
                onward = y->chain;
                otherwise = y->alternative;
                branches = true;
            }
        } else {
            slot->run = lowered::onChain;
        }

        link(onward, slot->covers, slot->next, slot->nextSteps);
        if (branches) link(otherwise, slot->covers, slot->alternative, slot->alternativeSteps);
        slot->mostSteps = branches ? std::max(slot->nextSteps, slot->alternativeSteps) : slot->nextSteps;
    }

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
