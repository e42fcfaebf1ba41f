#include "boardgame/core/squarevalues.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace boardgame {

RunWatch SquareValues::recorder() {
    RunWatch watch;
    watch.after = [this](double x, double y) {
        if (!(x >= 1 && x < kBoardSize + 1 && y >= 1 && y < kBoardSize + 1)) return;
        const Square square{static_cast<int>(x) - 1, static_cast<int>(y) - 1};
        if (values_.empty()) values_.assign(cells_.size() * kBoardSize * kBoardSize, 0.0);
        reached_[index(square)] = true;
        double* kept = values_.data() + index(square) * cells_.size();
        for (const zolt::Cell* cell : cells_) *kept++ = *cell;
    };
    return watch;
}

std::optional<double> SquareValues::at(size_t k, const Square& square) const {
    if (k >= cells_.size() || !Board::onBoard(square.column, square.row) || !reached(square)) return std::nullopt;
    return values_[index(square) * cells_.size() + k];
}

std::vector<std::string> programNames(const zolt::Engine& engine, const zolt::Instruction* entry) {
    std::unordered_map<const zolt::Cell*, const std::string*> named;
    const auto variables = engine.variables();
    const zolt::Vocabulary& vocabulary = engine.vocabulary();
    for (const auto& [name, cell] : variables) {
        const bool hostCell = std::find(vocabulary.hostNames.begin(), vocabulary.hostNames.end(), name) !=
                              vocabulary.hostNames.end();
        if (name.empty() || name[0] == '+' || hostCell || vocabulary.isConstant(name)) continue;
        named[cell] = &name;
    }
    std::vector<std::string> names;
    std::unordered_set<const zolt::Cell*> seen;
    const auto note = [&](const zolt::Cell* cell) {
        if (!cell || !seen.insert(cell).second) return;
        if (const auto found = named.find(cell); found != named.end()) names.push_back(*found->second);
    };
    for (const zolt::Instruction* instruction : engine.chainFrom(entry)) {
        // In the order the statement reads them: what is assigned comes after the value given to it.
        note(instruction->operandA);
        note(instruction->operandB);
        if (instruction->arguments)
            for (int k = zolt::kMaxArguments; k >= 1; --k) note((*instruction->arguments)[k]);
        note(instruction->result);
    }
    return names;
}

}  // namespace boardgame
