// zoltc lock run as a process: templates, translation and attempts, end to end.
#include <gtest/gtest.h>

#include <algorithm>

#include "lockgame/lock_templates.h"
#include "tests/lockgame/lock_test_support.h"
#include "tests/support/zoltc_process.h"

namespace {

using Outcome = mindloom::testing::ZoltcOutcome;

// Runs `zoltc lock ARGS` with `input` (UTF-8) as the lock text on standard input.
Outcome zoltcLock(const std::string& args, const std::string* input = nullptr) {
    // A null input becomes an empty string, so subcommands that read no lock text still get an
    // input that holds nothing.
    return mindloom::testing::runZoltc("lock " + args, input ? *input : std::string());
}

// Drops every '\r' and keeps all other bytes, so a stored template can be compared with zoltc's
// output, which these tests expect to end lines with bare newlines.
std::string withoutCarriageReturns(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

TEST(ZoltcLock, TemplateShowsTheResolvedLockForAGivenNumberOfDraws) {
    const Outcome zero = zoltcLock("template 0");
    EXPECT_EQ(zero.status, 0);
    // The printed template is the stored text without carriage returns and with one newline added
    // at the end.
    EXPECT_EQ(zero.out, withoutCarriageReturns(lockgame::lockTemplate(0)) + "\n");

    // The same number of draws must print the same text twice, a different number (12 against 13)
    // a different text, and none of it may keep a '['.
    const Outcome a = zoltcLock("template 4 --draws 12"), b = zoltcLock("template 4 --draws 12");
    const Outcome c = zoltcLock("template 4 --draws 13");
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
    EXPECT_EQ(a.out.find('['), std::string::npos);
}

TEST(ZoltcLock, TranslatePrintsTheNotationOrTheError) {
    const std::string lock = "1: Ask (P);\n2: If P <> 5 Then Go to 1;\n3: Open (Lock);\n";
    const Outcome ok = zoltcLock("translate", &lock);
    EXPECT_EQ(ok.status, 0);
    // Each lock line gives one line of notation, and the output ends with one extra empty line.
    EXPECT_EQ(ok.out, "1:ask(p);\n2:ifdo(p~5)gotodopol(1);d_a_l:pusto();\n3:open(lock);\n\n");

    const std::string bad = "X = [1,2];\n";
    const Outcome failed = zoltcLock("translate", &bad);
    // A failed translation exits with 1 and prints nothing to standard output; standard error
    // starts with "error 10" and holds exactly four line breaks.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err.rfind("error 10\n", 0), 0u) << failed.err;
    EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 4);
}

TEST(ZoltcLock, TryReportsEveryAttemptAndStopsAtTheOpening) {
    const std::string lock(withoutCarriageReturns(lockgame::lockTemplate(0)));
    // Four passwords give three reports: "asked again" twice, then "open", after which the second
    // 4817 is never tried.
    const Outcome o = zoltcLock("try --password 12 --password x --password 4817 --password 4817", &lock);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "asked again\nasked again\nopen\n");

    const std::string loop = "1: X = X + 1;\nGo to 1;\n";
    // A lock that loops forever ends the attempt with "limit"; a division by zero ends it with a
    // report starting "error ".
    EXPECT_EQ(zoltcLock("try --password 1", &loop).out, "limit\n");
    const std::string division = "Ask (P);\nX = 1 / (P - P);\n";
    EXPECT_EQ(zoltcLock("try --password 3", &division).out.rfind("error ", 0), 0u);
}

// zoltc run --password: a lock's `ask` gets the number the password stands for, read as the game
// reads its field; --syntax lock reads and runs the lock as the game does.
TEST(ZoltcLock, RunGivesTheLockThePassword) {
    const std::string lock = "1: Ask (P);\n2: X = P * 2;\n";
    // X is twice what P got: "21" gives 42, "-1-2" gives -24 so P was -12, and the empty password
    // gives 0.
    for (const auto& [password, shown] : {std::pair{"21", "x=42\n"}, {"-1-2", "x=-24\n"}, {"", "x=0\n"}}) {
        const Outcome o = mindloom::testing::runZoltc(
            "run --vocabulary lock --syntax english --show x --password '" + std::string(password) + "'", lock);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, shown) << password;
    }
    // --syntax lock: one attempt as the game makes it, the thousandth instruction ending it and
    // clearing the variables.
    const std::string loop = "1: Ask (P);\n2: X = X + P;\nGo to 2;\n";
    // With password 3 the endless loop stops at the step limit, exits with 1 and has "200" in its
    // error; with --max-steps 5 and no password the status is 2.
    const Outcome limit = mindloom::testing::runZoltc("run --syntax lock --password 3 --show x", loop);
    EXPECT_EQ(limit.status, 1);
    EXPECT_NE(limit.err.find("200"), std::string::npos) << limit.err;
    const Outcome steps = mindloom::testing::runZoltc("run --syntax lock --max-steps 5", loop);
    EXPECT_EQ(steps.status, 2);
}

TEST(ZoltcLock, APlayerOpensATwoAttemptTemplateFromItsPrintedText) {
    for (const int number : {1, 7, 8}) {
        const Outcome shown = zoltcLock("template " + std::to_string(number) + " --draws 99");
        ASSERT_EQ(shown.status, 0);
        std::string args = "try";
        // The passwords come from the numbers in the printed template, and that printed text is
        // itself fed back as the lock, so what a player reads is what runs.
        for (const std::string& p : locktest::solve(number, locktest::numbersOf(shown.out)))
            args += " --password " + p;
        EXPECT_EQ(zoltcLock(args, &shown.out).out, "asked again\nopen\n") << shown.out;
    }
}

TEST(ZoltcLock, RejectsBadCommandLines) {
    // Each of these, from no subcommand at all to a --password with no value, must exit with
    // status 2.
    for (const char* args : {"", "open", "template", "template 16", "template 3 --draws x", "template 3 --draws 1000000001", "template 3 4",
                             "try --password"})
        EXPECT_EQ(zoltcLock(args).status, 2) << args;
}

}  // namespace
