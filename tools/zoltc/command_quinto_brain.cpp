// zoltc quinto brain: the standard player or a player program as a brain of the gomoku-AI line
// protocol. The brain's own stones are the program's noughts, the manager's other player's are
// crosses, and every move request runs the program over the board as the game's computer turn does.
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "boardgame/core/playerturn.h"
#include "engine/errors.h"
#include "syntax/syntaxes.h"
#include "text/cp1251.h"
#include "tools/zoltc/protocol_lines.h"
#include "tools/zoltc/quinto_commands.h"
#include "tools/zoltc/quinto_player.h"

namespace zoltc {
namespace {

// The step limit each move request passes to PlayTurn when --max-steps is not given; a program
// that runs past it gets the "ran past N steps" MESSAGE before its move.
constexpr long long kDefaultTurnSteps = 10'000'000;

using boardgame::Board;
using boardgame::Square;

// One line of text for a MESSAGE or ERROR answer: no line breaks or other control bytes.
std::string oneLine(std::string text) {
    // The cast to unsigned char keeps bytes of 0x80 and above (Windows-1251 or UTF-8 letters) from
    // counting as control bytes where char is signed; "a\nb\r\n" becomes "a b" once the trailing
    // spaces are trimmed.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return std::string(trimmed(text));
}

// One protocol session: answer() takes the manager's lines one at a time, keeps the game in board_
// and, between BOARD and DONE, builds a separate position in sentBoard_.
class Brain {
public:
    // The player is held by reference, so the QuintoProgram must outlive the Brain, as it does in
    // quintoBrainCommand.
    Brain(QuintoProgram& player, long long maxSteps) : player_(player), maxSteps_(maxSteps) {}

    // The answer lines to one line from the manager (none for INFO, END and empty lines).
    std::vector<std::string> answer(std::string_view line);
    // Checked by the caller after every line, so that END stops the brain before any later input
    // is answered.
    bool ended() const { return ended_; }

private:
    // word is the first token already upper-cased and rest the trimmed remainder, so "turn 3,4"
    // and "TURN  3,4" are handled alike.
    std::vector<std::string> command(const std::string& word, std::string_view rest);
    std::vector<std::string> boardLine(std::string_view line);
    std::vector<std::string> move();
    std::string about() const;
    // The square of a TURN, TAKEBACK or PLAY; nullopt with `problem` set when it is not one.
    std::optional<Square> squareOf(const std::string& word, std::string_view text, std::string& problem) const;

    QuintoProgram& player_;
    long long maxSteps_;
    // The game as the brain sees it: kNought for its own stones and kCross for the other player's.
    Board board_;
    // Set by START or RECTSTART; until then every game command is refused with an ERROR.
    bool started_ = false;
    bool ended_ = false;
    // Between BOARD and DONE: the position being sent, and the first line that was wrong.
    bool readingBoard_ = false;
    // Built apart from board_, so that a BOARD block with a bad line leaves the game as it was.
    Board sentBoard_;
    // Only the first wrong line is kept; later lines up to DONE are ignored.
    std::string sentProblem_;
};

std::vector<std::string> Brain::answer(std::string_view line) {
    line = trimmed(line);
    // Inside a BOARD block every line, even an empty one, goes to boardLine, and only there are
    // END and DONE recognised.
    if (readingBoard_) return boardLine(line);
    if (line.empty()) return {};
    // The word ends at the first space or tab; with neither, rest is empty. For "RECTSTART 20,20"
    // the word is "RECTSTART" and rest is "20,20".
    const std::size_t blank = line.find_first_of(" \t");
    const std::string word = upperCase(line.substr(0, blank));
    const std::string_view rest = blank == std::string_view::npos ? std::string_view() : trimmed(line.substr(blank));
    return command(word, rest);
}

std::vector<std::string> Brain::command(const std::string& word, std::string_view rest) {
    // These four commands come before the started_ check, so INFO, END, ABOUT and START work
    // before any board exists.
    if (word == "INFO") return {};  // no key changes how a quinto player plays
    if (word == "END") {
        ended_ = true;
        return {};
    }
    if (word == "ABOUT") return {about()};
    // RECTSTART reads WIDTH,HEIGHT through parseSquare; START then overrides that with a single
    // number, so "START 20" gives Square{20, 20} and "START 20,20" is refused.
    if (word == "START" || word == "RECTSTART") {
        std::optional<Square> size = parseSquare(rest);
        if (word == "START") {
            const std::optional<int> side = parseWholeNumber(rest);
            size = side ? std::optional<Square>(Square{*side, *side}) : std::nullopt;
        }
        if (!size)
            return {"ERROR " + word + " takes the board's size" + (word == "START" ? "" : " as WIDTH,HEIGHT") +
                    ", not '" + oneLine(std::string(rest)) + "'"};
        // Only a board of kBoardSize by kBoardSize is accepted; any other size is an ERROR and
        // leaves started_ unchanged.
        if (size->column != boardgame::kBoardSize || size->row != boardgame::kBoardSize)
            return {"ERROR quinto plays on a 20 x 20 board only, not " + std::to_string(size->column) + " x " +
                    std::to_string(size->row)};
        // A repeated START clears the board as well, so it starts a new game just as RESTART does.
        board_.ResetBoard();
        started_ = true;
        return {"OK"};
    }
    const bool gameCommand = word == "RESTART" || word == "BEGIN" || word == "TURN" || word == "BOARD" ||
                             word == "TAKEBACK" || word == "PLAY";
    if (!gameCommand) return {"UNKNOWN '" + oneLine(word) + "' is not a command this brain knows"};
    if (!started_) return {"ERROR no board yet: START 20 comes first"};
    if (word == "RESTART") {
        board_.ResetBoard();
        return {"OK"};
    }
    // BEGIN asks for the brain's move on the current board, which it does not clear.
    if (word == "BEGIN") return move();
    // BOARD gets no answer of its own; the reply comes at DONE.
    if (word == "BOARD") {
        readingBoard_ = true;
        sentBoard_.ResetBoard();
        sentProblem_.clear();
        return {};
    }
    std::string problem;
    const std::optional<Square> square = squareOf(word, rest, problem);
    if (!square) return {"ERROR " + problem};
    // TURN, TAKEBACK and PLAY all reach this point only with a square that is on the board.
    const int code = board_.at(square->column, square->row);
    if (word == "TAKEBACK") {
        // TAKEBACK removes whichever stone is there, the brain's own or the other player's.
        if (code == boardgame::kEmpty) return {"ERROR there is no stone on " + formatSquare(*square) + " to take back"};
        board_.set(square->column, square->row, boardgame::kEmpty);
        return {"OK"};
    }
    if (code != boardgame::kEmpty) return {"ERROR the square " + formatSquare(*square) + " is taken"};
    if (word == "PLAY") {
        // PLAY puts down the brain's own stone where the manager says and echoes the square
        // without running the program.
        board_.set(square->column, square->row, boardgame::kNought);
        return {formatSquare(*square)};
    }
    // The order matters: the other player's cross goes down first, so the program sees it when it
    // chooses its reply.
    board_.set(square->column, square->row, boardgame::kCross);  // TURN: the other player's move
    return move();
}

std::optional<Square> Brain::squareOf(const std::string& word, std::string_view text, std::string& problem) const {
    const std::optional<Square> square = parseSquare(text);
    // An unparsable text becomes {-1, -1}, which onBoard rejects, so a single check covers both
    // bad syntax and squares off the board.
    const Square read = square.value_or(Square{-1, -1});
    if (!Board::onBoard(read.column, read.row)) {
        problem = word + " takes X,Y with both from 0 to 19, not '" + oneLine(std::string(text)) + "'";
        return std::nullopt;
    }
    return square;
}

// A line between BOARD and DONE: "X,Y,1" for the brain's own stone, "X,Y,2" for the other's.
std::vector<std::string> Brain::boardLine(std::string_view line) {
    // Blank lines inside a BOARD block are skipped without an answer.
    if (line.empty()) return {};
    const std::string word = upperCase(line);
    if (word == "END") {
        readingBoard_ = false;
        ended_ = true;
        return {};
    }
    if (word == "DONE") {
        // readingBoard_ is cleared before the result is known, so after a failed block the brain
        // is back to reading ordinary commands.
        readingBoard_ = false;
        if (!sentProblem_.empty()) return {"ERROR " + sentProblem_ + "; the board is as it was"};
        // The sent position replaces the whole board: squares not named in the block become empty.
        for (int column = 0; column < boardgame::kBoardSize; ++column)
            for (int row = 0; row < boardgame::kBoardSize; ++row) board_.set(column, row, sentBoard_.at(column, row));
        return move();
    }
    if (!sentProblem_.empty()) return {};
    // Splitting at the last comma: "3,4,1" gives the square text "3,4" and the field "1"; a line
    // with no comma fails the format check.
    const std::size_t lastComma = line.rfind(',');
    const std::optional<Square> square =
        lastComma == std::string_view::npos ? std::nullopt : parseSquare(line.substr(0, lastComma));
    const Square s = square.value_or(Square{-1, -1});
    const std::string_view field = lastComma == std::string_view::npos ? "" : trimmed(line.substr(lastComma + 1));
    const std::string shown = "BOARD line '" + oneLine(std::string(line)) + "'";
    // The checks run in order (format, then range, then duplicates), and each failure fills
    // sentProblem_, which makes the rest of the block ignored.
    if (!square || (field != "1" && field != "2")) {
        sentProblem_ = shown + " is not X,Y,1 (own stone) or X,Y,2 (opponent's stone)";
    } else if (!Board::onBoard(s.column, s.row)) {
        sentProblem_ = shown + " lies off the 20 x 20 board";
    } else if (sentBoard_.at(s.column, s.row) != boardgame::kEmpty) {
        sentProblem_ = shown + " names a square already given";
    } else {
        // A field of "1" is the brain's own stone, a nought; "2" is the other player's, a cross.
        sentBoard_.set(s.column, s.row, field == "1" ? boardgame::kNought : boardgame::kCross);
    }
    return {};
}

std::vector<std::string> Brain::move() {
    const boardgame::TurnOutcome turn =
        boardgame::PlayTurn(*player_.engine, player_.program, board_, boardgame::kNought, maxSteps_, true);
    // A turn with no move at all is reported as a full board.
    if (!turn.move) return {"ERROR the board is full"};
    std::vector<std::string> lines;
    // A fallback turn gets a MESSAGE line first: code 0 means the program made no move,
    // kRunStopped the step limit, and any other code is described by its message, or by its
    // category when the message is empty.
    if (turn.fallback) {
        std::string why = player_.name;
        if (turn.code == 0) {
            why += " made no move";
        } else if (turn.code == zolt::kRunStopped) {
            why += " ran past " + std::to_string(maxSteps_) + " steps";
        } else {
            const zolt::ErrorText text = zolt::describeError(turn.code, {});
            std::string said = oneLine(text.message);
            if (said.empty()) said = oneLine(text.category);
            // The error text is in Windows-1251, so it is converted to UTF-8 before it is written.
            why += " stopped with error " + std::to_string(turn.code) + " (" + mindloom::cp1251ToUtf8(said) + ")";
        }
        lines.push_back("MESSAGE " + oneLine(why) + "; it plays the first empty square, " + formatSquare(*turn.move));
    }
    // The square is always the last line of the answer, after any MESSAGE.
    lines.push_back(formatSquare(*turn.move));
    return lines;
}

std::string Brain::about() const {
    std::string name = player_.name;
    // Double quotes in the name become single quotes so that they cannot close the quoted name
    // field early.
    for (char& c : name)
        if (c == '"') c = '\'';
    return "name=\"" + oneLine(name) + "\", version=\"1.0\", author=\"Mindloom quinto\", country=\"unknown\"";
}

}  // namespace

int quintoBrainCommand(ArgumentList& args) {
    std::optional<std::string> programPath, syntaxWord;
    long long maxSteps = kDefaultTurnSteps;
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        // Each later option is tried only while no value is missing, so an option given without a
        // value falls straight through to the "needs a value" branch.
        if (args.takeOption("--program", value, missing)) {
            programPath = value;
        } else if (!missing && args.takeOption("--syntax", value, missing)) {
            syntaxWord = value;
        } else if (!missing && args.takeOption("--max-steps", value, missing)) {
            if (!parseCount(*value, maxSteps)) return usageError("--max-steps takes a count, not '" + *value + "'");
        } else if (missing) {
            return usageError(args.peek() + " needs a value");
        } else {
            return usageError("quinto brain: unexpected argument '" + args.peek() + "'");
        }
    }
    if (syntaxWord && !programPath) return usageError("quinto brain: --syntax goes with --program");
    // Standard input carries the manager's commands, so the program cannot be read from "-" or an
    // empty path.
    if (programPath && (programPath->empty() || *programPath == "-"))
        return usageError("quinto brain: the manager's commands come on standard input; the program needs a file");
    int syntaxIndex = zolt::syntax::kZoltEnglish;
    if (syntaxWord) {
        const auto index = syntaxForWord(*syntaxWord);
        // Exit status 2 is the same status the other bad-option cases here return.
        if (!index) return 2;
        syntaxIndex = *index;
    }
    QuintoProgram player;
    // With no --program the path stays nullopt, the same way the match command loads the standard
    // player.
    if (const int status = loadQuintoProgram(programPath, syntaxIndex, player)) return status;

    Brain brain(player, maxSteps);
    LineSplitter splitter;
    std::vector<std::string> lines;
    // Each answer is flushed at once because the manager waits for it; on END the loop stops with
    // the remaining lines unanswered.
    auto answerLines = [&]() {
        for (const std::string& line : lines) {
            for (const std::string& answer : brain.answer(line)) std::cout << answer << '\n' << std::flush;
            if (brain.ended()) return;
        }
        lines.clear();
    };
    char buffer[4096];
    for (;;) {
        // read returns as soon as any bytes arrive, so a command is answered without waiting for a
        // full buffer.
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // End of input, or any read error other than an interrupted call, ends the session.
        if (got <= 0) break;
        // The splitter appends only complete lines and keeps a trailing partial line for the next
        // read.
        splitter.feed(std::string_view(buffer, static_cast<std::size_t>(got)), lines);
        answerLines();
        if (brain.ended()) return 0;
    }
    // A last line that has no line break is still answered at end of input.
    if (auto last = splitter.rest()) lines.push_back(std::move(*last));
    answerLines();
    return 0;
}

}  // namespace zoltc
