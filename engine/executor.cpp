// The executor: runs a program until it ends or a handler (or the Stop button) clears Running.
// Every budget here counts instructions of the chain, whichever form runs them, so a run lets
// the window process messages after exactly the same chain instructions in both.
#include <cstring>
#include <limits>

#include "engine/engine.h"
#include "engine/operation_table.h"
#include "engine/vector_state.h"

namespace zolt {

Engine::RunPosition Engine::startOf(Instruction* start) const {
    if (fastForm_ && start && start->lowered) return {nullptr, start->lowered};
    return {start, nullptr};
}

// Runs until `budget` chain steps have run (budget 0) or the run ended. While the budget holds
// more than any one fast instruction can take, the fast form runs without looking at steps
// before each instruction; near the end of the budget each is checked, and one that might take
// more steps than are left hands over to the chain, which steps one instruction at a time up to
// the budget and hands back at the next instruction that starts a fast one.
Engine::RunPosition Engine::runSteps(RunPosition at, long long& budget) {
    while (budget > 0 && !at.ended()) {
        const LoweredInstruction* f = at.fast;
        while (f && budget >= kMostStepsOfOne) {
            const Step step = f->run(*this, *f);
            f = step.next;
            budget -= step.steps;
        }
        while (f) {
            if (budget == 0) return {nullptr, f};
            if (f->mostSteps > budget) {
                at = {f->origin, nullptr};
                break;
            }
            const Step step = f->run(*this, *f);
            f = step.next;
            budget -= step.steps;
        }
        if (!f && at.fast) return {};  // the fast form ran to the end
        for (Instruction* c = at.chain; c;) {
            if (fastForm_ && c->lowered && c->lowered->mostSteps <= budget) {
                at = {nullptr, c->lowered};
                break;
            }
            current = c;
            c->handler(*this);
            c = current->next;  // a handler that stops the run leads to an instruction without one
            --budget;
            if (!c || budget == 0) return {c, nullptr};
        }
    }
    return at;
}

// A run with an observer and one without are the same loop; the observer is looked at once per
// run, and the observed form is kept out of line so that runs without one stay as they were.
template <bool Observed>
void Engine::runProgram(Instruction* start) {
    clearUpperVectorState();
    runFrom<Observed>(Observed ? RunPosition{start, nullptr} : startOf(start), kFirstMessages);
}

// A run from a position already found, with `budget` chain steps left before the first message
// processing: the body of RunProgram, which an area walk enters for every point that its own loop
// over the fast form does not finish.
template <bool Observed>
void Engine::runFrom(RunPosition at, long long budget) {
    running_ = true;
    long long interval = kFirstMessages;
    while (!at.ended()) {
        at = Observed ? runObservedSteps(at, budget) : runSteps(at, budget);
        if (budget > 0) break;
        // Only long runs let the window breathe; short ones stay one tight loop.
        if (hooks.processMessages) hooks.processMessages();
        if (!running_) break;
        if (interval == kFirstMessages) {
            interval = kLaterMessages;
            if (hooks.showRunStop) hooks.showRunStop(true);
        }
        budget = interval;
    }
    if constexpr (Observed) endObservedRun();
    if (interval != kFirstMessages && hooks.showRunStop) hooks.showRunStop(false);
    if (!running_ && runError_ != kMoveMade && hooks.showError) hooks.showError(runError_);
}

LockRunEnd Engine::RunLock(Instruction* start) {
    if (observer_) [[unlikely]] return runObservedLock(start);
    long count = 0;
    running_ = true;
    current = start;
    while (current && running_) {
        current->handler(*this);
        current = current->next;
        if (++count == kLockInstructionLimit) {
            running_ = false;
            return LockRunEnd::LimitHit;
        }
    }
    return running_ ? LockRunEnd::Finished : LockRunEnd::Stopped;
}

// The observed attempt counts instructions as RunLock does: the thousandth one ends it.
[[gnu::noinline]] LockRunEnd Engine::runObservedLock(Instruction* start) {
    running_ = true;
    long long budget = kLockInstructionLimit;
    runObservedSteps({start, nullptr}, budget);
    endObservedRun();
    if (budget == 0) {
        running_ = false;
        return LockRunEnd::LimitHit;
    }
    return running_ ? LockRunEnd::Finished : LockRunEnd::Stopped;
}

template <bool Observed>
LockRunEnd Engine::runBounded(Instruction* start, long long limit, long long* stepsRun) {
    clearUpperVectorState();
    running_ = true;
    const long long granted = limit < 0 ? std::numeric_limits<long long>::max() : limit;
    long long budget = granted;
    const RunPosition at =
        Observed ? runObservedSteps({start, nullptr}, budget) : runSteps(startOf(start), budget);
    if constexpr (Observed) endObservedRun();
    if (stepsRun) *stepsRun = granted - budget;
    if (!at.ended()) {
        stopRun(kRunStopped);
        return LockRunEnd::LimitHit;
    }
    return running_ ? LockRunEnd::Finished : LockRunEnd::Stopped;
}

template void Engine::runFrom<false>(RunPosition at, long long budget);  // for the area walk

[[gnu::noinline]] void Engine::runObservedProgram(Instruction* start) { runProgram<true>(start); }

void Engine::RunProgram(Instruction* start) {
    if (observer_) [[unlikely]] return runObservedProgram(start);
    runProgram<false>(start);
}

[[gnu::noinline]] LockRunEnd Engine::runObservedBounded(Instruction* start, long long limit, long long* stepsRun) {
    return runBounded<true>(start, limit, stepsRun);
}

LockRunEnd Engine::RunBounded(Instruction* start, long long limit, long long* stepsRun) {
    if (observer_) [[unlikely]] return runObservedBounded(start, limit, stepsRun);
    return runBounded<false>(start, limit, stepsRun);
}

void Engine::RunWithLimit(Instruction* start, long long limit) {
    if (limit < 0) return RunProgram(start);
    if (RunBounded(start, limit) != LockRunEnd::Finished && hooks.showError) hooks.showError(runError_);
}

// The chain, one instruction at a time, telling the observer each statement entered and noting
// the named cells each instruction writes. Steps count as in runSteps.
Engine::RunPosition Engine::runObservedSteps(RunPosition at, long long& budget) {
    Instruction* c = at.chain;
    if (observedNamesFor_ != variableOrder_.size()) {
        observedNames_.clear();
        for (const auto& [name, cell] : variableOrder_)
            if (!name.empty() && name[0] != '+' && !vocabulary_->isConstant(name)) observedNames_[cell] = name;
        observedNamesFor_ = variableOrder_.size();
    }
    while (c && budget > 0) {
        const StatementOfInstruction* statement = findStatement(c);
        if (statement && (statement->first || !(statement->span == observedStatement_))) {
            observedStatement_ = statement->span;
            if (askObserver(observedStatement_) == StepAction::Stop) {
                if (running_) {
                    running_ = false;
                    runError_ = kRunStopped;
                }
                return {};
            }
        }
        const Operation* operation = operationOf(c->handler);
        const bool assigns = operation && operation->shape == OperandShape::Assignment;
        Cell* const written = assigns ? c->operandA : c->result;
        Cell* const others[] = {assigns ? c->result : c->operandA, c->operandB};
        const double before = written ? *written : 0;
        const double othersBefore[] = {others[0] ? *others[0] : 0, others[1] ? *others[1] : 0};
        current = c;
        c->handler(*this);
        // The cell an operation writes is listed even when its value stays; others (such as the
        // lock's "ask") when they changed.
        if (written && (running_ || *written != before)) noteWrite(written, before);
        for (int k = 0; k < 2; ++k) {
            const Cell* other = others[k];
            if (other && other != written && std::memcmp(other, &othersBefore[k], sizeof(Cell)) != 0)
                noteWrite(other, othersBefore[k]);
        }
        c = current->next;
        --budget;
    }
    return {c, nullptr};
}

void Engine::noteWrite(const Cell* cell, double before) {
    const auto name = observedNames_.find(cell);
    if (name != observedNames_.end()) observedWrites_.push_back({name->second, before, *cell});
}

// Asks the observer about the statement entered; a pause lets the window process its messages
// until the observer (or the Stop button) decides.
// An observer taken off during the run (while it pauses, say) hears no more; the run goes on.
StepAction Engine::askObserver(StatementSpan statement) {
    if (!observer_) return StepAction::Continue;
    StepAction action = observer_->enter(statement, observedWrites_);
    observedWrites_.clear();
    while (action == StepAction::Pause) {
        if (hooks.processMessages) hooks.processMessages();
        if (!running_) return StepAction::Stop;
        if (!observer_) return StepAction::Continue;
        action = observer_->paused();
    }
    return action;
}

void Engine::endObservedRun() {
    if (observer_) observer_->ended(observedWrites_);
    observedWrites_.clear();
    observedStatement_ = {};
}

}  // namespace zolt
