// "Show the thinking": what the board shows after a computer turn, checked against the values
// zoltc prints for the same position and program, and what becomes of it as the game goes on.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QStringList>
#include <QToolButton>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/changedialog.h"
#include "boardgame/core/position.h"
#include "boardgame/thinkingview.h"
#include "platform/qt/qcp1251.h"
#include "tests/boardgame/window_test_support.h"
#include "tests/support/zoltc_process.h"

using boardgame::Square;
using quintotest::ModalAnswers;
using quintotest::WindowTest;

namespace {

// A player that draws on the generator, so its values depend on where the generator stands.
constexpr const char* kRandomPlayer =
    "S=S+Random()*X;\r\nIf Square(X,Y)=Empty and S>Best Then (Best=S; BX=X; BY=Y;)\r\n"
    "If X=20 and Y=20 Then Move(BX,BY);\r\n";

// The grid `zoltc quinto values` prints: one value a square, row by row, none for '.'.
std::vector<std::optional<double>> zoltcValues(const std::string& arguments, const boardgame::Board& position) {
    const auto run = mindloom::testing::runZoltc("quinto values " + arguments, boardgame::writePosition(position));
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::optional<double>> values;
    for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts))
        for (const QString& field : line.split('\t'))
            values.push_back(field == "." ? std::nullopt : std::optional<double>(std::strtod(field.toLatin1(), nullptr)));
    EXPECT_EQ(values.size(), 400u);
    return values;
}

class ThinkingTest : public WindowTest {
protected:
    // The position the computer's last answer was chosen in: the board without that nought.
    boardgame::Board positionBeforeAnswer() {
        boardgame::Board board = window->board();
        const auto answer = board.lastComputerMark();
        EXPECT_TRUE(answer);
        if (answer) board.set(answer->column, answer->row, boardgame::kEmpty);
        return board;
    }
    void chooseName(const QString& name) {
        const int index = window->ThinkingName->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        window->ThinkingName->setCurrentIndex(index);
    }
    std::vector<std::optional<double>> shownValues() {
        std::vector<std::optional<double>> values;
        for (int row = 0; row < boardgame::kBoardSize; ++row)
            for (int column = 0; column < boardgame::kBoardSize; ++column)
                values.push_back(window->thinkingValue(column, row));
        return values;
    }
    QStringList names() {
        QStringList list;
        for (int k = 0; k < window->ThinkingName->count(); ++k) list << window->ThinkingName->itemText(k);
        return list;
    }
};

}  // namespace

TEST_F(ThinkingTest, BoardShowsTheValuesZoltcPrintsForTheSamePositionAndProgram) {
    struct Case {
        const char* english;  // the player typed in Zolt English; null: the standard player
        std::vector<const char*> names;
        std::vector<Square> crosses;  // zoltc's generator starts afresh: so must the one the window plays with
    };
    const Case cases[] = {{nullptr, {"sum", "most", "mark"}, {{9, 9}, {8, 8}}}, {kRandomPlayer, {"s", "best"}, {{9, 9}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? c.english : "Standard");
        startWindow();
        std::string program;
        if (c.english) {
            typeProgram(c.english);
            ModalAnswers answers;
            answers.expect<boardgame::TForm2>(boardgame::TForm2::Edit);
            leaveProgramPage();
            program = mindloom::testing::writeTempFile("player.en", c.english);
        }
        window->showThinking->trigger();
        for (const Square& cross : c.crosses) click(cross.column, cross.row);
        ASSERT_TRUE(window->thinkingShown());
        EXPECT_EQ(names().first(), c.names.front());  // the standard player's sum comes first
        if (!c.english)
            EXPECT_EQ(names(), QString("sum a в c f n1 n2 mark most хх уу").split(' '));
        const boardgame::Board position = positionBeforeAnswer();
        for (const char* name : c.names) {
            SCOPED_TRACE(name);
            chooseName(name);
            const std::string arguments =
                (c.english ? "--program '" + program + "' --syntax english " : std::string()) + "--show " + name;
            EXPECT_EQ(shownValues(), zoltcValues(arguments, position));
            // Squares taken before the turn keep their marks; the others show the values.
            const boardgame::ThinkingPicture& picture = window->thinkingView->picture();
            for (int row = 0; row < boardgame::kBoardSize; ++row)
                for (int column = 0; column < boardgame::kBoardSize; ++column)
                    EXPECT_EQ(picture.at(column, row), position.at(column, row) == boardgame::kEmpty
                                                           ? window->thinkingValue(column, row)
                                                           : std::nullopt);
            EXPECT_EQ(picture.chosen, window->board().lastComputerMark());
        }
        if (!program.empty()) std::remove(program.c_str());
    }
}

// The thinking tells of the computer's last mark on the board: a cross hides it until the answer,
// Take back brings back the turn before, a new game has none; turning it off keeps it for later.
TEST_F(ThinkingTest, ThinkingFollowsTheLastComputerTurnOnTheBoard) {
    window->showThinking->trigger();
    EXPECT_FALSE(window->thinkingShown());  // no computer turn yet
    EXPECT_FALSE(window->thinkingView->isVisibleTo(window.get()));
    click(9, 9);
    const auto firstAnswer = window->board().lastComputerMark();
    const std::vector<std::optional<double>> firstValues = shownValues();
    ASSERT_TRUE(window->thinkingShown());
    EXPECT_TRUE(window->thinkingView->isVisibleTo(window.get()));
    EXPECT_EQ(window->thinkingView->picture().chosen, firstAnswer);
    EXPECT_TRUE(window->squareButton(0, 0)->toolTip().startsWith("x 1, y 1: sum = "));

    click(3, 3);
    ASSERT_TRUE(window->thinkingShown());
    EXPECT_NE(window->thinkingView->picture().chosen, firstAnswer);
    EXPECT_NE(shownValues(), firstValues);

    window->TakeBackClick();
    EXPECT_EQ(window->thinkingView->picture().chosen, firstAnswer);
    EXPECT_EQ(shownValues(), firstValues);

    window->showThinking->trigger();  // off
    EXPECT_FALSE(window->thinkingShown());
    EXPECT_FALSE(window->thinkingView->isVisibleTo(window.get()));
    EXPECT_FALSE(window->ThinkingBox->isChecked());
    EXPECT_TRUE(window->squareButton(0, 0)->toolTip().isEmpty());
    window->ThinkingBox->click();  // on again, from the box beside the board
    EXPECT_TRUE(window->showThinking->isChecked());
    EXPECT_EQ(shownValues(), firstValues);

    window->TakeBackClick();
    EXPECT_FALSE(window->thinkingShown());
    click(9, 9);
    ASSERT_TRUE(window->thinkingShown());
    window->N5Click();
    EXPECT_FALSE(window->thinkingShown());
    EXPECT_FALSE(window->thinkingView->isVisibleTo(window.get()));
}

TEST_F(ThinkingTest, ChosenNameStaysFromTurnToTurn) {
    window->showThinking->trigger();
    click(9, 9);
    chooseName("most");
    click(3, 3);
    EXPECT_EQ(window->ThinkingName->currentText(), "most");
    EXPECT_TRUE(window->squareButton(0, 0)->toolTip().startsWith("x 1, y 1: most = "));
}

TEST(ThinkingValues, ShortValuesFitASquare) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {7, "7"},          {-7, "-7"},        {2.5, "2.5"},      {0.25, ".3"},
        {-0.5, "-.5"},     {9.96, "10"},      {76.0000000006, "76"}, {999.4, "999"}, {999.6, "1k"},
        {1500, "1.5k"},    {32400, "32k"},    {324000, "324k"},  {999999, "1M"},    {6000000123., "6G"},
        {-2.5e12, "-2.5T"}, {1e25, "1e25"},   {9.7e25, "1e26"},  {std::nan(""), "?"}, {1.0 / 0.0, "\u221e"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(boardgame::shortValue(value), QString(expected)) << value;
}
