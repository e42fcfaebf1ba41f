// zoltc quinto: one computer turn on a position, or the five-in-a-row check, as the game does them;
// the brain and the match have files of their own.
#include <cstdio>
#include <iostream>
#include <memory>

#include "boardgame/core/board.h"
#include "boardgame/core/computerturn.h"
#include "boardgame/core/position.h"
#include "boardgame/core/squarevalues.h"
#include "syntax/statement_map.h"
#include "syntax/syntaxes.h"
#include "tools/zoltc/commands.h"
#include "tools/zoltc/quinto_commands.h"
#include "tools/zoltc/quinto_player.h"
#include "tools/zoltc/trace_printer.h"

namespace zoltc {
namespace {

// 0, or the exit status after the reason was printed.
int readPositionFrom(const std::string& path, boardgame::Board& board) {
    std::string text;
    if (const int status = readInput(path, kLargestProgramText, text)) return status;
    const boardgame::PositionReading reading = boardgame::readPosition(text, board);
    if (!reading.ok) {
        std::cerr << "zoltc: " << (path.empty() || path == "-" ? std::string("standard input") : path)
                  << " is not a position: " << reading.problem << "\n";
        return 1;
    }
    return 0;
}

// A square as the script sees it: 1-based x (column) and y (row).
std::string scriptSquare(const boardgame::Square& s) {
    return std::to_string(s.column + 1) + "," + std::to_string(s.row + 1);
}

// What the commands that run one computer turn take: the player program, a step limit, the
// position, and the square (trace) or the name (values) some of them look at.
struct TurnOptions {
    std::optional<std::string> programPath, syntaxWord, square, shown;
    long long maxSteps = -1;
    std::string positionPath;
    bool positionGiven = false;
    int syntaxIndex = zolt::syntax::kZoltEnglish;
};

// 0, or the exit status after the reason was printed. `extra` names the option the action takes
// besides the common ones ("--square", "--show" or none).
int readTurnOptions(ArgumentList& args, const std::string& action, std::string_view extra, TurnOptions& o) {
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        if (args.takeOption("--program", value, missing)) {
            o.programPath = value;
        } else if (!missing && args.takeOption("--syntax", value, missing)) {
            o.syntaxWord = value;
        } else if (!missing && args.takeOption("--max-steps", value, missing)) {
            if (!parseCount(*value, o.maxSteps)) return usageError("--max-steps takes a count, not '" + *value + "'");
        } else if (!missing && extra == "--square" && args.takeOption("--square", value, missing)) {
            o.square = value;
        } else if (!missing && extra == "--show" && args.takeOption("--show", value, missing)) {
            o.shown = value;
        } else if (missing) {
            return usageError(args.peek() + " needs a value");
        } else if (!o.positionGiven && !args.nextIsOption()) {
            o.positionPath = args.take();
            o.positionGiven = true;
        } else {
            return usageError("quinto " + action + ": unexpected argument '" + args.peek() + "'");
        }
    }
    if (o.syntaxWord && !o.programPath) return usageError("quinto " + action + ": --syntax goes with --program");
    if (o.syntaxWord) {
        const auto index = syntaxForWord(*o.syntaxWord);
        if (!index) return 2;
        o.syntaxIndex = *index;
    }
    const bool programFromInput = o.programPath && (o.programPath->empty() || *o.programPath == "-");
    if (programFromInput && (o.positionPath.empty() || o.positionPath == "-"))
        return usageError("quinto " + action + ": the program and the position cannot both come from standard input");
    return 0;
}

// The player compiled and the position read; the caller puts the board in the engine. 0, or the
// exit status after the reason was printed.
int setUpTurn(const TurnOptions& options, QuintoProgram& player, boardgame::Board& board) {
    if (const int status = loadQuintoProgram(options.programPath, options.syntaxIndex, player)) return status;
    return readPositionFrom(options.positionPath, board);
}

int moveCommand(ArgumentList& args) {
    TurnOptions options;
    if (const int status = readTurnOptions(args, "move", {}, options)) return status;
    QuintoProgram player;
    boardgame::Board board;
    if (const int status = setUpTurn(options, player, board)) return status;
    player.engine->board = &board;
    const int code = boardgame::ComputerTurn(*player.engine, player.program, options.maxSteps);
    if (code == zolt::kMoveMade) {
        const boardgame::Square s = *board.lastComputerMark();
        std::cout << "move " << s.column + 1 << " " << s.row + 1 << "\n";
        return 0;
    }
    if (code != 0) return reportError(code, {});
    std::cout << "no move\n";
    return 0;
}

int checkCommand(ArgumentList& args) {
    std::string positionPath;
    if (!args.empty()) positionPath = args.take();
    if (!args.empty()) return usageError("quinto check: unexpected argument '" + args.peek() + "'");
    boardgame::Board board;
    if (const int status = readPositionFrom(positionPath, board)) return status;
    // The user's five first: the game checks the cross before the computer answers.
    for (const auto& [code, mark] : {std::pair{int{boardgame::kCross}, 'X'}, std::pair{int{boardgame::kNought}, 'O'}}) {
        if (!board.FindFive(code)) continue;
        std::cout << "five " << mark;
        for (const boardgame::Square& s : board.WinningLine()) std::cout << " " << scriptSquare(s);
        std::cout << "\n";
        return 0;
    }
    std::cout << "none\n";
    return 0;
}

// A square given as "X,Y", both from 1 to 20.
std::optional<std::pair<int, int>> parseSquare(const std::string& text) {
    const auto comma = text.find(',');
    long long x = 0, y = 0;
    if (comma == std::string::npos || !parseCount(text.substr(0, comma), x) || !parseCount(text.substr(comma + 1), y) ||
        x < 1 || x > 20 || y < 1 || y > 20)
        return std::nullopt;
    return std::pair{static_cast<int>(x), static_cast<int>(y)};
}

// The trace of the run for one square of the turn, with the variables as the runs over the
// squares before it left them.
int traceCommand(ArgumentList& args) {
    TurnOptions options;
    if (const int status = readTurnOptions(args, "trace", "--square", options)) return status;
    if (!options.square) return usageError("quinto trace needs --square X,Y");
    const auto square = parseSquare(*options.square);
    if (!square) return usageError("--square takes X,Y from 1 to 20, not '" + *options.square + "'");
    QuintoProgram player;
    boardgame::Board board;
    if (const int status = setUpTurn(options, player, board)) return status;
    zolt::Engine& engine = *player.engine;
    engine.board = &board;

    // Positions in the program as the player's syntax writes it.
    auto written = std::make_shared<zolt::syntax::WrittenProgram>(zolt::syntax::writeWithStatements(
        options.syntaxIndex, player.internal, engine.statementsFrom(player.program), zolt::VocabularyKind::Board));
    TracePrinter tracer(written->text, [written](zolt::StatementSpan s) { return written->surfaceOf(s); },
                        TracePrinter::kDefaultLimit, std::cout);
    bool reached = false;
    boardgame::RunWatch watch;
    watch.before = [&](double x, double y) {
        const bool here = x == square->first && y == square->second;
        reached = reached || here;
        engine.setStepObserver(here ? &tracer : nullptr);
    };
    watch.after = [&](double, double) { engine.setStepObserver(nullptr); };
    const int code = boardgame::ComputerTurn(engine, player.program, options.maxSteps, &watch);
    if (!reached) {
        std::cerr << "zoltc: the turn ended before the square " << square->first << "," << square->second << "\n";
        return 1;
    }
    return code == 0 || code == zolt::kMoveMade ? 0 : reportError(code, {});
}

// The value of a variable after the run for each square of one turn, as a 20 x 20 grid.
int valuesCommand(ArgumentList& args) {
    TurnOptions options;
    if (const int status = readTurnOptions(args, "values", "--show", options)) return status;
    if (!options.shown) return usageError("quinto values needs --show NAME");
    const auto name = toEngineText(*options.shown, "the name");
    if (!name) return 2;
    QuintoProgram player;
    boardgame::Board board;
    if (const int status = setUpTurn(options, player, board)) return status;
    zolt::Engine& engine = *player.engine;
    engine.board = &board;

    boardgame::SquareValues values({&engine.cell(*name)});
    const boardgame::RunWatch watch = values.recorder();
    const int code = boardgame::ComputerTurn(engine, player.program, options.maxSteps, &watch);
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            std::cout << (column ? "\t" : "");
            if (const auto value = values.at(0, {column, row})) {
                char text[40];
                std::snprintf(text, sizeof text, "%.17g", *value);
                std::cout << text;
            } else {
                std::cout << '.';
            }
        }
        std::cout << "\n";
    }
    return code == 0 || code == zolt::kMoveMade ? 0 : reportError(code, {});
}

}  // namespace

int quintoCommand(ArgumentList& args) {
    if (args.empty()) return usageError("quinto needs 'move', 'check', 'trace', 'values', 'brain' or 'match'");
    const std::string action = args.take();
    if (action == "move") return moveCommand(args);
    if (action == "check") return checkCommand(args);
    if (action == "trace") return traceCommand(args);
    if (action == "values") return valuesCommand(args);
    if (action == "brain") return quintoBrainCommand(args);
    if (action == "match") return quintoMatchCommand(args);
    return usageError("quinto: unknown action '" + action + "' (move, check, trace, values, brain or match)");
}

}  // namespace zoltc
