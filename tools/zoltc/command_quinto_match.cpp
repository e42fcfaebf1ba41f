// zoltc quinto match: two players against each other, every opening twice with the colours
// swapped; a line per game, then the score and the rating difference it suggests.
#include <signal.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "boardgame/core/matchscore.h"
#include "syntax/syntaxes.h"
#include "tools/zoltc/match_openings.h"
#include "tools/zoltc/match_players.h"
#include "tools/zoltc/quinto_commands.h"

namespace zoltc {
namespace {

using boardgame::Board;
using boardgame::Square;

// The step limit for program and standard players; the millisecond limit below applies only to
// --brain players.
constexpr long long kDefaultTurnSteps = 10'000'000;
constexpr long long kDefaultTurnMilliseconds = 5000;

// A player as the command line names it: "standard", a program file, or --brain COMMAND.
struct PlayerSpec {
    enum Kind { Standard, Program, Brain } kind = Standard;
    std::string text;  // the file or the command
    // The syntax in force when the player was named, so --syntax affects only the players that
    // follow it on the command line.
    int syntax = zolt::syntax::kZoltEnglish;
};

struct GameResult {
    // The winner is a player (A or B), not a colour; the colour is worked out from crossesIndex.
    int winner = -1;       // 0 for A, 1 for B, -1 for a draw
    std::string how;       // "five in a row", or why the loser lost
    std::string moves;     // every stone of the game, the opening's included
};

std::string playerLetter(int index) { return index == 0 ? "A" : "B"; }

// One game: players[0] plays the crosses. The game's moves, its result and why are returned.
GameResult playGame(MatchPlayer* crosses, MatchPlayer* noughts, const Opening& opening, int crossesIndex) {
    MatchPlayer* const players[2] = {crosses, noughts};
    const int marks[2] = {boardgame::kCross, boardgame::kNought};
    const auto indexOf = [&](int side) { return side == 0 ? crossesIndex : 1 - crossesIndex; };
    GameResult result;
    Board board;
    for (std::size_t i = 0; i < opening.size(); ++i) {
        // Opening stones alternate, starting with crosses: stones 0, 2, 4 are crosses. They are
        // placed without checks.
        board.set(opening[i].column, opening[i].row, marks[i % 2]);
        result.moves += (result.moves.empty() ? "" : " ") + formatSquare(opening[i]);
    }
    // A player that cannot start the game loses it; when neither can, it is nobody's game.
    std::string problems[2];
    // Both players are asked to start even when the first fails, so that both failures can be
    // reported.
    const bool ready[2] = {players[0]->newGame(problems[0]), players[1]->newGame(problems[1])};
    if (!ready[0] || !ready[1]) {
        if (!ready[0] && !ready[1]) {
            result.how = "neither player could start: " + problems[0] + "; " + problems[1];
        } else {
            // failed is the side that could not start; the win goes to the player on the other
            // side.
            const int failed = ready[0] ? 1 : 0;
            result.winner = 1 - indexOf(failed);
            result.how = playerLetter(indexOf(failed)) + " " + problems[failed];
        }
        return result;
    }
    // The side to move follows the opening's length: after three stones the noughts move; after an
    // even count, the crosses.
    int side = opening.size() % 2;
    int moves = 0;
    // The loop ends on a full board, which leaves winner at -1, a draw.
    while (board.count(boardgame::kEmpty) > 0) {
        const MoveAnswer answer = players[side]->move(board, marks[side]);
        for (const std::string& message : answer.messages)
            std::cerr << playerLetter(indexOf(side)) << ": " << message << "\n";
        std::string problem = answer.problem;
        if (problem.empty()) {
            // The square is read only when the player reported no problem.
            const Square s = *answer.square;
            if (!Board::onBoard(s.column, s.row))
                problem = "played " + formatSquare(s) + ", off the board";
            else if (board.at(s.column, s.row) != boardgame::kEmpty)
                problem = "played " + formatSquare(s) + ", a square already taken";
        }
        if (!problem.empty()) {
            // Any failed or illegal move loses the game on the spot for the player who made it.
            result.winner = 1 - indexOf(side);
            result.how = playerLetter(indexOf(side)) + " " + problem;
            return result;
        }
        const Square s = *answer.square;
        board.set(s.column, s.row, marks[side]);
        result.moves += (result.moves.empty() ? "" : " ") + formatSquare(s);
        // moves counts only stones played in the game, not the opening's, so "after N moves"
        // excludes the opening.
        ++moves;
        // Only the mover's mark is checked, since only the stone just placed can have made a new
        // five.
        if (board.FindFive(marks[side])) {
            result.winner = indexOf(side);
            result.how = "five in a row after " + std::to_string(moves) + " moves";
            return result;
        }
        side = 1 - side;
    }
    result.how = "the board is full";
    return result;
}

std::string signedRating(double value) {
    // An infinite value arises when one player took every point; printf would not show it as a
    // rating.
    if (std::isinf(value)) return value > 0 ? "+infinity" : "-infinity";
    // Adding +0.0 turns a negative zero into a positive zero, so "%+.0f" prints "+0".
    value += 0.0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f", value);
    return text;
}

std::unique_ptr<MatchPlayer> makePlayer(const PlayerSpec& player, long long maxSteps, long long turnMs, int& status) {
    // A brain needs no program; its time limit is passed as int, and --turn-ms is capped at
    // 3,600,000, which fits.
    if (player.kind == PlayerSpec::Brain) return std::make_unique<BrainPlayer>(player.text, static_cast<int>(turnMs));
    QuintoProgram program;
    std::optional<std::string> path;
    if (player.kind == PlayerSpec::Program) path = player.text;
    // status is set only on this path; a nullptr return always comes with the non-zero status from
    // loading.
    status = loadQuintoProgram(path, player.syntax, program);
    if (status) return nullptr;
    const std::string description = player.kind == PlayerSpec::Standard ? std::string("the standard player")
                                                                      : "the program " + player.text;
    return std::make_unique<ProgramPlayer>(std::move(program), maxSteps, description);
}

}  // namespace

int quintoMatchCommand(ArgumentList& args) {
    std::vector<PlayerSpec> named;
    int syntax = zolt::syntax::kZoltEnglish;
    // games stays -1 until --games is given; it is filled in after the openings are known.
    long long games = -1, maxSteps = kDefaultTurnSteps, turnMs = kDefaultTurnMilliseconds;
    bool swap = false;
    std::optional<std::string> openingsPath, recordPath;
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        // On a bad count the lambda prints the usage message itself and the caller returns exit
        // status 2.
        const auto count = [&](const char* option, long long& into, long long least) {
            if (parseCount(*value, into) && into >= least) return true;
            usageError(std::string(option) + " takes a count of at least " + std::to_string(least) + ", not '" + *value + "'");
            return false;
        };
        // --syntax is tried first with no !missing guard, because no earlier option can have run
        // in this pass.
        if (args.takeOption("--syntax", value, missing)) {
            const auto index = syntaxForWord(*value);
            if (!index) return 2;
            syntax = *index;
        } else if (!missing && args.takeOption("--brain", value, missing)) {
            if (value->empty()) return usageError("--brain needs a command");
            named.push_back({PlayerSpec::Brain, *value, syntax});
        } else if (!missing && args.takeOption("--games", value, missing)) {
            if (!count("--games", games, 1)) return 2;
        } else if (!missing && args.takeOption("--max-steps", value, missing)) {
            if (!count("--max-steps", maxSteps, 0)) return 2;
        } else if (!missing && args.takeOption("--turn-ms", value, missing)) {
            // A value over an hour gets its own message here; other failures have already been
            // reported inside count.
            if (!count("--turn-ms", turnMs, 1) || turnMs > 3'600'000)
                return turnMs > 3'600'000 ? usageError("--turn-ms is at most 3600000 (an hour)") : 2;
        } else if (!missing && args.takeOption("--openings", value, missing)) {
            openingsPath = value;
        } else if (!missing && args.takeOption("--record", value, missing)) {
            recordPath = value;
        } else if (missing) {
            return usageError(args.peek() + " needs a value");
        } else if (args.peek() == "--swap") {
            args.take();
            swap = true;
        } else if (!args.nextIsOption()) {
            const std::string word = args.take();
            if (word == "standard") named.push_back({PlayerSpec::Standard, word, syntax});
            else named.push_back({PlayerSpec::Program, word, syntax});
        } else {
            return usageError("quinto match: unexpected argument '" + args.peek() + "'");
        }
    }
    // Exactly two players: the first named is A, the second B.
    if (named.size() != 2)
        return usageError("quinto match takes two players (standard, a program file, or --brain \"COMMAND\"), not " +
                          std::to_string(named.size()));
    for (const PlayerSpec& player : named)
        if (player.kind == PlayerSpec::Program && (player.text.empty() || player.text == "-"))
            return usageError("quinto match: a player program must be a file");

    std::vector<Opening> openings = builtInOpenings();
    if (openingsPath)
        if (const int status = readOpenings(*openingsPath, openings)) return status;
    // By default two games per opening, so each opening is played once with each player on
    // crosses.
    if (games < 0) games = 2 * static_cast<long long>(openings.size());

    std::unique_ptr<MatchPlayer> players[2];
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        players[i] = makePlayer(named[i], maxSteps, turnMs, status);
        if (!players[i]) return status;
    }
    std::ofstream record;
    if (recordPath) {
        record.open(*recordPath, std::ios::binary | std::ios::trunc);
        if (!record) return usageError("cannot write the record " + *recordPath);
    }
    ::signal(SIGPIPE, SIG_IGN);  // a brain that ended is a lost game, not the end of the match

    std::cout << "A: " << players[0]->description() << "\nB: " << players[1]->description() << "\n";
    // The score is kept from A's side: wins are A's wins, losses are B's wins.
    boardgame::MatchScore score;
    for (long long game = 0; game < games; ++game) {
        // Each pair of games shares an opening, and the list wraps around: with 3 openings, games
        // 0 and 1 use opening 0, and games 6 and 7 use it again.
        const std::size_t openingIndex = static_cast<std::size_t>(game / 2) % openings.size();
        // A plays the crosses in the first game of each pair (B with --swap), then the colours swap.
        const int crossesIndex = (game % 2 == 0) == !swap ? 0 : 1;
        const GameResult result = playGame(players[crossesIndex].get(), players[1 - crossesIndex].get(),
                                           openings[openingIndex], crossesIndex);
        const std::string outcome = result.winner < 0 ? "draw" : playerLetter(result.winner) + " wins";
        std::cout << "game " << game + 1 << ": opening " << openingIndex + 1 << ", " << playerLetter(crossesIndex)
                  << " crosses, " << playerLetter(1 - crossesIndex) << " noughts: " << outcome << " (" << result.how
                  << ")\n"
                  << std::flush;
        if (result.winner == 0) ++score.wins;
        else if (result.winner == 1) ++score.losses;
        else ++score.draws;
        if (record) {
            const bool crossesWon = result.winner == crossesIndex;
            // The record's token is by colour: "1-0" when the crosses won, "0-1" when the noughts
            // did.
            const char* token = result.winner < 0 ? "1/2-1/2" : crossesWon ? "1-0" : "0-1";
            record << result.moves << " # " << token << " crosses " << playerLetter(crossesIndex) << ", noughts "
                   << playerLetter(1 - crossesIndex) << ": " << result.how << "\n"
                   << std::flush;
        }
    }
    const boardgame::RatingDifference rating = boardgame::ratingDifference(score);
    char percent[16];
    // std::max keeps the divisor at least 1.
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * score.points() / std::max(1, score.games()));
    std::cout << "A against B: " << score.games() << " games, A won " << score.wins << ", lost " << score.losses
              << ", drew " << score.draws << "; score " << score.points() << " of " << score.games() << " ("
              << percent << "%)\n"
              << "rating difference of A: " << signedRating(rating.value);
    // An infinite rating has no interval, so the summary explains it instead.
    if (std::isinf(rating.value))
        std::cout << " (" << (rating.value > 0 ? "A" : "B") << " took every point: there is no finite estimate)\n";
    else
        std::cout << ", 95% interval " << signedRating(rating.low) << " to " << signedRating(rating.high) << "\n";
    // The flush at the end is checked so that a write that failed partway through is reported with
    // an error status.
    if (record && !record.flush()) return usageError("the record " + *recordPath + " could not be written whole");
    return 0;
}

}  // namespace zoltc
