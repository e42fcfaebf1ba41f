// The engine object: the VariableTable and the arenas every compiled program lives in.
#include "engine/engine.h"
#include "engine/operations.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace zolt {

Engine::Engine(VocabularyKind kind) : vocabulary_(&vocabularyOf(kind)) {
    // Never run in a program that compiled, but a harmless end if a link ever leads there.
    terminator_.handler = op::nothing;
    // The bottom entry: the empty name always finds the ZeroCell.
    variableIndex_.insert({}, &zero_);
    // The predefined names are registered after the empty-name entry, so they are the oldest
    // entries in variableOrder_.
    registerPredefinedNames();
}

// The arenas release every cell, argument list and instruction exactly once.
Engine::~Engine() = default;

void Engine::registerPredefinedNames() {
    for (const char* name : vocabulary_->hostNames) cell(name);
    for (const auto& assigned : vocabulary_->assignedNames) cell(assigned.name);
    // cell() reuses an existing cell, so a name that appears in several lists gets only one cell.
    // A constant receives its value on top of it.
    for (const auto& constant : vocabulary_->constants) cell(constant.name) = constant.value;
}

Cell* Engine::findCell(std::string_view name) {
    return variableIndex_.find(name);
}

Cell& Engine::cell(std::string_view name) {
    if (Cell* found = findCell(name)) return *found;
    // The new cell starts at 0. Adding to the end of a deque leaves the addresses of earlier cells
    // valid.
    Cell* created = &cells_.emplace_back(0.0);
    // The index is given the name as it is stored in variableOrder_, whose elements never move.
    variableIndex_.insert(variableOrder_.emplace_back(std::string(name), created).first, created);
    return *created;
}

// This cell is anonymous: it has no entry in the VariableTable.
Cell* Engine::newCell(double value) { return &cells_.emplace_back(value); }

void Engine::ClearVariables(std::initializer_list<std::string_view> keep) {
    for (auto& [name, cell] : variableOrder_) {
        // Listed names and vocabulary constants keep their values. The zero cell is not in
        // variableOrder_, so it is never touched.
        if (std::find(keep.begin(), keep.end(), name) == keep.end() && !vocabulary_->isConstant(name)) *cell = 0;
    }
}

std::vector<std::pair<std::string, Cell*>> Engine::variables() const {
    return {variableOrder_.begin(), variableOrder_.end()};
}

ErrorDetails Engine::errorDetails() const {
    ErrorDetails details;
    details.name = errorName_;
    details.label = pendingLabel_;
    // tooFew is true only when fewer arguments were counted than were expected.
    details.tooFew = expectedCount_ > argumentCount_;
    return details;
}

// Reached only from message processing, never from a handler, so the current instruction stays.
void Engine::RequestStop() {
    running_ = false;
    runError_ = kRunStopped;
}

std::vector<const Instruction*> Engine::chainFrom(const Instruction* entry) const {
    const Instruction* end = &terminator_;
    if (const StatementOfInstruction* found = findStatement(entry)) {
        const size_t at = static_cast<size_t>(found - statements_.data());
        // The program ends where the next compile began. For example, with programStarts_ {0, 7}
        // and the entry at statement 3, the search yields 7. An entry with no statement walks
        // until the terminator or a null link.
        const auto next = std::upper_bound(programStarts_.begin(), programStarts_.end(), at);
        // A later compile that emitted nothing has a start index at the end of statements_, so it
        // cannot mark an end.
        if (next != programStarts_.end() && *next < statements_.size()) end = statements_[*next].instruction;
    }
    std::vector<const Instruction*> chain;
    for (const Instruction* i = entry; i && i != &terminator_ && i != end; i = i->chain) chain.push_back(i);
    return chain;
}

const Engine::StatementOfInstruction* Engine::findStatement(const Instruction* instruction) const {
    // The index is built lazily: only statements appended since the last call are added, so each
    // one is indexed exactly once.
    for (; statementsIndexed_ < statements_.size(); ++statementsIndexed_)
        statementIndex_[statements_[statementsIndexed_].instruction] = statementsIndexed_;
    const auto found = statementIndex_.find(instruction);
    return found == statementIndex_.end() ? nullptr : &statements_[found->second];
}

StatementSpan Engine::statementOf(const Instruction* instruction) const {
    const StatementOfInstruction* found = findStatement(instruction);
    return found ? found->span : StatementSpan{};
}

std::vector<StatementSpan> Engine::statementsFrom(const Instruction* entry) const {
    std::vector<StatementSpan> spans;
    for (const Instruction* i : chainFrom(entry)) {
        const StatementOfInstruction* found = findStatement(i);
        // Only a statement's first instruction contributes, so a statement that spans several
        // instructions is listed once.
        if (found && found->first) spans.push_back(found->span);
    }
    return spans;
}

std::vector<Cell> Engine::cellValues() const {
    // The zero cell comes first, followed by every arena cell in creation order.
    std::vector<Cell> values{zero_};
    values.insert(values.end(), cells_.begin(), cells_.end());
    return values;
}

std::string Engine::cellName(const Cell* cell) const {
    if (cell == &zero_) return "zero";
    // Literals are checked before variable names, so a literal cell always prints as its value.
    for (const auto& [literal, value] : literals_) {
        if (literal != cell) continue;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        return buffer;
    }
    for (const auto& [name, c] : variableOrder_) {
        if (c != cell) continue;
        // A name starting with '+' prints as "+", the numeric code of its second character, and
        // "!". For example, "+A" prints as "+65!".
        if (!name.empty() && name[0] == '+') return "+" + std::to_string(static_cast<int>(name[1])) + "!";
        return name;
    }
    // "?" is returned for a cell that is found in neither table.
    return "?";
}

}  // namespace zolt
