// zoltc compile and run: their output, their errors and their exit statuses.
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tests/support/zoltc_process.h"

namespace {

using mindloom::testing::runZoltc;

// A "?" statement prints its value with six decimals ("5.000000", "1.666667" for 5/3). Then each
// --show name is printed in command-line order in the shortest form ("r=5"). A name never
// assigned, such as "never", shows 0.
TEST(ZoltcRun, PrintsEachQuestionStatementAndShownCells) {
    const auto r = runZoltc("run --set a=3 --set b=4 --show r --show a --show never",
                            "r=sqroot(a*a+b*b);?r;\n?r/3;\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "5.000000\n1.666667\nr=5\na=3\nnever=0\n");
}

// --show keeps full precision: 1/3 prints with 17 significant digits, where "?" would round to six
// decimals.
TEST(ZoltcRun, ShowsFullPrecision) {
    const auto r = runZoltc("run --show r", "r=1/3;");
    EXPECT_EQ(r.out, "r=0.33333333333333331\n");
}

TEST(ZoltcRun, CrLfAndLfInputsBehaveAlike) {
    // The same program with LF line ends gives the reference output that the CR LF run must match.
    const auto lf = runZoltc("run --show y", "x=2;\ny=x*3;\n");
    const auto crlf = runZoltc("run --show y", "x=2;\r\ny=x*3;\r\n");
    EXPECT_EQ(lf.out, "y=6\n");
    EXPECT_EQ(crlf.out, lf.out);
}

TEST(ZoltcRun, CyrillicNamesWorkOnTheCommandLine) {
    // With хх=4 the expected уу=5 shows that the board word "tat" evaluates to 1.
    const auto r = runZoltc("run --vocabulary board --set хх=4 --show уу", "уу=хх+tat;");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "уу=5\n");
}

TEST(ZoltcRun, MaxStepsStopsWithCode200) {
    // The program loops forever, so only the step limit ends it, with status 1 and the engine's
    // error 200 text.
    const auto r = runZoltc("run --max-steps 50", "l:k=k+1;gotodopol(l);");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error 200\nPerformance of the order\n  was interrupted.\nUse help\n");
    // A limit of 2 still lets both statements run, so b reaches 2.
    EXPECT_EQ(runZoltc("run --max-steps 2 --show b", "a=1;b=2;").out, "b=2\n");
}

// Every case fails with status 1 and nothing on standard output. Standard error holds "error N",
// its category, its message and a closing line. The "compile" cases fail before any run: an
// undefined label, and a function the lock vocabulary lacks.
TEST(ZoltcRun, ReportsCompileAndRunErrors) {
    struct Case {
        const char* args;
        const char* program;
        const char* err;
    };
    const Case cases[] = {
        {"run", "line(1,2,3);", "error 95\nError\nError line>  Too few parameters in call to function\nUse help\n"},
        {"run", "r=1/0;", "error 110\nillegal operation\nDivision by zero\nUse help\n"},
        {"run --vocabulary board", "move(21,1);", "error 201\nOut field\n  \nUse help\n"},
        {"compile", "gotodopol(m2);", "error 60\nError\nGo to Undefined label\nLook at Go to  m2\n"},
        {"compile --vocabulary lock", "r=max(a,b);", "error 90\nError\nundefined function  <max>\nUse help\n"},
    };
    for (const Case& c : cases) {
        const auto r = runZoltc(c.args, c.program);
        // The program text is streamed into each message so a failing case can be told apart.
        EXPECT_EQ(r.status, 1) << c.program;
        EXPECT_EQ(r.out, "") << c.program;
        EXPECT_EQ(r.err, c.err) << c.program;
    }
}

// move ends the run without an error: status is 0, and "after" keeps its default 0 because the
// statement after the move never runs.
TEST(ZoltcRun, ABoardMoveIsNotAnError) {
    const auto r = runZoltc("run --vocabulary board --show after", "move(3,3);after=1;");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "after=0\n");
}

// Each trace line is "line:column", the statement's text with its label, and the cells it wrote,
// separated by tabs. The writes field is empty when nothing was assigned. The columns follow the
// text: "k=0;" takes 4 characters, so "begin:" starts at 5 and the ifdo at 17. When k reaches 2
// the jump is not taken, and the run goes on to 1:43.
TEST(ZoltcRunTrace, PrintsEachStatementEnteredWithItsWrites) {
    const auto r = runZoltc("run --trace", "k=0;begin:k=k+1;ifdo(k<2)gotodopol(begin);d_a_l:pusto();");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "1:1\tk=0;\tk=0\n"
              "1:5\tbegin:k=k+1;\tk=1\n"
              "1:17\tifdo(k<2)gotodopol(begin);\t\n"
              "1:5\tbegin:k=k+1;\tk=2\n"
              "1:17\tifdo(k<2)gotodopol(begin);\t\n"
              "1:43\td_a_l:pusto();\t\n");
}

TEST(ZoltcRunTrace, FollowsBlocksElsePartsPrintsAndErrors) {
    struct Case {
        const char* args;
        const char* program;
        const char* out;
        int status;
    };
    const Case cases[] = {
        // A "?" statement's output comes before its line; lines and columns of a program of
        // several lines; a block's "(" holds its head; the else-part not taken is not entered.
        {"run --trace --set a=2", "ifdo(a>1)(b=a/3;\n?b;)elsed:b=0;d_a_l:pusto();\nc=уу;",
         "1:1\tifdo(a>1)(\t\n1:11\tb=a/3;\tb=0.66666666666666663\n0.666667\n2:1\t?b;\t\n"
         "2:15\td_a_l:pusto();\t\n3:1\tc=уу;\tc=0\n", 0},
        {"run --trace", "ifdo(a>1)b=1;elsed:b=2;d_a_l:pusto();",
         "1:1\tifdo(a>1)b=1;\t\n1:14\telsed:b=2;\tb=2\n1:24\td_a_l:pusto();\t\n", 0},
        // A run error: the failing statement is the last line, with what it wrote before.
        {"run --trace", "a=1;b=(a=2)/0;c=3;", "1:1\ta=1;\ta=1\n1:5\tb=(a=2)/0;\ta=2\n", 1},
        // Past the limit only the count of all statements.
        {"run --trace --trace-limit 2 --max-steps 10", "l:k=k+1;gotodopol(l);",
         "1:1\tl:k=k+1;\tk=1\n1:9\tgotodopol(l);\t\n... 7 statements\n", 1},
        {"run --trace --vocabulary board --set x=2 --set y=3", "v=1;move(x,y);v=2;",
         "1:1\tv=1;\tv=1\n1:5\tmove(x,y);\t\n", 0},
    };
    for (const Case& c : cases) {
        const auto r = runZoltc(c.args, c.program);
        // Standard error is appended so a wrong status shows the engine's message.
        EXPECT_EQ(r.status, c.status) << c.program << r.err;
        EXPECT_EQ(r.out, c.out) << c.program;
    }
}

// With --syntax the lines and columns and the statements are those of the writer's text of the
// program in that syntax (columns count characters).
TEST(ZoltcRunTrace, GivesPositionsInTheWrittenSurfaceText) {
    const auto basic = runZoltc("run --trace --syntax basic", "k=0\nbegin:\nk=k+1: IF (k<2) THEN\n GOTO begin\nEnd IF\n");
    EXPECT_EQ(basic.status, 0) << basic.err;
    EXPECT_EQ(basic.out,
              "1:1\tk=0\tk=0\n2:1\tbegin:  k=k+1\tk=1\n3:8\tIF (k<2) THEN\t\n4:2\tGOTO begin\t\n"
              "2:1\tbegin:  k=k+1\tk=2\n3:8\tIF (k<2) THEN\t\n5:1\tEnd IF\t\n");
    // Columns count characters, not bytes: "яя=5; " is 6 characters, so the If is at column 7,
    // b=яя at 26 and the closing ")" at 32. a is unset and so below 1, so the block runs and b=5.
    const auto russian = runZoltc("run --trace --syntax russian", "яя=5; Если (a<1) Тогда (b=яя; )");
    EXPECT_EQ(russian.status, 0) << russian.err;
    EXPECT_EQ(russian.out, "1:1\tяя=5;\tяя=5\n1:7\tЕсли (a<1) Тогда ((\t\n1:26\tb=яя;\tb=5\n1:32\t) )\t\n");
}

// One computer turn of a player that counts its runs and moves at 3,2, on an empty board.
class ZoltcQuintoWatch : public ::testing::Test {
protected:
    // The program is given by path, so the fixture writes it to a temporary file; s counts the
    // runs of the turn.
    std::string program = mindloom::testing::writeTempFile("counter.en", "s=s+1; If X=3 and Y=2 Then Move(X,Y);\n");
    // An empty board is 20 rows of 20 dots, each row ending in a newline.
    std::string emptyBoard = [] {
        std::string rows;
        for (int k = 0; k < 20; ++k) rows += std::string(20, '.') + "\n";
        return rows;
    }();
};

TEST_F(ZoltcQuintoWatch, TraceShowsOneSquaresRunAfterTheRunsBeforeIt) {
    // s=2 at square 2,1 shows that s carries over from the run at 1,1 before it. The single-line
    // If is traced rewritten with parentheses and a block, and its ")" is traced at 1:44.
    const auto second = runZoltc("quinto trace --program " + program + " --square 2,1", emptyBoard);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "1:1\ts=s+1;\ts=2\n1:8\tIf (x=3  and y=2) Then ( Move(x,y);\t\n1:44\t)\t\n");
    // The run that moves ends at its move; read as Basic, the then-part is a block of its own.
    const auto moving = runZoltc("quinto trace --program " + program + " --square 3,2 --syntax basic", emptyBoard);
    EXPECT_EQ(moving.status, 0) << moving.err;
    EXPECT_EQ(moving.out, "1:1\ts=s+1\ts=23\n1:8\tIF (x=3  and y=2) THEN\t\n2:2\tMove(x,y)\t\n");
    // The move at 3,2 ended the turn, so square 4,2 never ran: status 1, no output and one line on
    // standard error.
    const auto after = runZoltc("quinto trace --program " + program + " --square 4,2", emptyBoard);
    EXPECT_EQ(after.status, 1);
    EXPECT_EQ(after.out, "");
    EXPECT_EQ(after.err, "zoltc: the turn ended before the square 4,2\n");
}

TEST_F(ZoltcQuintoWatch, ValuesGiveTheGridOfAVariableAfterEachRun) {
    const auto r = runZoltc("quinto values --program " + program + " --show s", emptyBoard);
    EXPECT_EQ(r.status, 0) << r.err;
    // The grid shows s after each square's run, row by row, tab-separated. Runs stop at the 23rd
    // square, where the program moves.
    std::string expected = "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\n21\t22\t23";
    // 17 dots fill row 2 after its three numbers (3+17=20); then 18 rows of dots complete the 20
    // rows.
    for (int k = 0; k < 17; ++k) expected += "\t.";
    expected += "\n";
    for (int row = 0; row < 18; ++row) expected += ".\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\t.\n";
    EXPECT_EQ(r.out, expected);
    // Refused command lines: no --program, no --square, a square at 0, a square with one number,
    // and --show with no name. Each gets status 2 and prints nothing.
    for (const char* bad : {"quinto values", "quinto trace", "quinto trace --square 0,1", "quinto trace --square 3",
                            "quinto values --show"}) {
        const auto refused = runZoltc(bad, emptyBoard);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.out, "") << bad;
    }
}

TEST(ZoltcCompile, PrintsTheChainAndHonoursTheDrawMode) {
    // Only the draw mode differs, and it changes just the first link's operation, "color" against
    // "color-buffer"; the assign link is the same in both.
    const auto canvas = runZoltc("compile", "c=color(1,2);");
    const auto buffer = runZoltc("compile --drawmode b", "c=color(1,2);");
    EXPECT_EQ(canvas.out, "   1  color        (1, 2) -> +1!  next 2\n   2  assign       a=c b=+1!  next end\n");
    EXPECT_EQ(buffer.out, "   1  color-buffer (1, 2) -> +1!  next 2\n   2  assign       a=c b=+1!  next end\n");
}

TEST(ZoltcCompile, ShowsTheLoweredFormAfterTheChain) {
    // --lowered adds a second listing after the usual chain, in which links 1 and 2 become one
    // "add>assign" entry that writes k itself.
    const auto r = runZoltc("compile --lowered", "k=k+1;");
    EXPECT_EQ(r.out,
              "   1  add          a=k b=1 -> +1!  next 2\n   2  assign       a=k b=+1!  next end\n"
              "lowered:\n    1-2  add>assign           a=k b=1 -> +1! -> k  next end (2)\n");
}

// Bad command lines give status 2. Program text that cannot be turned into Windows-1251 bytes
// gives status 1. Only the start of standard error is compared, and standard output must stay
// empty.
TEST(Zoltc, RefusesBadCommandLinesAndInput) {
    struct Case {
        const char* args;
        std::string input;
        int status;
        const char* errStart;
    };
    // "--set =5" is refused before its program runs, which is why no "?x" output appears. The NUL
    // cases pass an explicit length so the std::string keeps the embedded zero byte. In the second
    // NUL case the two-byte sequence counts as one column, so the NUL is at 2:5. The first UTF-8
    // case fails at column 4, since the three-byte sequence before it counts as one character.
    const Case cases[] = {
        {"frobnicate", "", 2, "zoltc: unknown subcommand"},
        {"run --vocabulary paint", "", 2, "zoltc: unknown vocabulary"},
        {"run --set a", "", 2, "zoltc: --set takes NAME=VALUE"},
        {"run --set a=x1", "", 2, "zoltc: --set takes NAME=VALUE"},
        {"run --set =5", "x=-1;?x;", 2, "zoltc: --set needs a name before '='"},
        {"run --set white=5", "?white;", 2, "zoltc: --set cannot change the constant 'white'"},
        {"run --vocabulary board --set tit=5", "", 2, "zoltc: --set cannot change the constant 'tit'"},
        {"run --max-steps -3", "", 2, "zoltc: --max-steps takes a count"},
        {"run --show", "", 2, "zoltc: --show needs a value"},
        {"compile --drawmode q", "", 2, "zoltc: --drawmode is n or b"},
        {"run", "r=\xE2\x82\xAC\xE2\x9C\x93;", 1,
         "zoltc: standard input:1:4: the program text contains a character with no Windows-1251 byte (U+2713)"},
        {"run", "r=1;\r\nq=\xFF;", 1,
         "zoltc: standard input:2:3: the program text contains a character with no Windows-1251 byte (malformed UTF-8)"},
        {"compile", "x=\xC0\xAF" "1;", 1, "zoltc: standard input:1:3: the program text contains a character with no Windows-1251 byte (malformed UTF-8)"},
        {"compile", "x=\xE0\x80\xAF;", 1, "zoltc: standard input:1:3: the program text contains a character with no"},
        {"compile", "x=\xED\xA0\x80;", 1, "zoltc: standard input:1:3: the program text contains a character with no"},
        {"run", std::string("ab\0cd=5;?ab;", 12), 1, "zoltc: standard input:1:3: the program text contains a NUL byte"},
        {"run", std::string("a=1;\n\xD0\x96=2;\0", 11), 1, "zoltc: standard input:2:5: the program text contains a NUL byte"},
        {"run /nonexistent/prog.txt", "", 2, "zoltc: cannot read /nonexistent/prog.txt: No such file or directory\n"},
        {"run /dev/zero", "", 2, "zoltc: cannot read /dev/zero: it holds more than 16 MB\n"},
    };
    for (const Case& c : cases) {
        const auto r = runZoltc(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args;
        // rfind with position 0 can only match at the start, so it tests that standard error
        // begins with errStart.
        EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// Whatever a command reads, input it cannot use ends it with one line naming the input and the
// system's reason, and status 2.
TEST(Zoltc, InputThatCannotBeReadIsOneLineAndStatus2) {
    const std::string folder = mindloom::testing::uniqueTempPath("zoltc_folder");
    std::filesystem::create_directories(folder);
    // Larger than a library may be, so every command refuses it by its size alone.
    const std::string large = mindloom::testing::writeTempFile("zoltc_large.txt", "");
    // One byte past 64 MB is beyond both the 16 MB limit of most commands and the 64 MB limit of
    // "library list".
    std::filesystem::resize_file(large, (64u << 20) + 1);
    for (const char* command : {"run", "compile", "translate --from english --to basic", "lock translate",
                                "lock try --password 1", "quinto check", "quinto move", "library list"}) {
        const std::string limit = std::string(command) == "library list" ? "64 MB" : "16 MB";
        // A folder is refused with the system's text for EISDIR; the oversized file is refused by
        // its size.
        for (const auto& [input, why] : {std::pair{folder, std::string(std::strerror(EISDIR))},
                                         std::pair{large, "it holds more than " + limit}}) {
            // The path is put in single quotes so the command line passes it whole.
            const auto r = runZoltc(std::string(command) + " '" + input + "'", "");
            EXPECT_EQ(r.status, 2) << command << " " << input;
            EXPECT_EQ(r.err, "zoltc: cannot read " + input + ": " + why + "\n") << command;
        }
    }
    std::filesystem::remove(folder);
    std::filesystem::remove(large);

    // Standard input that never ends.
    const std::string err = mindloom::testing::uniqueTempPath("zoltc_err.txt");
    // To give the tool an endless standard input, it is started through the shell with /dev/zero
    // redirected and standard error sent to a file.
    const int raw = std::system(("'" + std::string(ZOLTC_PATH) + "' run </dev/zero 2>'" + err + "'").c_str());
    // std::system returns a wait status, so WEXITSTATUS takes out the exit code.
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(mindloom::testing::readWholeFile(err), "zoltc: cannot read standard input: it holds more than 16 MB\n");
    std::remove(err.c_str());
}

}  // namespace
