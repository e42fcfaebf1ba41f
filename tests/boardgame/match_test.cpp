// zoltc quinto match: games between the standard player, programs and brains over pipes; a brain
// that fails loses its game and the match goes on; the summary, the record and the openings file.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/zoltc_process.h"

using mindloom::testing::readWholeFile;
using mindloom::testing::runZoltc;
using mindloom::testing::uniqueTempPath;
using mindloom::testing::writeTempFile;

namespace {

const std::string kBrains = std::string(QUINTO_CASES) + "/brains/";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int countMatches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

}  // namespace

TEST(Match, StandardAgainstItselfSplitsEveryPairOfGames) {
    const auto match = runZoltc("quinto match standard standard --games 4", "");
    ASSERT_EQ(match.status, 0) << match.err;
    EXPECT_EQ(countMatches(match.out, R"(\ngame \d: opening \d, [AB] crosses, [AB] noughts: )"), 4) << match.out;
    // The same player on both sides plays the same game when the colours swap, so each side
    // wins one game of every pair and the score is even.
    EXPECT_NE(match.out.find("A against B: 4 games, A won 2, lost 2, drew 0; score 2 of 4 (50.0%)\n"
                             "rating difference of A: +0, 95% interval -"),
              std::string::npos)
        << match.out;
}

TEST(Match, TheStandardPlayerAsABrainPlaysTheSameGamesAsInTheMatchItself) {
    const std::string here = uniqueTempPath("here.txt"), piped = uniqueTempPath("piped.txt");
    ASSERT_EQ(runZoltc("quinto match standard standard --games 2 --record '" + here + "'", "").status, 0);
    const auto overPipes = runZoltc("quinto match standard --brain \"'" + std::string(ZOLTC_PATH) +
                                        "' quinto brain\" --games 2 --record '" + piped + "'",
                                    "");
    ASSERT_EQ(overPipes.status, 0) << overPipes.err;
    const std::string record = readWholeFile(here);
    EXPECT_EQ(readWholeFile(piped), record) << "BOARD, TURN and the answers carry every move both ways";

    // One game a line: the squares of the opening and the moves, then the result.
    const std::vector<std::string> games = linesOf(record);
    ASSERT_EQ(games.size(), 2u);
    for (const std::string& game : games)
        EXPECT_TRUE(std::regex_match(game, std::regex(R"((\d+,\d+ )+\d+,\d+ # (1-0|0-1|1/2-1/2) crosses [AB], noughts [AB]: .+)")))
            << game;
    EXPECT_EQ(games[0].substr(0, 15), "9,9 10,9 9,10 9") << "the first built-in opening starts the record";
    // A record is an openings file: each of its games is replayed to its end from there.
    const auto replay = runZoltc("quinto match standard standard --games 1 --openings '" + here + "'", "");
    EXPECT_EQ(replay.status, 2) << "a finished game holds five in a row already: " << replay.out;
    EXPECT_NE(replay.err.find(":1: the opening already holds five in a row"), std::string::npos) << replay.err;
    for (const std::string& file : {here, piped}) std::remove(file.c_str());
}

// A brain that fails loses the game it fails in; the match goes on and reports it.
struct FailingBrain {
    const char* script;
    const char* because;
};

class MatchAgainstFailingBrain : public ::testing::TestWithParam<FailingBrain> {};

TEST_P(MatchAgainstFailingBrain, LosesEveryGameAndTheMatchFinishes) {
    const auto match = runZoltc("quinto match standard --brain \"sh '" + kBrains + GetParam().script +
                                    "'\" --games 3 --turn-ms 300",
                                "");
    ASSERT_EQ(match.status, 0) << match.err;
    EXPECT_EQ(countMatches(match.out, std::string(R"(\ngame \d: opening \d, [AB] crosses, [AB] noughts: A wins \(B )") +
                                          GetParam().because),
              3)
        << match.out;
    EXPECT_NE(match.out.find("A against B: 3 games, A won 3, lost 0, drew 0; score 3 of 3 (100.0%)\n"
                             "rating difference of A: +infinity"),
              std::string::npos)
        << match.out;
}

INSTANTIATE_TEST_SUITE_P(
    Brains, MatchAgainstFailingBrain,
    ::testing::Values(FailingBrain{"garbage.sh", "answered 'what a nice board' to (BOARD|TURN) instead of a move\\)"},
                      FailingBrain{"crashes.sh", "ended without answering (BOARD|TURN)\\)"},
                      FailingBrain{"silent.sh", "gave no answer to (BOARD|TURN) within 300 ms\\)"},
                      FailingBrain{"corner.sh", "played 0,0, a square already taken\\)"},
                      FailingBrain{"no_such_brain_here", "ended without answering START 20\\)"}),
    [](const auto& info) {
        std::string name = info.param.script;
        return name.substr(0, name.find('.'));
    });

TEST(Match, OpeningsFileAndPlayersAreCheckedBeforeTheFirstGame) {
    struct Case {
        const char* openings;
        const char* says;
    } cases[] = {
        {"9,9 10,10\n9,9 20,3\n", ":2: '20,3' is not a square X,Y with both from 0 to 19"},
        {"# a comment\n9,9 10,10 9,9\n", ":2: the square 9,9 is given twice"},
        {"9,9 10 10\n", ":1: '10' is not a square"},
        {"\n# nothing\n", "holds no opening"},
    };
    for (const Case& c : cases) {
        const std::string file = writeTempFile("openings.txt", c.openings);
        const auto match = runZoltc("quinto match standard standard --openings '" + file + "'", "");
        EXPECT_EQ(match.status, 2) << c.openings;
        EXPECT_NE(match.err.find(c.says), std::string::npos) << match.err;
        EXPECT_EQ(match.out, "") << "no game is played";
        std::remove(file.c_str());
    }
    // An opening of our own, with stones of both colours, is played twice.
    const std::string file = writeTempFile("openings.txt", "0,0 19,19 # corners\n");
    const auto corners = runZoltc("quinto match standard standard --openings '" + file + "'", "");
    EXPECT_EQ(corners.status, 0);
    EXPECT_EQ(countMatches(corners.out, R"(\ngame \d: opening 1, )"), 2) << corners.out;
    std::remove(file.c_str());

    for (const char* args : {"standard", "standard standard standard", "standard --games 0 standard",
                             "standard standard --turn-ms soon", "standard --brain \"\"", "standard /no/such/file"})
        EXPECT_EQ(runZoltc(std::string("quinto match ") + args, "").status, 2) << args;
}
