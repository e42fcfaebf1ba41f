// zoltc quinto brain, talked to as a tournament manager would: every command of the protocol,
// lines ended by CR LF, LF or CR, malformed lines, and the brain's answer to each.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/protocol_peer.h"
#include "tests/support/zoltc_process.h"

using mindloom::testing::ProtocolPeer;

namespace {

const std::string kPrograms = std::string(QUINTO_CASES) + "/programs/";

struct Square {
    int x = -1, y = -1;
};

// "X,Y" with both on the 20 x 20 board, or nothing.
std::optional<Square> moveIn(const std::optional<std::string>& answer) {
    static const std::regex move(R"((\d+),(\d+))");
    std::smatch m;
    if (!answer || !std::regex_match(*answer, m, move)) return std::nullopt;
    Square s{std::stoi(m[1]), std::stoi(m[2])};
    if (s.x > 19 || s.y > 19) return std::nullopt;
    return s;
}

std::string squareText(const Square& s) { return std::to_string(s.x) + "," + std::to_string(s.y); }

// The answer of `zoltc quinto move` on the same stones: the game's own computer turn.
std::string gamesAnswer(const std::vector<std::pair<Square, char>>& stones) {
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (const auto& [s, mark] : stones) rows[s.y][s.x] = mark;
    std::string position;
    for (const std::string& row : rows) position += row + "\n";
    const auto outcome = mindloom::testing::runZoltc("quinto move", position);
    std::smatch m;
    static const std::regex said(R"(move (\d+) (\d+)\n)");
    if (!std::regex_match(outcome.out, m, said)) return "no move: " + outcome.out + outcome.err;
    return std::to_string(std::stoi(m[1]) - 1) + "," + std::to_string(std::stoi(m[2]) - 1);
}

class BrainTest : public ::testing::Test {
protected:
    void start(std::vector<std::string> options = {}) {
        std::vector<std::string> argv{ZOLTC_PATH, "quinto", "brain"};
        argv.insert(argv.end(), options.begin(), options.end());
        brain = std::make_unique<ProtocolPeer>(argv);
        ASSERT_TRUE(brain->started());
    }
    // Sends the bytes and returns the next answer line.
    std::optional<std::string> ask(const std::string& bytes) {
        EXPECT_TRUE(brain->send(bytes)) << bytes;
        return brain->line();
    }
    std::unique_ptr<ProtocolPeer> brain;
};

}  // namespace

TEST_F(BrainTest, AnswersEveryCommandAndGoesOnAfterMalformedLines) {
    start();
    EXPECT_TRUE(std::regex_match(ask("ABOUT\r\n").value_or(""),
                                 std::regex(R"(name="Standard", version="[^"]+", author="[^"]+", country="[^"]+")")));
    // Commands of a game before START, other sizes and rectangles are refused with a reason.
    EXPECT_EQ(ask("TURN 1,1\r\n").value_or("").rfind("ERROR ", 0), 0u);
    EXPECT_EQ(ask("START 15\r\n"), "ERROR quinto plays on a 20 x 20 board only, not 15 x 15");
    EXPECT_EQ(ask("RECTSTART 30,20\r\n"), "ERROR quinto plays on a 20 x 20 board only, not 30 x 20");
    EXPECT_EQ(ask("START twenty\r\n").value_or("").rfind("ERROR START takes the board's size", 0), 0u);
    EXPECT_EQ(ask("start 20\r"), "OK") << "a line ended by CR alone, a command in lower case";

    // INFO (known keys, unknown keys, no key at all) and empty lines are answered by silence:
    // the next answer is BEGIN's move on the empty board.
    const auto opening = moveIn(ask("INFO timeout_turn 5000\r\nINFO rule 1\nINFO\n\r\n\nINFO folder /tmp\rBEGIN\n"));
    ASSERT_TRUE(opening);
    EXPECT_EQ(squareText(*opening), gamesAnswer({}));

    const Square cross{10, 10};
    const auto answer = moveIn(ask("TURN 10,10\r\n"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(squareText(*answer), gamesAnswer({{*opening, 'O'}, {cross, 'X'}}))
        << "the brain answers as the game's computer turn does, its own stones as noughts";

    // Malformed and impossible moves: an ERROR each, and the board stays as it was.
    for (const char* line : {"TURN 10,10\r\n", "TURN 20,3\r\n", "TURN -1,3\r\n", "TURN ten,3\r\n", "TURN\r\n",
                             "TURN 3;4\r\n", "TAKEBACK 4\r\n", "PLAY 10,10\r\n"})
        EXPECT_EQ(ask(line).value_or("").rfind("ERROR ", 0), 0u) << line;
    // Lines that are no command at all: UNKNOWN, as the protocol asks, and the brain goes on.
    for (const std::string& line : {std::string("FROB 1\r\n"), std::string("\x01\x02\xff garbage\n"),
                                    std::string(10000, 'Z') + "\r\n", std::string("10,10\n")})
        EXPECT_EQ(ask(line).value_or("").rfind("UNKNOWN ", 0), 0u) << line.substr(0, 20);

    EXPECT_EQ(ask("TAKEBACK " + squareText(*answer) + "\r\n"), "OK");
    EXPECT_EQ(ask("TAKEBACK " + squareText(*answer) + "\r\n").value_or("").rfind("ERROR ", 0), 0u)
        << "a stone taken back is gone";
    EXPECT_EQ(ask("TAKEBACK 10,10\r\n"), "OK");
    EXPECT_EQ(ask("TURN 10,10\r\n"), squareText(*answer))
        << "after both take-backs the same position gives the same answer";

    // BOARD ... DONE imposes a whole position; a wrong line refuses it and keeps the old one.
    EXPECT_EQ(ask("RESTART\r\n"), "OK");
    EXPECT_EQ(ask("BOARD\r\n10,10,2\r\n9,9,1\r\n7,7,3\r\nDONE\r\n").value_or("").rfind("ERROR BOARD line '7,7,3'", 0), 0u);
    EXPECT_EQ(ask("BOARD\r\n1,1,1\r\n1,1,2\r\nDONE\r\n").value_or("").rfind("ERROR ", 0), 0u);
    EXPECT_EQ(ask("BOARD\r\n25,1,1\r\nDONE\r\n").value_or("").rfind("ERROR ", 0), 0u);
    const auto block = ask("BOARD\r\n10,10,2\r\n11,10,2\r\n12,10,2\r\n13,10,2\r\n9,9,1\r\nDONE\r\n");
    EXPECT_TRUE(block == "9,10" || block == "14,10") << block.value_or("no answer") << ": the four is blocked";

    EXPECT_EQ(ask("PLAY 0,0\r\n"), "0,0");
    EXPECT_EQ(ask("PLAY 0,0\r\n").value_or("").rfind("ERROR ", 0), 0u) << "PLAY put the brain's stone there";

    // END: the brain ends at once, says nothing more, and the pipe is still open.
    ASSERT_TRUE(brain->send("END\r\n"));
    EXPECT_EQ(brain->exitStatus(), 0);
    EXPECT_EQ(brain->restOfOutput(), "");
}

// A player that makes no move, fails or runs too long still answers: the first empty square of
// the scan, with a MESSAGE line saying why just before it.
struct Fallback {
    const char* name;
    std::vector<std::string> options;
    const char* because;
};

class BrainFallbackTest : public BrainTest, public ::testing::WithParamInterface<Fallback> {};

TEST_P(BrainFallbackTest, PlaysTheFirstEmptySquareAndSaysWhy) {
    std::vector<std::string> options = GetParam().options;
    for (std::string& option : options)
        if (option.find(".en") != std::string::npos) option = kPrograms + option;
    start(options);
    EXPECT_EQ(ask("START 20\r\n"), "OK");
    const auto message = ask("TURN 0,0\r\n");
    EXPECT_EQ(message.value_or("").rfind("MESSAGE ", 0), 0u) << message.value_or("no answer");
    EXPECT_NE(message.value_or("").find(GetParam().because), std::string::npos) << *message;
    EXPECT_EQ(brain->line(), "1,0") << "the first empty square after the opponent's 0,0";
    ASSERT_TRUE(brain->send("END\n"));
    EXPECT_EQ(brain->exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Players, BrainFallbackTest,
    ::testing::Values(Fallback{"no_move", {"--program", "never_moves.en"}, "never_moves made no move"},
                      Fallback{"out_of_field", {"--program", "out_of_field.en", "--syntax", "english"},
                               "stopped with error 201 (Out field)"},
                      Fallback{"endless", {"--program", "endless.en", "--max-steps", "20000"}, "ran past 20000 steps"},
                      Fallback{"scan_moved_back", {"--program", "resets_x.en", "--max-steps", "20000"},
                               "ran past 20000 steps"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrainCommandLine, RefusesWhatItCannotPlay) {
    using mindloom::testing::runZoltc;
    EXPECT_EQ(runZoltc("quinto brain --syntax english", "").status, 2);
    EXPECT_EQ(runZoltc("quinto brain --program -", "").status, 2);
    EXPECT_EQ(runZoltc("quinto brain --max-steps lots", "").status, 2);
    const auto compileError = runZoltc("quinto brain --program '" + kPrograms + "assigns_constant.en'", "START 20\n");
    EXPECT_EQ(compileError.status, 1);
    EXPECT_EQ(compileError.out, "") << "a program that does not compile never answers the manager";
}
