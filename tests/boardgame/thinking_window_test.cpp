// "Show the thinking": what the board shows after a computer turn, checked against the values
// zoltc prints for the same position and program, and what becomes of it as the game goes on.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/changedialog.h"
#include "boardgame/core/position.h"
#include "boardgame/squarestepwindow.h"
#include "boardgame/thinkingview.h"
#include "painter/editor/programedit.h"
#include "painter/editor/steppanel.h"
#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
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
    // Registers a player typed in Zolt English as the edited Standard.
    void usePlayer(const char* english) {
        typeProgram(english);
        ModalAnswers answers;
        answers.expect<boardgame::TForm2>(boardgame::TForm2::Edit);
        leaveProgramPage();
    }
    editor::StepPanel& panel() { return *window->StepWindow->Panel; }
    // Steps through a square's run with `act` called at each pause of it (Step by default), and
    // returns when the stepping is over.
    void stepSquare(Square square, std::function<void()> act = {}) {
        stepFrom([&] { window->stepThroughSquare(square); }, std::move(act));
    }
    // The same, with the stepping started by `start` (a click, a key).
    void stepFrom(const std::function<void()>& start, std::function<void()> act = {}) {
        QTimer learner;
        learner.setInterval(0);
        QObject::connect(&learner, &QTimer::timeout, [&] {
            if (!panel().running()) return;
            if (act) act();
            else panel().step();
        });
        learner.start();
        start();
    }
    // The values a stepped run left, by name (UTF-8).
    std::map<QString, double> panelValues() {
        std::map<QString, double> values;
        for (const auto& variable : panel().history().variables())
            values[mindloom::qStringFromCp1251(variable.name)] = variable.value;
        return values;
    }
    // The values the turn as played left after the square's run, by name.
    std::map<QString, double> playedValues(Square square) {
        std::map<QString, double> values;
        for (const QString& name : names()) {
            chooseName(name);
            if (const auto value = window->thinkingValue(square.column, square.row)) values[name] = *value;
        }
        return values;
    }
    std::vector<double> engineVariables() {
        std::vector<double> values;
        for (const auto& [name, cell] : window->engine().variables()) values.push_back(*cell);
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
        {1500, "2k"},    {32400, "32k"},    {324000, "324k"},  {999999, "1M"},    {6000000123., "6G"},
        {-2.4e12, "-2T"}, {1e25, "1e25"},   {9.7e25, "1e26"},  {std::nan(""), "?"}, {1.0 / 0.0, "\u221e"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(boardgame::shortValue(value), QString(expected)) << value;
}

// Stepping through a square replays the last turn up to it: the run ends with the variables the
// turn as played left after that square, and the game goes on as if nobody had looked.
TEST_F(ThinkingTest, SteppedSquareEndsAsThePlayedRunAndLeavesTheGameAlone) {
    struct Case {
        const char* english;  // null: the standard player
        std::vector<Square> crosses;
        Square stepped;
    };
    // The second player's second turn starts from a generator its first turn moved on.
    const Case cases[] = {{nullptr, {{9, 9}}, {10, 8}}, {kRandomPlayer, {{9, 9}, {4, 4}}, {6, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? c.english : "Standard");
        const auto play = [&](bool stepping) {
            startWindow();
            if (c.english) usePlayer(c.english);
            window->showThinking->trigger();
            for (const Square& cross : c.crosses) click(cross.column, cross.row);
            if (stepping) {
                const std::string position = boardgame::writePosition(window->board());
                const std::vector<double> variables = engineVariables();
                stepSquare(c.stepped);
                EXPECT_FALSE(window->stepping());
                EXPECT_TRUE(panel().history().ended());
                const std::map<QString, double> stepped = panelValues();
                for (const auto& [name, value] : playedValues(c.stepped)) EXPECT_EQ(stepped.at(name), value) << name.toStdString();
                EXPECT_EQ(stepped.at("x"), c.stepped.column + 1);
                EXPECT_EQ(boardgame::writePosition(window->board()), position);
                EXPECT_EQ(engineVariables(), variables);
            }
            click(15, 15);  // the next turn, which must not know whether the last one was looked at
            std::vector<std::optional<double>> values;
            for (const QString& name : names()) {
                chooseName(name);
                for (const auto& value : shownValues()) values.push_back(value);
            }
            return std::pair{boardgame::writePosition(window->board()), values};
        };
        const auto plain = play(false);
        EXPECT_EQ(play(true), plain);
    }
}

TEST_F(ThinkingTest, SquaresAreSteppedFromTheBoard) {
    window->showThinking->trigger();
    click(9, 9);
    // A right-click steps any square; a click one that is not a move (a taken square); a click
    // while a run is stepped stops it and steps the square clicked.
    std::vector<QString> stepped;  // the squares whose runs the panel held, in order
    QTimer learner;
    learner.setInterval(0);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        if (!panel().running()) return;
        const QString about = window->StepWindow->About->text();
        const QString square = about.mid(about.indexOf("x "), about.indexOf(" in the") - about.indexOf("x "));
        if (stepped.empty() || stepped.back() != square) stepped.push_back(square);
        if (square == "x 6, y 6") click(9, 9);
        else if (square == "x 10, y 10") click(2, 3);
        else panel().runOn();
    });
    learner.start();
    emit window->squareButton(5, 5)->customContextMenuRequested(QPoint(3, 3));
    EXPECT_FALSE(window->stepping());
    EXPECT_EQ(stepped, (std::vector<QString>{"x 6, y 6", "x 10, y 10", "x 3, y 4"}));
    EXPECT_EQ(panelValues().at("x"), 3);
    EXPECT_EQ(panelValues().at("y"), 4);
    EXPECT_EQ(window->board().at(2, 3), boardgame::kEmpty);  // stepped, not played
    EXPECT_TRUE(window->StepWindow->isVisible());

    // A new game asked for while a run is stepped begins once the run has stopped.
    QObject::disconnect(&learner, nullptr, nullptr, nullptr);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        if (panel().running()) window->N5Click();
    });
    emit window->squareButton(0, 0)->customContextMenuRequested(QPoint(3, 3));
    EXPECT_FALSE(window->stepping());
    EXPECT_TRUE(panel().stoppedByLearner());
    EXPECT_EQ(window->board().count(boardgame::kEmpty), boardgame::kBoardSize * boardgame::kBoardSize);
    EXPECT_FALSE(window->thinkingShown());
}

// The end of a square's run says what comes of it: the next square, the move, or the turn's end by
// an error; a square after the end of the turn has no run.
TEST_F(ThinkingTest, SquaresRunEndSaysWhatCameOfIt) {
    usePlayer("If X=3 and Y=2 Then Move(X,Y);");
    window->showThinking->trigger();
    click(9, 9);
    ASSERT_EQ(window->board().at(2, 1), boardgame::kNought);
    stepSquare({0, 0}, [this] { panel().runOn(); });
    EXPECT_EQ(panel().Status->text(), "The run ended: the turn goes on with the next square.");
    stepSquare({2, 1}, [this] { panel().runOn(); });
    EXPECT_EQ(panel().Status->text(), "The computer moved to x 3, y 2: the turn ends here.");
    stepSquare({4, 4}, [] { ADD_FAILURE() << "a run was stepped"; });
    EXPECT_FALSE(panel().running());
    EXPECT_TRUE(window->StepWindow->About->text().contains("ended before the square x 5, y 5"));
    EXPECT_EQ(window->thinkingValue(4, 4), std::nullopt);

    usePlayer("If X=2 and Y=1 Then Move(25,1);");
    {
        ModalAnswers answers;
        answers.expect<mindloom::TForm8>(0);  // the game's own error window, as ever
        click(5, 5);
    }
    leaveProgramPage();
    stepSquare({1, 0}, [this] { panel().runOn(); });
    EXPECT_TRUE(panel().Status->text().startsWith("The run ended with an error, which ended the turn: Out field"))
        << panel().Status->text().toStdString();
}

TEST_F(ThinkingTest, TheSteppedRunFollowsTheSyntaxChosenAfterIt) {
    usePlayer("If X=3 and Y=2 Then Move(X,Y);");
    window->showThinking->trigger();
    click(9, 9);
    stepSquare({2, 1}, [this] { panel().runOn(); });
    const QString shown = panel().Program->toPlainText();
    const int syntax = window->Sintex->currentIndex();
    window->Sintex->setCurrentIndex((syntax + 2) % window->Sintex->count());
    EXPECT_NE(panel().Program->toPlainText(), shown);
    window->Sintex->setCurrentIndex(syntax);
    EXPECT_EQ(panel().Program->toPlainText(), shown);
}

TEST_F(ThinkingTest, KeysShowTheThinkingAndItsHelp) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(9, 9);
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(window->thinkingShown());
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(window->Help->shownTopic(), 31) << "the thinking, shown over the board";
    window->Help->openTopic(10);
    window->Help->close();
    stepSquare({0, 0}, [this] {
        QTest::keyClick(window->StepWindow, Qt::Key_F1);
        panel().runOn();
    });
    EXPECT_EQ(window->Help->shownTopic(), 31) << "stepping a square's run";
    window->Help->close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(window->thinkingShown());
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(window->Help->shownTopic(), 10);
    window->Help->close();
}

TEST_F(ThinkingTest, ClosingWhileARunIsSteppedStopsItFirst) {
    window->show();
    window->showThinking->trigger();
    click(9, 9);
    bool refused = false;
    stepSquare({3, 3}, [&] {
        refused = !window->close();  // the run is on the stack: the window waits for its end
        EXPECT_TRUE(window->isVisible());
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(panel().stoppedByLearner());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

// Once the game is over the empty squares are disabled, yet a click on any of them steps its run.
TEST_F(ThinkingTest, SquaresOfAFinishedGameAreSteppedToo) {
    usePlayer("If Square(X,Y)=Empty Then Move(X,Y);");  // fills the top row from the left
    window->show();
    window->showThinking->trigger();
    for (int column : {0, 2, 4, 6, 8}) click(column, 9);
    ASSERT_EQ(window->turnState(), -1);
    ASSERT_TRUE(window->thinkingShown());
    QToolButton* empty = window->squareButton(10, 12);
    ASSERT_FALSE(empty->isEnabled());
    // The click goes to what lies on top at the square's middle, as the user's does.
    const QPoint middle = empty->geometry().center();
    QWidget* top = window->STR1->childAt(middle);
    ASSERT_NE(top, nullptr);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        window->StepWindow->About->clear();
        stepFrom([&] { QTest::mouseClick(top, button, {}, top->mapFrom(window->STR1, middle)); },
                 [this] { panel().runOn(); });
        EXPECT_TRUE(window->StepWindow->About->text().contains("x 11, y 13")) << button;
    }
}
