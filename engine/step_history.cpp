// The recorded steps of a watched run, walked back and forth by undoing and redoing their writes.
#include "engine/step_history.h"

#include <algorithm>
#include <unordered_set>

#include "engine/engine.h"

namespace zolt {

// Cells are mapped to names first, and the chain is walked after that. If two names share a cell,
// the name emplace met first is kept. The `seen` set puts each cell in once, at its first use, in
// the order operandA, operandB, result, then the arguments.
std::vector<std::string> programVariableNames(const Engine& engine, const Instruction* entry) {
    std::unordered_map<const Cell*, const std::string*> variableOf;
    const auto table = engine.variables();
    for (const auto& [name, cell] : table)
        if (!name.empty() && name[0] != '+' && !engine.vocabulary().isConstant(name)) variableOf.emplace(cell, &name);

    std::vector<std::string> names;
    std::unordered_set<const Cell*> seen;
    const auto use = [&](const Cell* cell) {
        const auto found = variableOf.find(cell);
        if (found != variableOf.end() && seen.insert(cell).second) names.push_back(*found->second);
    };
    for (const Instruction* instruction : engine.chainFrom(entry)) {
        use(instruction->operandA);
        use(instruction->operandB);
        use(instruction->result);
        if (instruction->arguments)
            for (const Cell* argument : *instruction->arguments) use(argument);
    }
    return names;
}

// A bound below 2 is raised to 2, which leaves room for at least two steps without writes.
StepHistory::StepHistory(std::size_t bound) : bound_(std::max<std::size_t>(bound, 2)) {}

// If a name is listed twice, index_ keeps its first position, so writes to that name update only
// the first entry.
void StepHistory::start(std::vector<Variable> variables) {
    variables_ = std::move(variables);
    index_.clear();
    for (std::size_t k = 0; k < variables_.size(); ++k) {
        variables_[k].changed = false;
        index_.emplace(variables_[k].name, k);
    }
    steps_.clear();
    writes_.clear();
    shown_ = 0;
    dropped_ = droppedWrites_ = 0;
    ended_ = false;
}

void StepHistory::enter(StatementSpan statement, std::span<const CellWrite> writes) {
    if (ended_) return;
    append(statement, writes);
}

void StepHistory::end(std::span<const CellWrite> writes) {
    if (ended_) return;
    // With no step yet, the end step gets an empty span; otherwise it repeats the newest
    // statement, so that statement stays marked.
    append(steps_.empty() ? StatementSpan{} : steps_.back().statement, writes);
    ended_ = true;
}

void StepHistory::append(StatementSpan statement, std::span<const CellWrite> writes) {
    // The view is moved to the newest step first, so the new writes go on top of the newest values
    // and not onto those of an earlier step being shown.
    toNewest();
    // firstWrite counts dropped writes too, so it stays valid after keepWithinBound trims the
    // front. With 3 writes dropped and 5 kept, first is 8, and back() subtracts the 3 to reach
    // deque index 5.
    const long long first = droppedWrites_ + static_cast<long long>(writes_.size());
    for (const CellWrite& write : writes) {
        const std::size_t variable = variableIndex(write.name);
        writes_.push_back({static_cast<std::uint32_t>(variable), write.before, write.after});
        variables_[variable].value = write.after;
    }
    steps_.push_back({statement, first, static_cast<std::uint32_t>(writes.size())});
    shown_ = steps_.size() - 1;
    keepWithinBound();
    markChanges();
}

std::size_t StepHistory::variableIndex(std::string_view name) {
    const auto [at, added] = index_.emplace(std::string(name), variables_.size());
    // A name not seen before starts at 0 and unmarked. Its first write then sets the value.
    if (added) variables_.push_back({std::string(name), 0, false});
    return at->second;
}

bool StepHistory::back() {
    // The step at index 0 is never undone, because its writes come from before the oldest step
    // kept.
    if (steps_.empty() || shown_ == 0) return false;
    const Step& step = steps_[shown_];
    const std::size_t first = static_cast<std::size_t>(step.firstWrite - droppedWrites_);
    // The writes are undone newest first, so a cell written twice ends at its earliest value. For
    // x 1→2 then 2→5, x goes back to 2 and then to 1.
    for (std::size_t k = first + step.writeCount; k-- > first;) variables_[writes_[k].variable].value = writes_[k].before;
    --shown_;
    markChanges();
    return true;
}

bool StepHistory::forward() {
    if (atNewest()) return false;
    ++shown_;
    const Step& step = steps_[shown_];
    const std::size_t first = static_cast<std::size_t>(step.firstWrite - droppedWrites_);
    for (std::size_t k = first; k < first + step.writeCount; ++k) variables_[writes_[k].variable].value = writes_[k].after;
    markChanges();
    return true;
}

void StepHistory::toNewest() {
    while (forward()) {
    }
}

StatementSpan StepHistory::statement() const { return steps_.empty() ? StatementSpan{} : steps_[shown_].statement; }

void StepHistory::markChanges() {
    for (Variable& variable : variables_) variable.changed = false;
    if (steps_.empty()) return;
    const Step& step = steps_[shown_];
    const std::size_t first = static_cast<std::size_t>(step.firstWrite - droppedWrites_);
    // A value changed when the statement left it other than it found it.
    for (std::size_t k = first; k < first + step.writeCount; ++k) {
        Variable& variable = variables_[writes_[k].variable];
        // The `||` keeps a variable marked once any of its writes differed, so x 1→2 then 2→1
        // stays marked.
        variable.changed = variable.changed || writes_[k].after != writes_[k].before;
    }
}

// Drops the oldest steps (never the one shown) until steps and writes fit the bound. A step's
// writes lead into it from the step before, so the dropped step's writes go with it.
void StepHistory::keepWithinBound() {
    // `shown_ > 0` keeps the shown step. For example, with a bound of 10 and four steps of 2
    // writes each (12 kept), one step is dropped, leaving 3 + 6 = 9.
    while (steps_.size() + writes_.size() > bound_ && shown_ > 0) {
        const std::uint32_t count = steps_.front().writeCount;
        writes_.erase(writes_.begin(), writes_.begin() + count);
        droppedWrites_ += count;
        steps_.pop_front();
        --shown_;
        ++dropped_;
    }
}

}  // namespace zolt
