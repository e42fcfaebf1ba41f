// What a watched run did, kept so a learner can step back through it: the statements entered and
// the cells each one wrote, as changes rather than copies, within a bound on what is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/step_observer.h"

namespace zolt {

class Engine;
struct Instruction;

// The variables the program at `entry` uses, in the order its instructions first use them
// (Windows-1251, as the VariableTable holds them); temporaries and constants left out.
std::vector<std::string> programVariableNames(const Engine& engine, const Instruction* entry);

class StepHistory {
public:
    // Steps and writes kept before the oldest steps are dropped: about 2.5 MB at most.
    static constexpr std::size_t kDefaultBound = 100000;

    struct Variable {
        std::string name;   // Windows-1251
        double value = 0;   // at the step shown
        bool changed = false;  // the statement before the step shown changed it
    };

    explicit StepHistory(std::size_t bound = kDefaultBound);

    // Forgets everything and starts the history of a run: the variables shown, in their order,
    // with their values before the run.
    void start(std::vector<Variable> variables);
    // The run entered `statement`; `writes` are those of the statement before it. The newest
    // step is then shown. A name not listed yet is added at the end.
    void enter(StatementSpan statement, std::span<const CellWrite> writes);
    // The run ended after the writes of its last statement: the newest step, which keeps that
    // statement (the one that ended the run) marked.
    void end(std::span<const CellWrite> writes);

    // Move the step shown; false (nothing moved) at the oldest or the newest step kept.
    bool back();
    bool forward();
    void toNewest();

    bool empty() const { return steps_.empty(); }
    bool atNewest() const { return steps_.empty() || shown_ + 1 == steps_.size(); }
    bool atOldest() const { return shown_ == 0; }
    // Steps were dropped to stay within the bound: back() stops short of the run's start.
    bool oldestGone() const { return dropped_ > 0; }
    // The step shown and the newest, counted from 1 at the run's first statement.
    long long stepNumber() const { return dropped_ + static_cast<long long>(shown_) + 1; }
    long long newestStepNumber() const { return dropped_ + static_cast<long long>(steps_.size()); }
    // The statement about to run at the step shown; at the end, the one that ran last.
    StatementSpan statement() const;
    // The run ended and the end is the newest step.
    bool ended() const { return ended_; }
    const std::vector<Variable>& variables() const { return variables_; }

private:
    struct Write {
        std::uint32_t variable;
        double before, after;
    };
    struct Step {
        StatementSpan statement;
        long long firstWrite;  // counted from the run's first write, dropped ones included
        std::uint32_t writeCount;
    };

    void append(StatementSpan statement, std::span<const CellWrite> writes);
    std::size_t variableIndex(std::string_view name);
    void markChanges();
    void keepWithinBound();

    std::size_t bound_;
    std::vector<Variable> variables_;
    std::unordered_map<std::string, std::size_t> index_;
    std::deque<Step> steps_;
    std::deque<Write> writes_;
    std::size_t shown_ = 0;
    long long dropped_ = 0;         // steps dropped
    long long droppedWrites_ = 0;   // their writes
    bool ended_ = false;
};

}  // namespace zolt
