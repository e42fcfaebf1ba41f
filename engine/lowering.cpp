// Lowering: after a program compiled, its instruction chain is translated into the fast form that
// RunProgram runs. The chain itself stays as compiled; the fast form only reads it.
#include <algorithm>
#include <functional>

#include "engine.h"
#include "lowered_operations.h"
#include "operations.h"

namespace zolt {
namespace {

using lowered::Shape;

// A loop made of nothing but jumps must still be a loop of the fast form, one that counts its
// steps; so linking over stops after this many.
constexpr int kMostLinkedOver = 16;

bool isLinkedOver(const Instruction* i) { return i->handler == op::nothing || i->handler == op::jump; }

}  // namespace

bool Engine::isConstantCell(const Cell* cell) const {
    // A literal's cell belongs to its one occurrence; no instruction but an assignment to the
    // literal itself ever writes it, and then it is that assignment's target, not an operand.
    return cell == &zero_ || literalValues_.count(cell) != 0;
}

void Engine::lowerProgram(Instruction* entry) {
    if (!entry || vocabulary_->kind == VocabularyKind::Lock) return;  // the lock runs its chain
    std::vector<Instruction*> program;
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
    std::vector<Instruction*> pending;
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
        } else if (LoweredHandler alone = lowered::handlerFor(x->handler, Shape::Alone)) {
            slot->run = alone;
            if (x->arguments) {  // "color" (x, y) and "point" (x, y, colour)
                const int count = x->handler == op::pointInBuffer ? 3 : 2;
                slot->a = &x->argument(count);
                slot->b = &x->argument(count - 1);
                slot->result = count == 3 ? &x->argument(1) : x->result;
            } else {
                slot->a = x->operandA;
                slot->b = x->operandB;
                slot->result = x->result;
            }
            double value = 0;
            const bool folded = !x->arguments && isConstantCell(x->operandA) && isConstantCell(x->operandB) &&
                                lowered::fold(x->handler, *x->operandA, *x->operandB, value);
            if (folded) {
                slot->run = lowered::constant;
                slot->constant = value;
            }
            const LoweredHandler assigned = lowered::handlerFor(x->handler, Shape::IntoAssignment);
            const LoweredHandler tested = lowered::handlerFor(x->handler, Shape::IntoConditional);
            if (feedsAssignment && (assigned || folded)) {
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
