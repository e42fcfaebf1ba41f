// A game without its window: the password's number, the clock's draws, the hundred stages, and
// what "CLEAR", the instruction limit and `open` do to the game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "lockgame/lock_game.h"
#include "lockgame/lock_translator.h"
#include "lockgame/password.h"
#include "tests/lockgame/lock_test_support.h"

namespace {

using lockgame::AttemptEnd;
using lockgame::LockGame;

// A minus counts only when it comes before the first digit, however many there are, and every
// other non-digit is dropped. For example, "x-4" keeps "-4" and gives -4, while "1-2" keeps "12".
// Text with no digits gives 0.
TEST(EnteredValue, KeepsDigitsAndOnlyALeadingMinus) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},       {"-12", -12},  {"1-2", 12},  {"abc", 0},     {"-", 0},
        {"--5", -5},   {"5-", 5},     {"1a2b3", 123}, {" 7 ", 7},   {"x-4", -4},
        {"999999999999999", 999999999999999.0},
    };
    // EXPECT_EQ compares the doubles exactly. The fifteen-digit case is still held exactly by a
    // double.
    for (const Case& c : cases) EXPECT_EQ(lockgame::EnteredValueOf(c.text), c.value) << c.text;
    // A lone minus, or a minus before zeros only, is plain 0 and not a negative zero.
    for (const char* zero : {"-", "-0", "--00"})
        EXPECT_FALSE(std::signbit(lockgame::EnteredValueOf(zero))) << zero;
}

// The draw count is the plain sum of minutes, seconds and hundredths: 59 + 59 + 99 = 217.
TEST(ClockDraws, AddMinutesSecondsAndHundredthsAndDrawOnceMore) {
    EXPECT_EQ(lockgame::clockDrawCount(59, 59, 99), 217);
    EXPECT_EQ(lockgame::clockDrawCount(0, 0, 0), 0);
    // Both generators are default-constructed, so they start in the same state. Equal next values
    // then show that skipping 3 draws uses up as much as four below(1000) calls.
    zolt::Random skipped, manual;
    lockgame::skipClockDraws(skipped, 3);
    for (int i = 0; i < 4; ++i) manual.below(1000);
    EXPECT_EQ(skipped.next(), manual.next());
}

// The engine is declared before the game, so it exists by the time LockGame is constructed with a
// reference to it. The three counters tally how often each view callback fires.
struct Game {
    zolt::Engine engine{zolt::VocabularyKind::Lock};
    LockGame game{engine};
    int cleared = 0, shown = 0, congratulated = 0;

    Game() {
        game.view.clearPassword = [this] { ++cleared; };
        game.view.showStage = [this] { ++shown; };
        game.view.congratulate = [this] { ++congratulated; };
    }
    // Lists the template number of every stage from 1 to count(), so two generated games can be
    // compared stage by stage.
    std::vector<int> templates() const {
        std::vector<int> numbers;
        for (int s = 1; s <= game.stages().count(); ++s) numbers.push_back(game.stages().templateOf(s));
        return numbers;
    }
};

TEST(GenerateStages, BuildsAHundredStagesFromTheClockAlone) {
    Game a, b, c;
    // 10 + 20 + 30 and 30 + 20 + 10 both give 60. Equal templates and texts for a and b show that
    // stages depend only on the sum, and 61 must give different ones.
    ASSERT_EQ(a.game.Generate(10 + 20 + 30), 0);
    ASSERT_EQ(b.game.Generate(30 + 20 + 10), 0);  // another time with the same sum
    ASSERT_EQ(c.game.Generate(61), 0);
    ASSERT_EQ(a.game.stages().count(), 100);
    EXPECT_EQ(a.templates(), b.templates());
    EXPECT_EQ(a.game.stages().text(57), b.game.stages().text(57));
    EXPECT_NE(a.templates(), c.templates());

    EXPECT_EQ(a.game.stages().templateOf(1), 0);
    std::set<int> pool;
    for (int s = 2; s <= 100; ++s) {
        const int t = a.game.stages().templateOf(s);
        EXPECT_GE(t, 1);
        EXPECT_LE(t, 15);
        pool.insert(t);
        EXPECT_NE(a.game.stages().entry(s), nullptr);
        // No '[' may be left in any stage text.
        EXPECT_EQ(a.game.stages().text(s).find('['), std::string_view::npos);
    }
    EXPECT_GE(pool.size(), 12u) << "the pool is hardly drawn from";
    EXPECT_EQ(a.game.currentStage(), 1);
    EXPECT_EQ(a.game.stagesPassed(), 0);
    EXPECT_TRUE(a.game.currentText().starts_with("Begin:"));
}

// Each stage text must translate without error in an engine of its own.
TEST(GenerateStages, EveryStageTextIsTheLockItRuns) {
    Game a;
    ASSERT_EQ(a.game.Generate(5), 0);
    for (int s = 1; s <= 100; ++s) {
        zolt::Engine fresh(zolt::VocabularyKind::Lock);
        EXPECT_EQ(lockgame::TranslateLock(fresh, a.game.stages().text(s)), 0) << s;
    }
}

TEST(LockGame, OpeningAdvancesTheCounterAndClearsTheAttempt) {
    Game g;
    ASSERT_EQ(g.game.Generate(0), 0);
    const int shownAtStart = g.shown;
    // x is set before any attempt, so the test can see that a wrong password leaves it at 3 and
    // opening resets it to 0.
    g.engine.cell("x") = 3;
    EXPECT_EQ(g.game.Enter("1"), AttemptEnd::AskedAgain);
    EXPECT_EQ(g.cleared, 1);
    EXPECT_EQ(g.engine.cell("x"), 3);  // a wrong password keeps the variables
    EXPECT_EQ(g.game.Enter("4817"), AttemptEnd::Opened);
    EXPECT_EQ(g.game.stagesPassed(), 1);
    EXPECT_EQ(g.game.currentStage(), 2);
    EXPECT_EQ(g.shown, shownAtStart + 1);
    EXPECT_EQ(g.cleared, 2);
    EXPECT_EQ(g.engine.cell("x"), 0);
}

TEST(LockGame, ClearAndTheLimitForgetEveryVariable) {
    Game g;
    ASSERT_TRUE(lockgame::TranslateLock(g.engine, "1: Ask (P);\r\n2: X = X + P;\r\n3: Go to 2;") == 0);
    lockgame::StageList stages;
    stages.append("loop", g.engine.entryInstruction(), 0);
    g.game.Start(std::move(stages));
    g.engine.cell("y") = 8;
    g.game.ClearAttempt();
    EXPECT_EQ(g.engine.cell("y"), 0);
    EXPECT_EQ(g.cleared, 1);
    // Hitting the limit clears every variable and calls clearPassword, as CLEAR does.
    EXPECT_EQ(g.game.Enter("2"), AttemptEnd::LimitHit);
    EXPECT_EQ(g.engine.cell("x"), 0);
    EXPECT_EQ(g.engine.cell("p"), 0);
    EXPECT_EQ(g.cleared, 2);
}

TEST(LockGame, TheHundredthOpeningCongratulatesAndKeepsTheCounterAt99) {
    Game g;
    ASSERT_EQ(g.game.Generate(0), 0);
    // 99 advances go from stage 1 to stage 100. The advance after that congratulates instead of
    // counting a 100th pass.
    for (int s = 1; s < 100; ++s) g.game.AdvanceStage();
    EXPECT_EQ(g.game.currentStage(), 100);
    EXPECT_EQ(g.game.stagesPassed(), 99);
    EXPECT_EQ(g.congratulated, 0);
    g.game.AdvanceStage();
    EXPECT_EQ(g.congratulated, 1);
    EXPECT_TRUE(g.game.finished());
    EXPECT_EQ(g.game.stagesPassed(), 99);
    // Once the game is finished, entering a password runs nothing and returns Ended.
    EXPECT_EQ(g.game.Enter("1"), AttemptEnd::Ended);  // nothing runs after the end
}

void playOne(Game& g, const char* lock) { locktest::playOwnLock(g.game, lock); }

TEST(LockGame, PasswordNamesAreTheVariablesOfEveryAsk) {
    // Names come back lower-cased, one per Ask, in order of appearance. "Task" is not taken as an
    // Ask, and a lock with no Ask gives an empty list.
    EXPECT_EQ(lockgame::passwordNames("1: Ask (Password);\r\n2: X = Password;"), std::vector<std::string>{"password"});
    EXPECT_EQ(lockgame::passwordNames("ASK ( p ) ;\r\nTask = 1;\r\nask(Q);"), (std::vector<std::string>{"p", "q"}));
    EXPECT_TRUE(lockgame::passwordNames("Open (Lock);").empty());
}

TEST(LockGame, TheAttemptLineCountsWrongPasswordsAndNamesWhatTheLockRemembers) {
    Game g;
    int told = 0;
    g.game.view.showAttempt = [&] { ++told; };
    playOne(g, "1: Ask (Password);\r\n2: Sum = Sum + Password;\r\n3: If Sum <> 10 Then Go to 1;\r\n4: Open (Lock);");
    EXPECT_EQ(g.game.attemptLine(), "");
    // Sum goes 0 + 3 = 3, which is not 10, so the lock asks again and keeps Sum.
    EXPECT_EQ(g.game.Enter("3"), AttemptEnd::AskedAgain);
    EXPECT_EQ(g.game.attempts(), 1);
    EXPECT_EQ(g.game.attemptLine(), "Attempt 1 wrong; the lock remembers Sum");
    EXPECT_EQ(told, 1);
    g.game.Enter("4");
    EXPECT_EQ(g.game.attemptLine(), "Attempt 2 wrong; the lock remembers Sum");
    // CLEAR: the lock forgets; the count of attempts at this lock goes on.
    g.game.ClearAttempt();
    EXPECT_EQ(g.game.attemptLine(), "Cleared: the lock remembers nothing");
    // After CLEAR, Sum is 0, and 0 + 0 is still not 10. The attempt count goes on to 3, but Sum is
    // no longer named as remembered.
    g.game.Enter("0");
    EXPECT_EQ(g.game.attemptLine(), "Attempt 3 wrong") << "nothing kept: Sum is 0 again";
    // Opening begins a new stage with a new count.
    g.game.Enter("3");
    // Sum goes 0 + 3 + 7 = 10, so the lock opens. The new stage starts with no attempts and an
    // empty line.
    EXPECT_EQ(g.game.Enter("7"), AttemptEnd::Opened);
    EXPECT_EQ(g.game.attempts(), 0);
    EXPECT_EQ(g.game.attemptLine(), "");
}

TEST(LockGame, TheAttemptLineTellsALimitAndAnError) {
    Game g;
    playOne(g, "1: Ask (P);\r\n2: X = X + 1;\r\n3: If P = 0 Then Go to 2;\r\n4: Y = 1 / (P - 5);\r\n5: Go to 1;");
    EXPECT_EQ(g.game.Enter("0"), AttemptEnd::LimitHit);
    EXPECT_EQ(g.game.attemptLine(), "Attempt 1: reset after 1,000 steps");
    EXPECT_EQ(g.game.Enter("5"), AttemptEnd::RunError);
    EXPECT_EQ(g.game.attemptLine(), "Attempt 2: run-time error; the lock remembers X");
}

// "Trace" replays the last wrong attempt in an engine of its own: it ends as the attempt did, with
// the variables the attempt left, and the game is not touched.
TEST(LockGame, TheLastWrongAttemptReplaysAsItRan) {
    const char* lock = "1: Ask (Password);\r\n2: If Z = 0 Then (Z = Password; Go to 1;)\r\n"
                       "3: If Z * Password <> 84 Then Go to 1;\r\n4: Open (Lock);";
    Game g;
    playOne(g, lock);
    EXPECT_FALSE(g.game.lastWrongAttempt());
    // The first attempt stores 7 in Z and goes back to the Ask. The second computes 7 × 5 = 35,
    // which is not 84, so it is a wrong attempt.
    g.game.Enter("7");
    EXPECT_EQ(g.game.Enter("5"), AttemptEnd::AskedAgain);
    ASSERT_TRUE(g.game.lastWrongAttempt());
    const lockgame::WrongAttempt attempt = *g.game.lastWrongAttempt();
    EXPECT_EQ(attempt.password, "5");

    zolt::Engine replay(zolt::VocabularyKind::Lock);
    // The replay runs in a separate engine, so nothing it does reaches g.engine or the game's
    // stage.
    ASSERT_EQ(lockgame::PrepareReplay(replay, lock, attempt, nullptr), 0);
    bool opened = false;
    EXPECT_EQ(lockgame::RunAttempt(replay, replay.entryInstruction(), attempt.password, opened), AttemptEnd::AskedAgain);
    EXPECT_FALSE(opened);
    // The replay must leave z and password exactly as the real attempt left them in the game's
    // engine.
    for (const char* name : {"z", "password"}) EXPECT_EQ(*replay.findCell(name), *g.engine.findCell(name)) << name;
    EXPECT_EQ(*replay.findCell("password"), 5);
    EXPECT_EQ(g.game.currentStage(), 1);

    // CLEAR keeps the attempt to replay; a new stage forgets it.
    g.game.ClearAttempt();
    // CLEAR resets Z to 0 but keeps the recorded attempt. Entering 7 then 12 makes 7 × 12 = 84,
    // which opens the lock and moves to a new stage, and that drops the attempt.
    EXPECT_TRUE(g.game.lastWrongAttempt());
    g.game.Enter("7");
    EXPECT_EQ(g.game.Enter("12"), AttemptEnd::Opened);
    EXPECT_FALSE(g.game.lastWrongAttempt());
}

}  // namespace
