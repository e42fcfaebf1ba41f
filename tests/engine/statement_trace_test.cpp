// The statement table and the step observer: which statement each instruction came from, which
// statements a run enters, the cells each one writes, and pausing and stopping a run.
#include <cstdio>

#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "tests/engine/engine_test_support.h"
#include "tests/syntax/program_corpus.h"

namespace zolt {
namespace {

// Writes every statement a run entered as "TEXT writes..." once it ran, one per line.
class RecordingObserver : public StepObserver {
public:
    explicit RecordingObserver(std::string text) : text_(std::move(text)) {}
    std::string lines;
    std::vector<StepAction> answers;  // given in turn to each statement entered; then Continue
    int pausedAsked = 0;

    StepAction enter(StatementSpan statement, std::span<const CellWrite> writes) override {
        finish(writes);
        entered_ = statement;
        const size_t k = entries_++;
        return k < answers.size() ? answers[k] : StepAction::Continue;
    }
    StepAction paused() override { return ++pausedAsked < 3 ? StepAction::Pause : StepAction::Continue; }
    void ended(std::span<const CellWrite> writes) override {
        finish(writes);
        lines += "end\n";
    }

private:
    void finish(std::span<const CellWrite> writes) {
        if (entered_.empty()) return;
        lines += text_.substr(entered_.begin, entered_.end - entered_.begin);
        for (const CellWrite& w : writes) {
            char value[64];
            std::snprintf(value, sizeof value, " %s:%.17g>%.17g", std::string(w.name).c_str(), w.before, w.after);
            lines += value;
        }
        lines += "\n";
        entered_ = {};
    }
    std::string text_;
    StatementSpan entered_;
    size_t entries_ = 0;
};

std::string traceOf(const std::string& program, std::vector<StepAction> answers = {}) {
    Engine engine(VocabularyKind::Painter);
    EXPECT_EQ(engine.CompileProgram(program), 0) << program;
    RecordingObserver observer(program);
    observer.answers = std::move(answers);
    engine.setStepObserver(&observer);
    engine.RunProgram(engine.entryInstruction());
    return observer.lines;
}

struct TraceCase {
    const char* program;
    const char* expected;
};

class Traces : public ::testing::TestWithParam<TraceCase> {};

TEST_P(Traces, ListEveryStatementEnteredWithItsWrites) {
    EXPECT_EQ(traceOf(GetParam().program), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Traces,
    ::testing::Values(
        // A counting loop: the label belongs to its statement, the "ifdo" head to the jump after it.
        TraceCase{"k=0;begin:k=k+1;ifdo(k<2)gotodopol(begin);d_a_l:pusto();",
                  "k=0; k:0>0\nbegin:k=k+1; k:0>1\nifdo(k<2)gotodopol(begin);\nbegin:k=k+1; k:1>2\n"
                  "ifdo(k<2)gotodopol(begin);\nd_a_l:pusto();\nend\n"},
        // An else-part taken; "elsed:" belongs to the statement it starts.
        TraceCase{"a=5;ifdo(a<3)m=1;elsed:m=2;d_a_l:pusto();",
                  "a=5; a:0>5\nifdo(a<3)m=1;\nelsed:m=2; m:0>2\nd_a_l:pusto();\nend\n"},
        // Blocks: "(" and ")d_a_l:pusto();" are statements; the "(" holds the conditional.
        TraceCase{"a=1;\r\nifdo(a>0)(b=2;\r\nc=3;)elsed:(c=4;)d_a_l:pusto();\r\n",
                  "a=1; a:0>1\nifdo(a>0)(\nb=2; b:0>2\nc=3; c:0>3\n)d_a_l:pusto();\nend\n"},
        // An empty then-part: the instruction that skips the else-part stays in the head's statement.
        TraceCase{"a=1;ifdo(a)elsed:m=2;d_a_l:pusto();", "a=1; a:0>1\nifdo(a)elsed:m=2;\nd_a_l:pusto();\nend\n"},
        // A statement that jumps to itself is entered each time round; a run error ends the trace
        // with the failing statement's writes up to the error.
        TraceCase{"n=0;again:n=n+1;ifdo(n<3)gotodopol(again);d_a_l:pusto();r=1/0;after=1;",
                  "n=0; n:0>0\nagain:n=n+1; n:0>1\nifdo(n<3)gotodopol(again);\nagain:n=n+1; n:1>2\n"
                  "ifdo(n<3)gotodopol(again);\nagain:n=n+1; n:2>3\nifdo(n<3)gotodopol(again);\n"
                  "d_a_l:pusto();\nr=1/0;\nend\n"},
        // Several writes in one statement, in the order written; temporaries never listed (an
        // assignment leaves its value in no cell, so the sum is 0 + 1).
        TraceCase{"x=(y=2)+1;coloroflines=3;", "x=(y=2)+1; y:0>2 x:0>1\ncoloroflines=3; coloroflines:0>3\nend\n"},
        // A loop made of one statement and a print.
        TraceCase{"s:i=i+1;?i;ifdo(i<2)gotodopol(s);d_a_l:pusto();",
                  "s:i=i+1; i:0>1\n?i;\nifdo(i<2)gotodopol(s);\ns:i=i+1; i:1>2\n?i;\nifdo(i<2)gotodopol(s);\n"
                  "d_a_l:pusto();\nend\n"}));

TEST(StepObserver, StopEndsTheRunAsTheStopButtonDoes) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("a=1;b=2;c=3;"), 0);
    RecordingObserver observer("a=1;b=2;c=3;");
    observer.answers = {StepAction::Continue, StepAction::Continue, StepAction::Stop};
    std::vector<int> shown;
    engine.hooks.showError = [&](int code) { shown.push_back(code); };
    engine.setStepObserver(&observer);
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(observer.lines, "a=1; a:0>1\nb=2; b:0>2\nc=3;\nend\n");
    EXPECT_EQ(engine.runError(), kRunStopped);
    EXPECT_EQ(shown, std::vector<int>{kRunStopped});
    EXPECT_EQ(engine.cell("c"), 0) << "the statement stopped at did not run";
}

TEST(StepObserver, PauseProcessesMessagesUntilTheObserverGoesOn) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("a=1;b=2;"), 0);
    RecordingObserver observer("a=1;b=2;");
    observer.answers = {StepAction::Continue, StepAction::Pause};
    int processed = 0;
    engine.hooks.processMessages = [&] { ++processed; };
    engine.setStepObserver(&observer);
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(processed, 3);
    EXPECT_EQ(observer.pausedAsked, 3);
    EXPECT_EQ(engine.cell("b"), 2);
    EXPECT_TRUE(engine.running());
}

TEST(StepObserver, TheStopButtonDuringAPauseStopsTheRun) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("a=1;b=2;"), 0);
    RecordingObserver observer("a=1;b=2;");
    observer.answers = {StepAction::Continue, StepAction::Pause};
    engine.hooks.processMessages = [&] { engine.RequestStop(); };
    engine.setStepObserver(&observer);
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(engine.runError(), kRunStopped);
    EXPECT_EQ(engine.cell("b"), 0);
}

TEST(StepObserver, AnObserverTakenOffWhilePausedHearsNoMoreAndTheRunGoesOn) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("a=1;b=2;c=3;"), 0);
    RecordingObserver observer("a=1;b=2;c=3;");
    observer.answers = {StepAction::Continue, StepAction::Pause};
    engine.hooks.processMessages = [&] { engine.setStepObserver(nullptr); };
    engine.setStepObserver(&observer);
    engine.RunProgram(engine.entryInstruction());
    EXPECT_EQ(observer.lines, "a=1; a:0>1\n");
    EXPECT_EQ(observer.pausedAsked, 0);
    EXPECT_EQ(engine.runError(), 0);
    EXPECT_EQ(engine.cell("c"), 3);
}

TEST(StepObserver, BoundedRunsAndMovesEndWithTheLastStatementsWrites) {
    Engine engine(VocabularyKind::Board);
    const std::string program = "v=1;move(x,y);v=2;";
    ASSERT_EQ(engine.CompileProgram(program), 0);
    RecordingObserver observer(program);
    engine.setStepObserver(&observer);
    engine.cell("x") = engine.cell("y") = 3;
    EXPECT_EQ(engine.RunBounded(engine.entryInstruction(), 100), LockRunEnd::Stopped);
    EXPECT_EQ(observer.lines, "v=1; v:0>1\nmove(x,y);\nend\n");
    EXPECT_EQ(engine.runError(), kMoveMade);
}

// A watched lock attempt ends as a plain one (asked again, opened, at the thousandth instruction)
// with the same cells, and the observer hears each statement up to the one that ended it.
TEST(StepObserver, LockAttemptsEndAsWithoutAnObserver) {
    struct Case {
        const char* lock;
        double password;
        LockRunEnd end;
        const char* lastLine;  // how the trace's last statement line starts
    };
    const Case cases[] = {
        {"1:ask(p);s=s+p;ifdo(s~10)gotodopol(1);d_a_l:pusto();open(lock);", 4, LockRunEnd::Stopped, "1:ask(p);"},
        {"1:ask(p);s=s+p;ifdo(s~10)gotodopol(1);d_a_l:pusto();open(lock);", 10, LockRunEnd::Finished,
         "open(lock);"},
        {"1:ask(p);2:k=k+1;gotodopol(2);", 1, LockRunEnd::LimitHit, "gotodopol(2);"},
        {"ask(p);k=1;", 1, LockRunEnd::Finished, "k=1; k:0>1"},
    };
    for (const Case& c : cases) {
        const auto attempt = [&](StepObserver* observer, int& opened) {
            Engine engine(VocabularyKind::Lock);
            EXPECT_EQ(engine.CompileProgram(c.lock), 0) << c.lock;
            engine.hooks.open = [&] { ++opened; };
            engine.setStepObserver(observer);
            engine.enteredValue = c.password;
            const LockRunEnd end = engine.RunLock(engine.entryInstruction());
            return std::make_pair(end, engine.cellValues());
        };
        int openedPlain = 0, openedWatched = 0;
        RecordingObserver observer(c.lock);
        const auto plain = attempt(nullptr, openedPlain);
        const auto watched = attempt(&observer, openedWatched);
        EXPECT_EQ(watched.first, c.end) << c.lock;
        EXPECT_EQ(plain.first, c.end) << c.lock;
        EXPECT_EQ(watched.second, plain.second) << c.lock;
        EXPECT_EQ(openedWatched, openedPlain) << c.lock;
        const std::string lines = observer.lines;
        const std::string last = lines.substr(0, lines.size() - std::string("\nend\n").size());
        EXPECT_TRUE(last.substr(last.rfind('\n') + 1).starts_with(c.lastLine)) << c.lock << "\n" << last;
    }
}

// Every program of the syntax tests' corpus: every instruction belongs to a non-empty statement,
// and the statements follow one another through the text without overlapping.
TEST(StatementTable, CoversTheProgramCorpus) {
    const auto programs = syntax::corpus::load(MINDLOOM_SOURCE_DIR "/tests/syntax/program_corpus.txt");
    ASSERT_GT(programs.size(), 40u);
    for (const auto& program : programs) {
        std::string text = program.text;
        if (program.syntax >= 0) {
            syntax::WorkText internal;
            ASSERT_EQ(syntax::TranslateEditorText(internal, program.text, syntax::readerForSyntax(program.syntax),
                                                  program.vocabulary), 0) << program.header;
            text = internal;
        }
        Engine engine(program.vocabulary);
        engine.setDrawMode(program.drawMode);
        ASSERT_EQ(engine.CompileProgram(text), 0) << program.header;
        for (const Instruction* i : engine.chainFrom(engine.entryInstruction())) {
            const StatementSpan span = engine.statementOf(i);
            EXPECT_FALSE(span.empty()) << program.header;
            EXPECT_LE(span.end, text.size()) << program.header;
        }
        const auto statements = engine.statementsFrom(engine.entryInstruction());
        for (size_t k = 1; k < statements.size(); ++k)
            EXPECT_LE(statements[k - 1].end, statements[k].begin) << program.header << " statement " << k;
    }
}

// A library compiles many programs into one engine; each program's statements are its own.
TEST(StatementTable, EndsWhereTheNextProgramCompiledBegins) {
    Engine engine(VocabularyKind::Painter);
    const std::string first = "k=1;m=k+2;", second = "n=5;ifdo(n<9)n=n+1;d_a_l:pusto();";
    ASSERT_EQ(engine.CompileProgram(first), 0);
    Instruction* const entry = engine.entryInstruction();
    const size_t ownInstructions = engine.chainFrom(entry).size();
    ASSERT_EQ(engine.CompileProgram(second), 0);
    EXPECT_EQ(engine.chainFrom(entry).size(), ownInstructions);
    EXPECT_EQ(engine.statementsFrom(entry), (std::vector<StatementSpan>{{0, 4}, {4, 10}}));
    EXPECT_EQ(engine.statementsFrom(engine.entryInstruction()).size(), 3u);
}

}  // namespace
}  // namespace zolt
