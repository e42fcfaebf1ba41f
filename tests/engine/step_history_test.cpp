// The recorded history of a watched run: walking back and forth through it gives exactly the
// states the run went through, the bound drops only the oldest steps, and the marks and the order
// of the variables are those a learner reads.
#include "engine/step_history.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace zolt {
namespace {

using Values = std::vector<double>;

Values valuesOf(const StepHistory& history) {
    Values values;
    for (const auto& variable : history.variables()) values.push_back(variable.value);
    return values;
}

// Feeds a real run into a history and copies the state at every step, as a reference the
// recorded changes must reproduce.
class Recorder : public StepObserver {
public:
    explicit Recorder(StepHistory& history) : history_(history) {}
    std::vector<Values> states;
    std::vector<StatementSpan> statements;

    StepAction enter(StatementSpan statement, std::span<const CellWrite> writes) override {
        history_.enter(statement, writes);
        states.push_back(valuesOf(history_));
        statements.push_back(statement);
        return StepAction::Continue;
    }
    void ended(std::span<const CellWrite> writes) override {
        history_.end(writes);
        states.push_back(valuesOf(history_));
        statements.push_back(history_.statement());
    }

private:
    StepHistory& history_;
};

struct RecordedRun {
    Engine engine{VocabularyKind::Painter};
    StepHistory history;
    Recorder recorder{history};

    RecordedRun(const std::string& program, std::size_t bound, std::vector<std::string> hostNames = {"a", "b"})
        : history(bound) {
        EXPECT_EQ(engine.CompileProgram(program), 0) << program;
        engine.cell("a") = 3;
        engine.cell("b") = -1;
        std::vector<StepHistory::Variable> variables;
        for (auto& name : hostNames) variables.push_back({name, engine.cell(name), false});
        for (auto& name : programVariableNames(engine, engine.entryInstruction()))
            if (std::find(hostNames.begin(), hostNames.end(), name) == hostNames.end())
                variables.push_back({name, engine.cell(name), false});
        history.start(std::move(variables));
        recorder.states.push_back(valuesOf(history));  // before the run: no step yet
        recorder.statements.push_back({});
        engine.setStepObserver(&recorder);
        engine.RunProgram(engine.entryInstruction());
    }
};

const std::string kLoop = "s=0;k=0;begin:k=k+1;s=s+k*a;ifdo(k<5)gotodopol(begin);d_a_l:pusto();b=s;";

TEST(StepHistory, WalkingBackAndForthGivesEveryRecordedState) {
    RecordedRun run(kLoop, StepHistory::kDefaultBound);
    StepHistory& history = run.history;
    const auto& states = run.recorder.states;  // states[n] is the state at step n; states[0] before the run
    ASSERT_TRUE(history.ended());
    ASSERT_EQ(history.newestStepNumber(), static_cast<long long>(states.size()) - 1);
    EXPECT_EQ(valuesOf(history), (Values{3, 45, 45, 5}));  // a, b, then s and k in order of first use

    while (history.back()) {
        const auto n = static_cast<std::size_t>(history.stepNumber());
        EXPECT_EQ(valuesOf(history), states[n]) << "step " << n;
        EXPECT_EQ(history.statement(), run.recorder.statements[n]) << "step " << n;
    }
    EXPECT_EQ(history.stepNumber(), 1);
    EXPECT_FALSE(history.oldestGone());
    EXPECT_EQ(valuesOf(history), (Values{3, -1, 0, 0}));

    while (history.forward()) EXPECT_EQ(valuesOf(history), states[static_cast<std::size_t>(history.stepNumber())]);
    EXPECT_TRUE(history.atNewest());
    EXPECT_EQ(valuesOf(history), (Values{3, 45, 45, 5}));
    EXPECT_EQ(run.engine.cell("b"), 45);
}

TEST(StepHistory, PastTheBoundTheOldestStepsAreGoneAndTheRestStaysExact) {
    RecordedRun run(kLoop, 20);
    StepHistory& history = run.history;
    const long long newest = history.newestStepNumber();
    EXPECT_TRUE(history.oldestGone());
    int backs = 0;
    while (history.back()) {
        ++backs;
        EXPECT_EQ(valuesOf(history), run.recorder.states[static_cast<std::size_t>(history.stepNumber())]);
    }
    EXPECT_GT(backs, 3);
    EXPECT_GT(history.stepNumber(), 1);
    // Steps and writes kept stay within the bound: each kept step here writes at least nothing.
    EXPECT_LE(newest - history.stepNumber() + 1, 20);
    EXPECT_FALSE(history.back());
    // Going forward again reaches the run's end unchanged.
    history.toNewest();
    EXPECT_EQ(valuesOf(history), (Values{3, 45, 45, 5}));
}

TEST(StepHistory, TheStepShownIsNeverDroppedWhileRecordingGoesOn) {
    StepHistory history(4);
    history.start({{"k", 0, false}});
    const CellWrite write{"k", 0, 1};
    for (std::uint32_t n = 0; n < 50; ++n) history.enter({n, n + 1}, std::span(&write, 1));
    EXPECT_TRUE(history.oldestGone());
    EXPECT_EQ(history.newestStepNumber(), 50);
    EXPECT_EQ(history.statement(), (StatementSpan{49, 50}));
    ASSERT_TRUE(history.back());
    EXPECT_EQ(history.statement(), (StatementSpan{48, 49}));
}

TEST(StepHistory, MarksTheValuesTheStatementBeforeChanged) {
    struct Case {
        const char* program;
        std::vector<std::string> changedAtEnd;
    };
    const Case cases[] = {
        {"k=3;k=k;", {}},                 // written with the value it had
        {"k=3;k=k+1;", {"k"}},
        {"k=3;m=k*2;", {"m"}},
        {"k=1;m=2;", {"m"}},              // only the last statement's writes
    };
    for (const Case& c : cases) {
        RecordedRun run(c.program, StepHistory::kDefaultBound, {});
        std::vector<std::string> changed;
        for (const auto& variable : run.history.variables())
            if (variable.changed) changed.push_back(variable.name);
        EXPECT_EQ(changed, c.changedAtEnd) << c.program;
    }
}

TEST(StepHistory, TheEndKeepsTheStatementThatEndedTheRun) {
    // A division by zero ends the run in its second statement.
    const std::string program = "k=1;m=k/0;n=2;";
    RecordedRun run(program, StepHistory::kDefaultBound, {});
    ASSERT_TRUE(run.history.ended());
    const StatementSpan last = run.history.statement();
    EXPECT_EQ(program.substr(last.begin, last.end - last.begin), "m=k/0;");
}

TEST(StepHistory, ProgramNamesComeInTheOrderOfFirstUseWithoutConstantsOrTemporaries) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("zz=q+1;b=zz*zz+red;q=b;"), 0);
    const auto names = programVariableNames(engine, engine.entryInstruction());
    EXPECT_EQ(names, (std::vector<std::string>{"q", "zz", "b"}));
}

}  // namespace
}  // namespace zolt
