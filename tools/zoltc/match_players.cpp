/*
 * Implements the two kinds of match player: ProgramPlayer runs a compiled quinto program through
 * PlayTurn, and BrainPlayer drives an outside process over a text line protocol. A BrainPlayer
 * needs newGame before its moves; newGame starts the process or sends it RESTART, sends START 20
 * and the INFO lines, and clears seenInGame_. Each move compares the board with seen_, the board
 * as the brain last knew it, to send TURN, BEGIN or a whole BOARD. It then reads lines through
 * answerLine until a square comes back. A brain that ends, overruns its time or answers without a
 * square is killed, so the next newGame starts it anew.
 */
#include "tools/zoltc/match_players.h"

#include "boardgame/core/playerturn.h"

namespace zoltc {

using boardgame::Board;
using boardgame::Square;

namespace {
// A brain's line as the match shows it: control bytes written \xHH, at most 60 bytes.
std::string shownLine(const std::string& line) {
    // For example, "A\tB" is shown as "A\x09B"; only the first 60 bytes are escaped and kept.
    std::string shown;
    for (const char c : line.substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static const char* hex = "0123456789abcdef";
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        } else {
            shown += c;
        }
    }
    // The length check uses the original line, so "..." is added only when bytes were cut off.
    return line.size() > 60 ? shown + "..." : shown;
}
}  // namespace

ProgramPlayer::ProgramPlayer(QuintoProgram program, long long maxSteps, std::string description)
    : program_(std::move(program)), maxSteps_(maxSteps), description_(std::move(description)) {}

MoveAnswer ProgramPlayer::move(const Board& board, int side) {
    // The program plays on a copy, so the match board stays as the match keeps it.
    Board scratch = board;
    const boardgame::TurnOutcome turn =
        boardgame::PlayTurn(*program_.engine, program_.program, scratch, side, maxSteps_, true);
    MoveAnswer answer;
    answer.square = turn.move;
    if (!turn.move) answer.problem = "found no empty square";
    // With a fallback a square was still played, so only a message explains it; problem is set
    // only when there was no square at all.
    if (turn.fallback)
        answer.messages.push_back(
            turn.code == 0                   ? "made no move; the first empty square was played for it"
            : turn.code == zolt::kRunStopped ? "ran past --max-steps; the first empty square was played for it"
                                             : "stopped with error " + std::to_string(turn.code) +
                                                   "; the first empty square was played for it");
    return answer;
}

BrainPlayer::BrainPlayer(std::string command, int turnMilliseconds)
    : command_(std::move(command)), turnMilliseconds_(turnMilliseconds) {}

BrainProcess::Deadline BrainPlayer::deadline() const {
    // Each deadline counts from the moment of the call; move takes a single deadline for all of
    // its lines, SUGGEST rounds included.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(turnMilliseconds_);
}

bool BrainPlayer::answerLine(BrainProcess::Deadline until, std::string& line, MoveAnswer& answer, const char* asked) {
    for (;;) {
        const BrainProcess::Read read = process_->readLine(until, line);
        if (read == BrainProcess::Read::Line) {
            // Only the first word is compared, after upper-casing, so "message hi" counts too;
            // substr(7) skips the word MESSAGE before trimming.
            const std::string word = upperCase(line.substr(0, line.find(' ')));
            if (word == "MESSAGE") {
                answer.messages.push_back(shownLine(std::string(trimmed(std::string_view(line).substr(7)))));
                continue;
            }
            if (word == "DEBUG") continue;
            return true;
        }
        // Closed means the brain's output ended; any other read that is not a line is reported as
        // running out of time.
        answer.problem = read == BrainProcess::Read::Closed
                             ? std::string("ended without answering ") + asked
                             : "gave no answer to " + std::string(asked) + " within " +
                                   std::to_string(turnMilliseconds_) + " ms";
        process_->kill();  // a brain that overran its time is not asked again; the next game starts it anew
        return false;
    }
}

bool BrainPlayer::expectOk(const char* command, std::string& problem) {
    MoveAnswer said;
    std::string line;
    // When the send fails, answerLine is not called, and the problem is filled in below.
    if (!process_->send(command) || !answerLine(deadline(), line, said, command)) {
        // Whether the pipe broke while writing or the brain's output ended first depends on timing
        // alone, so both are told the same way.
        if (said.problem.empty()) said.problem = std::string("ended without answering ") + command;
        problem = said.problem;
        process_->kill();
        return false;
    }
    // Any answer other than OK is a problem, but the process is left running here.
    if (upperCase(std::string(trimmed(line))) == "OK") return true;
    problem = "answered '" + shownLine(line) + "' to " + command;
    return false;
}

bool BrainPlayer::newGame(std::string& problem) {
    // Cleared so that the first move of the game sends BEGIN or a whole BOARD, never TURN.
    seenInGame_ = false;
    // A running brain that got past START is reused through RESTART; otherwise a new process
    // replaces the old one.
    if (process_ && process_->running() && played_) {
        if (expectOk("RESTART", problem)) return true;
        process_->stop();  // a brain that cannot restart is started again, as the protocol has it
    }
    process_ = std::make_unique<BrainProcess>(command_);
    played_ = false;
    if (!process_->start(problem)) {
        problem = "could not be started: " + problem;
        return false;
    }
    if (!expectOk("START 20", problem)) return false;
    // What a tournament tells its brains; quinto's rule is five or more in a row.
    for (const std::string& info : {"INFO timeout_turn " + std::to_string(turnMilliseconds_),
                                    std::string("INFO timeout_match 0"), std::string("INFO max_memory 0"),
                                    std::string("INFO game_type 1"), std::string("INFO rule 0")})
        process_->send(info);
    played_ = true;
    return true;
}

MoveAnswer BrainPlayer::move(const Board& board, int side) {
    MoveAnswer answer;
    if (!process_ || !process_->running()) {
        answer.problem = "is not running";
        return answer;
    }
    const int other = side == boardgame::kCross ? boardgame::kNought : boardgame::kCross;
    // What changed since the brain last saw the board: one stone of the other side is a TURN.
    std::optional<Square> turn;
    int changes = 0;
    for (int row = 0; row < boardgame::kBoardSize; ++row)
        for (int column = 0; column < boardgame::kBoardSize; ++column)
            if (board.at(column, row) != seen_.at(column, row)) {
                ++changes;
                if (seen_.at(column, row) == boardgame::kEmpty && board.at(column, row) == other)
                    turn = Square{column, row};
            }
    std::string asked;
    bool sent = true;
    // TURN only when exactly one square changed and it is a new stone of the other side; for
    // example, seen_ holds the brain's own 10,10 and the only change is the opponent's 9,9.
    if (seenInGame_ && changes == 1 && turn) {
        asked = "TURN " + formatSquare(*turn);
        sent = process_->send(asked);
    } else if (board.count(boardgame::kEmpty) == boardgame::kBoardSize * boardgame::kBoardSize) {
        asked = "BEGIN";
        sent = process_->send(asked);
    } else {
        // Before a whole BOARD, a brain already sent this game's position is told RESTART, so what
        // it was told earlier in the game is dropped.
        if (seenInGame_ && !expectOk("RESTART", answer.problem)) return answer;
        asked = "BOARD";
        sent = process_->send(asked);
        for (int row = 0; row < boardgame::kBoardSize && sent; ++row)
            for (int column = 0; column < boardgame::kBoardSize && sent; ++column)
                if (board.at(column, row) != boardgame::kEmpty)
                    sent = process_->send(formatSquare({column, row}) + (board.at(column, row) == side ? ",1" : ",2"));
        sent = sent && process_->send("DONE");
    }
    // Set even when sending failed; the process is killed below in that case.
    seenInGame_ = true;
    if (!sent) {
        answer.problem = "ended without answering " + asked;
        process_->kill();
        return answer;
    }
    const BrainProcess::Deadline until = deadline();
    std::string line;
    for (;;) {
        if (!answerLine(until, line, answer, asked.c_str())) return answer;
        const std::string_view said = trimmed(line);
        // A brain may only suggest a move; the manager then tells it to play that move.
        if (upperCase(said.substr(0, 8)) == "SUGGEST ") {
            const auto suggested = parseSquare(said.substr(8));
            if (suggested && process_->send("PLAY " + formatSquare(*suggested))) continue;
        }
        answer.square = parseSquare(said);
        if (!answer.square) {
            answer.problem = "answered '" + shownLine(line) + "' to " + asked + " instead of a move";
            process_->kill();  // whatever else it has written is not read as the answer to the next game
            return answer;
        }
        break;
    }
    // seen_ takes the board plus the brain's own move, when that square is on the board and empty,
    // so that on the next turn the opponent's reply is the only change.
    seen_ = board;
    if (Board::onBoard(answer.square->column, answer.square->row) &&
        seen_.at(answer.square->column, answer.square->row) == boardgame::kEmpty)
        seen_.set(answer.square->column, answer.square->row, side);
    return answer;
}

}  // namespace zoltc
