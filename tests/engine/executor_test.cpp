// Running: run-time errors, the Stop button, message processing, the lock and bounded runs.
#include <cmath>
#include <set>

#include "tests/engine/engine_test_support.h"

namespace zolt {
namespace {

// Runs compiled programs and checks what the engine reports through its hooks. The showError,
// showRunStop, processMessages and print hooks are set to lambdas that record each call. A
// parameterised table wraps each failing statement between "before=1;r=7;" and "after=1;". It then
// checks that the run stops at that statement, shows its code once and writes nothing to r. Other
// tests cover when messages are processed, the Stop request, repeated runs, printing, step-bounded
// runs, the rnddopoln sequence and message processing during compilation.
struct RunErrorCase {
    const char* program;
    int code;
};

class RunErrors : public ::testing::TestWithParam<RunErrorCase> {};

TEST_P(RunErrors, StopAtTheFailingInstructionAndShowOnce) {
    Engine engine(VocabularyKind::Painter);
    std::vector<int> shown;
    engine.hooks.showError = [&](int code) { shown.push_back(code); };
    // Setting r to 7 before the failing "r=..." means a kept 7 proves the failed assignment wrote
    // nothing. An after still at 0 proves the run went no further.
    ASSERT_EQ(engine.CompileProgram(std::string("before=1;r=7;") + GetParam().program + "after=1;"), 0);
    engine.RunProgram(engine.entryInstruction());
    EXPECT_FALSE(engine.running());
    EXPECT_EQ(engine.runError(), GetParam().code);
    EXPECT_EQ(shown, std::vector<int>{GetParam().code});
    EXPECT_EQ(engine.cell("before"), 1);
    EXPECT_EQ(engine.cell("after"), 0);
    EXPECT_EQ(engine.cell("r"), 7) << "the result cell keeps its value";
}

// Division by zero and remainder by zero share code 110. arcsin fails just above 1, and arccos
// fails at -2.
INSTANTIATE_TEST_SUITE_P(Table, RunErrors,
                         ::testing::Values(RunErrorCase{"r=1/0;", 110}, RunErrorCase{"r=sqroot(-1);", 120},
                                           RunErrorCase{"r=ln(-1);", 130},
                                           RunErrorCase{"r=arcsin(1.0000001);", 150},
                                           RunErrorCase{"r=arccos(-2);", 160},
                                           RunErrorCase{"r=remainder(5,0);", 110}));

// Each round costs five instructions: add, assign, compare, branch and jump. 19,000 rounds make
// 95,000 instructions, short of the 100,000 before the first message processing.
TEST(Executor, ShortRunsNeverProcessMessages) {
    Engine engine(VocabularyKind::Painter);
    int processed = 0;
    ASSERT_EQ(engine.CompileProgram("k=0;l:k=k+1;ifdo(k<19000)gotodopol(l);d_a_l:pusto();"), 0);
    engine.hooks.processMessages = [&] { ++processed; };
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(processed, 0);
}

TEST(Executor, StopButtonEndsAnEndlessLoopAndKeepsItsValues) {
    Engine engine(VocabularyKind::Painter);
    int processed = 0;
    std::vector<bool> stopShown;
    std::vector<int> shown;
    engine.hooks.showRunStop = [&](bool visible) { stopShown.push_back(visible); };
    engine.hooks.showError = [&](int code) { shown.push_back(code); };
    ASSERT_EQ(engine.CompileProgram("k=0;l:k=k+1;gotodopol(l);"), 0);
    engine.hooks.processMessages = [&] {
        // RequestStop is called from inside the hook, so the stop takes effect only after control
        // returns to the run.
        if (++processed == 3) engine.RequestStop();
    };
    engine.RunProgram(engine.entryInstruction());
    // Messages after 100,000 instructions, then every 100: stopped at the third call.
    EXPECT_EQ(processed, 3);
    // Three instructions a round; 100,200 instructions ran before the stop took effect.
    EXPECT_EQ(engine.cell("k"), 100200 / 3);
    // The stop takes the same path as a run error: showError is called once, with 200.
    EXPECT_EQ(shown, std::vector<int>{200});
    // The Stop control is shown once when the run starts and hidden once when it ends.
    EXPECT_EQ(stopShown, (std::vector<bool>{true, false}));
}

// Cells keep their values between runs. n is never reset, so it counts the runs: 1, then 2. m is
// reset each run, so it ends at 1.
TEST(Executor, ARunRepeatsOnlyIfTheProgramInitialisesItsVariables) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("n=n+1;m=0;m=m+1;"), 0);
    engine.RunProgram(engine.entryInstruction());
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(engine.cell("n"), 2);
    EXPECT_EQ(engine.cell("m"), 1);
}

TEST(Executor, PrintFormatsWithSixDecimals) {
    Engine engine(VocabularyKind::Painter);
    std::vector<std::string> printed;
    engine.hooks.print = [&](const std::string& text) { printed.push_back(text); };
    testing::compileAndRun(engine, "?1/3;?-2;");
    EXPECT_EQ(printed, (std::vector<std::string>{"0.333333", "-2.000000"}));
}

TEST(Executor, BoundedRunStopsWhenTheBudgetIsSpent) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("l:k=k+1;gotodopol(l);"), 0);
    // Running out of budget sets runError to 200, the same code as a Stop request.
    EXPECT_EQ(engine.RunBounded(engine.entryInstruction(), 31), LockRunEnd::LimitHit);
    EXPECT_EQ(engine.runError(), 200);
    EXPECT_EQ(engine.cell("k"), 10);  // add, assign, jump per round; 31 = 10 rounds and one add
    ASSERT_EQ(engine.CompileProgram("a=1;b=2;"), 0);
    // "a=1;b=2;" is two instructions, so a budget equal to the instruction count is enough to
    // finish.
    EXPECT_EQ(engine.RunBounded(engine.entryInstruction(), 2), LockRunEnd::Finished);
}

TEST(Random, EveryFreshEngineRepeatsTheSequence) {
    Engine first(VocabularyKind::Painter), second(VocabularyKind::Painter);
    ASSERT_EQ(first.CompileProgram("r=rnddopoln();"), 0);
    ASSERT_EQ(second.CompileProgram("r=rnddopoln();"), 0);
    std::set<double> distinct;
    for (int k = 0; k < 100; ++k) {
        first.RunProgram(first.entryInstruction());
        second.RunProgram(second.entryInstruction());
        const double r = first.cell("r");
        EXPECT_EQ(r, second.cell("r"));
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 0.9999);
        // r times 10000 must be whole within 1e-6, so each value has four decimals, from 0 to
        // 0.9999.
        EXPECT_NEAR(r * 10000, std::round(r * 10000), 1e-6);
        distinct.insert(r);
    }
    EXPECT_GT(distinct.size(), 90u);
}

}  // namespace
}  // namespace zolt

namespace zolt {
namespace {

// processMessages is called while compiling too. Setting code 210 from the hook makes
// CompileProgram return 210 at once, so the hook is not called a third time.
TEST(Compiler, ProcessesMessagesWhileReducingAndHonoursTheStopButton) {
    Engine engine(VocabularyKind::Painter);
    int processed = 0;
    engine.hooks.processMessages = [&] {
        if (++processed == 2) engine.setErrorCode(210);
    };
    EXPECT_EQ(engine.CompileProgram("a=1;b=2;c=3;"), 210);
    EXPECT_EQ(processed, 2);
}

}  // namespace
}  // namespace zolt
