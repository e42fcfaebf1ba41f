// A kept turn played again: the same runs see the same board and generator, the values after each
// square's run are those of the turn as played, and the game's engine and board stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardgame/core/board.h"
#include "boardgame/core/computerturn.h"
#include "boardgame/core/keptturn.h"
#include "boardgame/core/position.h"
#include "boardgame/core/squarevalues.h"

using boardgame::Board;
using boardgame::KeptTurn;
using boardgame::Square;
using boardgame::SquareValues;

namespace {

class KeptTurnTest : public ::testing::Test {
protected:
    KeptTurnTest() { engine.board = &board; }

    zolt::Instruction* compile(const std::string& text) {
        EXPECT_EQ(engine.CompileProgram(text), 0) << text;
        return engine.entryInstruction();
    }
    std::vector<const zolt::Cell*> cellsOf(const std::vector<std::string>& names) {
        std::vector<const zolt::Cell*> cells;
        for (const std::string& name : names) cells.push_back(&engine.cell(name));
        return cells;
    }
    // One turn as the game plays it, kept, with the values of `names` recorded while it ran.
    KeptTurn playKept(zolt::Instruction* program, SquareValues& values) {
        KeptTurn turn = KeptTurn::startingFrom(board, boardgame::kNought, engine, program);
        const boardgame::RunWatch watch = values.recorder();
        turn.code = boardgame::ComputerTurn(engine, program, -1, &watch);
        turn.move = board.lastComputerMark();
        return turn;
    }

    zolt::Engine engine{zolt::VocabularyKind::Board};
    Board board;
};

// A player whose thinking depends on the generator and on the board, and that remembers a count
// across squares: every square's value differs, so a replay that saw anything else would show it.
constexpr const char* kRandomPlayer =
    "runs=runs+1;r=rnddopoln();ifdo(square(x,y)$empty)v=r+runs*square(x+1,y);"
    "ifdo(v}best)best=v;bx=x;by=y;d_a_l:pusto();d_a_l:pusto();"
    "ifdo(x$20&y$20)move(bx,by);d_a_l:pusto();";

}  // namespace

TEST_F(KeptTurnTest, ReplaySeesTheSameRunsAndLeavesTheGameAsItWas) {
    zolt::Instruction* program = compile(kRandomPlayer);
    const std::vector<std::string> names{"runs", "r", "v", "best", "bx", "by"};
    // Two turns, so the second starts from a generator the first moved on.
    board.PlaceCross(4, 4);
    SquareValues first(cellsOf(names));
    playKept(program, first);
    board.PlaceCross(7, 3);
    SquareValues live(cellsOf(names));
    const KeptTurn turn = playKept(program, live);
    ASSERT_EQ(turn.code, zolt::kMoveMade);
    ASSERT_TRUE(turn.move);

    const Board afterTurn = board;
    const zolt::Random generator = engine.random;
    std::vector<double> variables;
    for (const auto& [name, cell] : engine.variables()) variables.push_back(*cell);

    SquareValues replayed(cellsOf(names));
    const int code = boardgame::ReplayTurn(engine, turn, replayed.recorder());
    EXPECT_EQ(code, zolt::kMoveMade);
    for (int row = 0; row < boardgame::kBoardSize; ++row)
        for (int column = 0; column < boardgame::kBoardSize; ++column)
            for (size_t k = 0; k < names.size(); ++k)
                ASSERT_EQ(replayed.at(k, {column, row}), live.at(k, {column, row}))
                    << names[k] << " at " << column << "," << row;

    EXPECT_EQ(boardgame::writePosition(board), boardgame::writePosition(afterTurn));
    EXPECT_EQ(board.lastComputerMark(), afterTurn.lastComputerMark());
    EXPECT_EQ(engine.board, &board);
    EXPECT_EQ(engine.random.next(), zolt::Random(generator).next());
    std::vector<double> variablesAfter;
    for (const auto& [name, cell] : engine.variables()) variablesAfter.push_back(*cell);
    EXPECT_EQ(variablesAfter, variables);
}

TEST_F(KeptTurnTest, SquaresTheTurnDidNotReachHaveNoValue) {
    // The run for (3, 2) fails: nothing is known of the squares after it.
    zolt::Instruction* program = compile("s=s+1;ifdo(x$3&y$2)s=1/0;d_a_l:pusto();");
    SquareValues values(cellsOf({"s"}));
    const KeptTurn turn = playKept(program, values);
    EXPECT_NE(turn.code, 0);
    EXPECT_EQ(values.at(0, {0, 0}), 1);
    EXPECT_EQ(values.at(0, {1, 1}), 22);
    EXPECT_TRUE(values.reached({2, 1}));
    EXPECT_FALSE(values.reached({3, 1}));
    EXPECT_EQ(values.at(0, {3, 1}), std::nullopt);
    EXPECT_EQ(values.at(1, {0, 0}), std::nullopt);  // no second cell was asked for
}

TEST_F(KeptTurnTest, RunsForSquaresOffTheBoardAreNotKept) {
    // After its first run the program sends the scan past the last column, where the turn ends.
    zolt::Instruction* program = compile("s=s+1;x=25;");
    SquareValues values(cellsOf({"s"}));
    playKept(program, values);
    EXPECT_EQ(values.at(0, {0, 0}), 1);
    int reached = 0;
    for (int row = 0; row < boardgame::kBoardSize; ++row)
        for (int column = 0; column < boardgame::kBoardSize; ++column) reached += values.reached({column, row});
    EXPECT_EQ(reached, 20);  // the first square of each row
}
