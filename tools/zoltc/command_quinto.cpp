// zoltc quinto: one computer turn on a position, or the five-in-a-row check, as the game does them;
// the brain and the match have files of their own.
#include <iostream>

#include "board.h"
#include "commands.h"
#include "computerturn.h"
#include "position.h"
#include "quinto_commands.h"
#include "quinto_player.h"
#include "syntaxes.h"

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

int moveCommand(ArgumentList& args) {
    std::optional<std::string> programPath, syntaxWord;
    long long maxSteps = -1;
    std::string positionPath;
    bool positionGiven = false;
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        if (args.takeOption("--program", value, missing)) {
            programPath = value;
        } else if (!missing && args.takeOption("--syntax", value, missing)) {
            syntaxWord = value;
        } else if (!missing && args.takeOption("--max-steps", value, missing)) {
            if (!parseCount(*value, maxSteps)) return usageError("--max-steps takes a count, not '" + *value + "'");
        } else if (missing) {
            return usageError(args.peek() + " needs a value");
        } else if (!positionGiven && !args.nextIsOption()) {
            positionPath = args.take();
            positionGiven = true;
        } else {
            return usageError("quinto move: unexpected argument '" + args.peek() + "'");
        }
    }
    if (syntaxWord && !programPath) return usageError("quinto move: --syntax goes with --program");
    int syntaxIndex = zolt::syntax::kZoltEnglish;
    if (syntaxWord) {
        const auto index = syntaxForWord(*syntaxWord);
        if (!index) return 2;
        syntaxIndex = *index;
    }
    const bool programFromInput = programPath && (programPath->empty() || *programPath == "-");
    if (programFromInput && (positionPath.empty() || positionPath == "-"))
        return usageError("quinto move: the program and the position cannot both come from standard input");

    QuintoProgram player;
    if (const int status = loadQuintoProgram(programPath, syntaxIndex, player)) return status;
    zolt::Engine& engine = *player.engine;
    zolt::Instruction* program = player.program;

    boardgame::Board board;
    if (const int status = readPositionFrom(positionPath, board)) return status;
    engine.board = &board;
    const int code = boardgame::ComputerTurn(engine, program, maxSteps);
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

}  // namespace

int quintoCommand(ArgumentList& args) {
    if (args.empty()) return usageError("quinto needs 'move', 'check', 'brain' or 'match'");
    const std::string action = args.take();
    if (action == "move") return moveCommand(args);
    if (action == "check") return checkCommand(args);
    if (action == "brain") return quintoBrainCommand(args);
    if (action == "match") return quintoMatchCommand(args);
    return usageError("quinto: unknown action '" + action + "' (move, check, brain or match)");
}

}  // namespace zoltc
