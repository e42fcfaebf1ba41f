// The main window's board: start-up, the move cycle, the end of a game, a new game and the stops.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "boardgame/core/standardprogram.h"
#include "boardgame/smallwindows.h"
#include "painter/editor/programedit.h"
#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/qcp1251.h"
#include "tests/boardgame/window_test_support.h"

using boardgame::Square;
using quintotest::ModalAnswers;
using quintotest::WindowTest;

namespace {
// Counts the computer's marks on the window's board; the tests read it to tell whether a turn got
// an answer.
int noughts(boardgame::TForm1& w) { return w.board().count(boardgame::kNought); }
// Moves to the first square after a run long enough to let the window process messages.
constexpr const char* kSlowFirstSquare = "i=0;l:i=i+1;ifdo(i<120000)gotodopol(l);d_a_l:pusto();move(x,y);";
}  // namespace

// A fresh fixture shows the default library with no folder, its single Standard record in Zolt
// English, the user to move (turnState 1), an unedited program and both Stop buttons hidden.
TEST_F(WindowTest, StartsWithStandardOnAnEmptyBoard) {
    EXPECT_EQ(window->windowTitle(), "Quinto");
    EXPECT_EQ(window->STR->tabText(0), "Field");
    EXPECT_EQ(window->STR->tabText(1), "Program");
    EXPECT_EQ(window->turnState(), 1);
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::DefaultNoFolder);
    ASSERT_NE(window->programItem(0), nullptr);
    EXPECT_EQ(window->programItem(0)->text(), "Standard");
    EXPECT_EQ(programItemCount(), 1);
    EXPECT_EQ(window->TexZ->text(), "Computer program <Standard>:");
    EXPECT_EQ(window->Label1->text(), "For each Square(X, Y) calculate");
    EXPECT_EQ(window->Sintex->currentText(), "Zolt English");
    // Index 2 is the Zolt English text, matching the syntax chosen in Sintex just above.
    EXPECT_EQ(editorText(), boardgame::standardText(2));
    EXPECT_FALSE(window->Ed->modifiedMark());
    // The square buttons stand where their squares are: 17 pixels apart from (90, 10).
    QToolButton* corner = window->squareButton(19, 19);
    // For column and row 19 the corner lands at 90 + 323 = 413 and 10 + 323 = 333, and each button
    // is 17 by 17.
    EXPECT_EQ(corner->geometry(), QRect(90 + 17 * 19, 10 + 17 * 19, 17, 17));
    EXPECT_FALSE(corner->isChecked());
    EXPECT_TRUE(corner->isEnabled());
    EXPECT_TRUE(window->BStopC->isHidden());
    EXPECT_TRUE(window->BStopI->isHidden());
    // A fixed window in the middle of the screen that can be minimised but not maximised.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(window->screen(), nullptr);
    // The window's centre must equal the centre of its screen's available area.
    EXPECT_EQ(window->geometry().center(), window->screen()->availableGeometry().center());
}

// One click does the whole turn: the cross is placed, Standard runs, and its nought is on the
// board before click returns, so turnState is already back to 1.
TEST_F(WindowTest, CrossIsAnsweredByStandard) {
    click(9, 9);
    EXPECT_EQ(window->board().at(9, 9), boardgame::kCross);
    EXPECT_TRUE(window->squareButton(9, 9)->isChecked());
    EXPECT_FALSE(window->squareButton(9, 9)->icon().isNull());
    // Next to the lone cross, the last of the tying squares in scan order.
    EXPECT_EQ(window->board().at(10, 10), boardgame::kNought);
    EXPECT_TRUE(window->squareButton(10, 10)->isChecked());
    EXPECT_FALSE(window->squareButton(10, 10)->icon().isNull());
    // Exactly one nought: one answer for one cross.
    EXPECT_EQ(noughts(*window), 1);
    EXPECT_EQ(window->turnState(), 1);
}

// Clicking either kind of taken square changes neither mark and starts no new turn, so the nought
// count stays 1.
TEST_F(WindowTest, ClickOnATakenSquareChangesNothing) {
    click(9, 9);
    click(9, 9);   // the user's own cross
    click(10, 10); // the computer's nought
    EXPECT_EQ(noughts(*window), 1);
    EXPECT_EQ(window->board().at(10, 10), boardgame::kNought);
    EXPECT_TRUE(window->squareButton(9, 9)->isChecked());
    EXPECT_TRUE(window->squareButton(10, 10)->isChecked());
}

// This program never calls move, so the turn ends with no nought and the user may place a second
// cross at once.
TEST_F(WindowTest, ProgramWithoutMoveLetsTheUserMoveAgain) {
    useProgram("n=n+1;");
    click(3, 3);
    click(4, 3);
    EXPECT_EQ(window->board().count(boardgame::kCross), 2);
    EXPECT_EQ(noughts(*window), 0);
    EXPECT_EQ(window->turnState(), 1);
}

// With a program that never answers, five crosses along row 12 win; turnState -1 marks a finished
// game.
TEST_F(WindowTest, FiveCrossesEndTheGameAndBlink) {
    ModalAnswers none;  // the end of a game is told beside the board, with no window to close
    useProgram("n=n+1;");
    for (int c = 5; c < 10; ++c) click(c, 12);
    EXPECT_EQ(window->turnState(), -1);
    EXPECT_TRUE(window->Result->isVisibleTo(window->STR1));
    EXPECT_EQ(window->Result->text(), "You won");
    // The winning line blinks, driven by TMV every 200 ms.
    EXPECT_TRUE(window->TMV->isActive());
    EXPECT_EQ(window->TMV->interval(), 200);
    // After the end, empty squares are disabled, while the squares of the winning line stay
    // enabled.
    EXPECT_FALSE(window->squareButton(0, 0)->isEnabled());
    EXPECT_TRUE(window->squareButton(5, 12)->isEnabled());
    const Square expected[] = {{5, 12}, {6, 12}, {7, 12}, {8, 12}, {9, 12}};
    // WinningLine lists the five squares from the left end of the line.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(window->board().WinningLine()[k], expected[k]);

    // Calling TMVTimer by hand steps the blink without waiting: the first call raises the line,
    // the second presses it again, and the marks stay throughout.
    window->TMVTimer();
    for (const Square& s : expected) {
        EXPECT_FALSE(window->squareButton(s.column, s.row)->isChecked());
        EXPECT_FALSE(window->squareButton(s.column, s.row)->icon().isNull()) << "the mark stays while raised";
    }
    window->TMVTimer();
    for (const Square& s : expected) {
        EXPECT_TRUE(window->squareButton(s.column, s.row)->isChecked());
        EXPECT_FALSE(window->squareButton(s.column, s.row)->icon().isNull());
    }

    // After the end a click neither places a cross nor asks the computer.
    click(0, 0);
    // Clicking an enabled winning square after the end leaves it pressed and adds no cross; the
    // cross count stays 5.
    window->squareButton(5, 12)->click();
    EXPECT_EQ(window->board().at(0, 0), boardgame::kEmpty);
    EXPECT_TRUE(window->squareButton(5, 12)->isChecked());
    EXPECT_EQ(window->board().count(boardgame::kCross), 5);
}

// The program's row 1 is board row 0, as the winning squares (0,0) to (4,0) show.
TEST_F(WindowTest, FiveNoughtsFromTheComputerEndTheGame) {
    ModalAnswers none;
    // The computer fills row 1 from the left, one square per turn.
    useProgram("ifdo(y$1&square(x,y)$empty)move(x,y);d_a_l:pusto();");
    // Crosses on columns 0, 2, 4, 6 and 8 of row 10 leave gaps, so the user never gets five and
    // the computer's fifth nought ends the game.
    for (int c = 0; c < 5; ++c) click(c * 2, 10);
    EXPECT_EQ(window->turnState(), -1);
    EXPECT_EQ(window->board().WinningLine()[0], (Square{0, 0}));
    EXPECT_EQ(window->board().WinningLine()[4], (Square{4, 0}));
    EXPECT_TRUE(window->TMV->isActive());
    EXPECT_FALSE(window->squareButton(19, 19)->isEnabled());
    EXPECT_EQ(window->Result->text(), "The computer won");
    // N5Click starts a new game, which hides the result beside the board.
    window->N5Click();
    EXPECT_TRUE(window->Result->isHidden());
}

// Each take back removes the last cross together with the nought that answered it, so two take
// backs after two turns clear all 400 squares and disable the action again.
TEST_F(WindowTest, TakeBackRemovesTheLastCrossAndItsAnswer) {
    EXPECT_FALSE(window->takeBack->isEnabled()) << "nothing to take back on an empty board";
    EXPECT_EQ(window->takeBack->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    click(9, 9);
    click(3, 3);
    ASSERT_EQ(noughts(*window), 2);
    // The second answer is read before taking back, since afterwards lastComputerMark would name
    // an earlier nought.
    const std::optional<Square> secondAnswer = window->board().lastComputerMark();
    ASSERT_TRUE(secondAnswer);
    EXPECT_TRUE(window->takeBack->isEnabled());
    window->takeBack->trigger();
    EXPECT_EQ(window->board().at(3, 3), boardgame::kEmpty);
    EXPECT_EQ(window->board().at(secondAnswer->column, secondAnswer->row), boardgame::kEmpty);
    EXPECT_FALSE(window->squareButton(3, 3)->isChecked());
    EXPECT_TRUE(window->squareButton(3, 3)->icon().isNull());
    EXPECT_EQ(window->board().count(boardgame::kCross), 1);
    EXPECT_EQ(noughts(*window), 1);
    window->takeBack->trigger();
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400);
    EXPECT_FALSE(window->takeBack->isEnabled());

    // A turn without an answer takes back the cross alone.
    useProgram("n=n+1;");
    click(4, 4);
    // TakeBackClick is the action's slot, called directly here; with no answer to remove, the
    // single cross goes and the board is empty again.
    window->TakeBackClick();
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400);
}

// Ctrl+Z belongs to the editor while it has focus on the program page, and to take back on the
// field page.
TEST_F(WindowTest, CtrlZTakesBackOnTheFieldAndUndoesTypingInTheEditor) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(9, 9);
    ASSERT_EQ(noughts(*window), 1);
    window->STR->setCurrentWidget(window->STR2);
    window->Ed->setFocus();
    QTest::keyClicks(window->Ed, "q");
    QTest::keyClick(window->Ed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->board().at(9, 9), boardgame::kCross) << "the editor's own undo, not a move taken back";
    EXPECT_EQ(editorText(), boardgame::standardText(2));
    // Both marks are cleared so the switch to the field page below finds the program unedited.
    window->Ed->setModifiedMark(false);
    window->Ed->setEditorChanged(false);
    window->STR->setCurrentWidget(window->STR1);
    // On the field page the same key takes back the cross and its answer, emptying all 400
    // squares.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400);
}

// Taking back the winning cross reopens the game: the user moves again, the blink stops, the
// result is hidden and the remaining four crosses stay pressed with their marks.
TEST_F(WindowTest, TakeBackAfterAWinPlaysOn) {
    useProgram("n=n+1;");
    for (int c = 5; c < 10; ++c) click(c, 12);
    ASSERT_EQ(window->turnState(), -1);
    window->TMVTimer();  // the line is raised when the move is taken back
    window->TakeBackClick();
    EXPECT_EQ(window->turnState(), 1);
    EXPECT_FALSE(window->TMV->isActive());
    EXPECT_TRUE(window->Result->isHidden());
    EXPECT_EQ(window->board().at(9, 12), boardgame::kEmpty);
    for (int c = 5; c < 9; ++c) {
        EXPECT_TRUE(window->squareButton(c, 12)->isChecked()) << c;
        EXPECT_FALSE(window->squareButton(c, 12)->icon().isNull()) << c;
    }
    // Empty squares, disabled by the win, are enabled again and accept a cross.
    EXPECT_TRUE(window->squareButton(0, 0)->isEnabled());
    click(0, 0);
    EXPECT_EQ(window->board().at(0, 0), boardgame::kCross);
}

// The executor's processMessages hook is wrapped: during the computer's run the wrapper records
// whether take back is enabled, tries TakeBackClick, then forwards to the original hook so the
// window keeps handling events.
TEST_F(WindowTest, NothingIsTakenBackWhileTheComputerThinks) {
    useProgram(kSlowFirstSquare);
    auto process = window->engine().hooks.processMessages;
    bool enabledDuringTurn = true;
    window->engine().hooks.processMessages = [&] {
        enabledDuringTurn = window->takeBack->isEnabled();
        window->TakeBackClick();
        process();
    };
    click(3, 3);
    // The action is disabled while the turn runs and the direct slot call changes nothing: the
    // cross stays and the run still ends with its nought on (0,0).
    EXPECT_FALSE(enabledDuringTurn);
    EXPECT_EQ(window->board().at(3, 3), boardgame::kCross);
    EXPECT_EQ(window->board().at(0, 0), boardgame::kNought);
    // Take back is enabled again once the turn is over.
    EXPECT_TRUE(window->takeBack->isEnabled());
}

// New game from the program page switches to the field page, clears every square and button, stops
// the blink, and keeps the compiled program, checked as the same code pointer.
TEST_F(WindowTest, NewGameFromTheProgramPageClearsTheBoardAndKeepsTheProgram) {
    useProgram("n=n+1;");
    for (int c = 5; c < 10; ++c) click(c, 12);
    ASSERT_EQ(window->turnState(), -1);
    zolt::Instruction* program = window->currentRecord()->code;
    window->STR->setCurrentWidget(window->STR2);
    window->N5Click();
    EXPECT_EQ(window->STR->currentWidget(), window->STR1);
    EXPECT_EQ(window->turnState(), 1);
    EXPECT_FALSE(window->TMV->isActive());
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400);
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r) {
            QToolButton* b = window->squareButton(c, r);
            ASSERT_TRUE(b->isEnabled() && !b->isChecked() && b->icon().isNull()) << c << "," << r;
        }
    EXPECT_EQ(window->currentRecord()->code, program);
    // n holds what the last turn left, not a total over the five turns.
    EXPECT_EQ(window->engine().cell("n"), 400) << "the last turn's variables stay as they are";
    click(1, 1);
    EXPECT_EQ(window->board().at(1, 1), boardgame::kCross);
}

// move(25,1) lies outside the 20-column board, so the run fails with Out field and help context
// 1201; the box is answered with 1.
TEST_F(WindowTest, RunErrorIsShownWithTheProgramAndLeavesTheProgramPage) {
    useProgram("move(25,1);");
    ModalAnswers answers;
    answers.expect<mindloom::TForm8>([](mindloom::TForm8& box) {
        EXPECT_EQ(box.Tex->text(), "Error in the programStandard>");
        EXPECT_EQ(box.L1->text(), "Out field");
        EXPECT_EQ(box.ErrorHelpContext, 1201);
        return 1;
    });
    click(3, 3);
    // After the error the program page is shown; the cross stays, no nought is placed and the user
    // is to move.
    EXPECT_EQ(window->STR->currentWidget(), window->STR2);
    EXPECT_EQ(noughts(*window), 0);
    EXPECT_EQ(window->turnState(), 1);
    EXPECT_EQ(window->board().at(3, 3), boardgame::kCross);
}

namespace {
// A run long enough for the executor to let the window process its messages.
constexpr const char* kSlowMove = "i=0;l:i=i+1;ifdo(i<120000)gotodopol(l);d_a_l:pusto();move(x,y);";
// An endless loop: only a stop or a new game ends a run of it.
constexpr const char* kEndless = "l:i=i+1;gotodopol(l);";
}  // namespace

// On the first pause the hook clicks (15,15) as a user would; that click is ignored, so only the
// turn begun at (3,3) runs and places its nought on (0,0).
TEST_F(WindowTest, ClickWhileTheComputerThinksStartsNoSecondTurn) {
    useProgram(kSlowMove);
    auto process = window->engine().hooks.processMessages;
    int calls = 0;
    window->engine().hooks.processMessages = [&] {
        if (++calls == 1) click(15, 15);  // the user clicks while the turn processes messages
        process();
    };
    click(3, 3);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(window->board().at(15, 15), boardgame::kEmpty);
    EXPECT_FALSE(window->squareButton(15, 15)->isChecked());
    EXPECT_EQ(noughts(*window), 1);
    EXPECT_EQ(window->board().at(0, 0), boardgame::kNought);
    EXPECT_FALSE(window->turnRunning());
    // A program without move, so that the later click on (15,15) leaves just the cross to check.
    useProgram("n=n+1;");
    click(15, 15);  // once the turn is over the square can be taken
    EXPECT_EQ(window->board().at(15, 15), boardgame::kCross);
}

// On the second pause the test checks that BStopC shows on the program page and presses it; the
// run ends with the interrupted message, help context 2000, and no nought.
TEST_F(WindowTest, StopButtonEndsALongTurn) {
    useProgram(kEndless);
    auto process = window->engine().hooks.processMessages;
    int calls = 0;
    bool stopShown = false;
    window->engine().hooks.processMessages = [&] {
        // The Stop button appears after the first pause; pressing it ends the run.
        if (++calls == 2) {
            stopShown = window->BStopC->isVisibleTo(window->STR2);
            window->BStopC->click();
        }
        process();
    };
    ModalAnswers answers;
    answers.expect<mindloom::TForm8>([](mindloom::TForm8& box) {
        EXPECT_EQ(box.L1->text(), "Performance of the order");
        EXPECT_EQ(box.L2->text(), "  was interrupted.");
        EXPECT_EQ(box.ErrorHelpContext, 2000);
        return 1;
    });
    click(3, 3);
    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(window->BStopC->isHidden());
    EXPECT_EQ(noughts(*window), 0);
    EXPECT_EQ(window->turnState(), 1);
    // The interrupted run leaves the program page showing.
    EXPECT_EQ(window->STR->currentWidget(), window->STR2);
}

namespace {
// True only when an application override cursor is set and it is the wait shape; with no override
// cursor, false.
bool waitCursorShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
}  // namespace

// A turn started from the field page keeps that page, shows BStopF on it and sets the wait cursor;
// the click made meanwhile is ignored, and the error box comes after the usual cursor is back.
TEST_F(WindowTest, LongTurnShowsTheWaitCursorAndAStopButtonOnTheField) {
    useProgram(kEndless);
    auto process = window->engine().hooks.processMessages;
    int calls = 0;
    bool busy = false, stopOnField = false;
    window->engine().hooks.processMessages = [&] {
        if (++calls == 2) {
            busy = waitCursorShown();
            stopOnField = window->STR->currentWidget() == window->STR1 && window->BStopF->isVisibleTo(window->STR1);
            click(15, 15);  // ignored while the turn runs
            window->BStopF->click();
        }
        process();
    };
    ModalAnswers answers;
    answers.expect<mindloom::TForm8>([](mindloom::TForm8& box) {
        EXPECT_FALSE(waitCursorShown()) << "the error box is answered with the usual cursor";
        EXPECT_EQ(box.ErrorHelpContext, 2000);
        return 1;
    });
    click(3, 3);
    EXPECT_TRUE(busy);
    EXPECT_TRUE(stopOnField);
    EXPECT_EQ(window->board().at(15, 15), boardgame::kEmpty);
    EXPECT_FALSE(window->squareButton(15, 15)->isChecked());
    EXPECT_TRUE(window->BStopF->isHidden());
    EXPECT_FALSE(waitCursorShown());
    EXPECT_EQ(noughts(*window), 0);
    EXPECT_EQ(window->turnState(), 1);
}

// Triggering N5 on the second pause stops the endless run with no error box, and the new game
// clears even the cross that started the turn; both Stop buttons and the wait cursor are gone.
TEST_F(WindowTest, NewGameDuringATurnStopsTheRunAndStartsTheGame) {
    ModalAnswers none;  // the run stopped for the new game is no error to report
    useProgram(kEndless);
    auto process = window->engine().hooks.processMessages;
    int calls = 0;
    window->engine().hooks.processMessages = [&] {
        if (++calls == 2) window->N5->trigger();
        process();
    };
    window->STR->setCurrentWidget(window->STR2);
    window->STR->setCurrentWidget(window->STR1);
    click(3, 3);
    EXPECT_GE(calls, 2);
    EXPECT_FALSE(window->turnRunning());
    EXPECT_EQ(window->board().count(boardgame::kCross), 0);
    EXPECT_FALSE(window->squareButton(3, 3)->isChecked());
    EXPECT_TRUE(window->squareButton(3, 3)->icon().isNull());
    EXPECT_EQ(window->turnState(), 1);
    EXPECT_TRUE(window->BStopF->isHidden());
    EXPECT_TRUE(window->BStopC->isHidden());
    EXPECT_FALSE(waitCursorShown());
    // The new game is played at once, with the same program.
    window->engine().hooks.processMessages = process;
    useProgram("n=n+1;");
    click(4, 4);
    EXPECT_EQ(window->board().at(4, 4), boardgame::kCross);
}

// Ctrl+N starts a new game, F1 opens help on a topic that depends on the current page (10 on the
// field, 22 on the program page), and Ctrl+Q closes the window.
TEST_F(WindowTest, KeysForNewGameHelpOnThePageAndExit) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    useProgram("n=n+1;");
    click(3, 3);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->board().count(boardgame::kCross), 0);

    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(window->Help->shownTopic(), 10) << "the rules of the game, shown with the board";
    window->Help->close();
    window->STR->setCurrentWidget(window->STR2);
    // The help window took the focus, so the main window is activated again before the next key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(window->Help->shownTopic(), 22) << "writing a computer player, shown with the program";
    window->Help->close();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

namespace {
// Reads a Qt resource as UTF-8; a resource that cannot be opened gives an empty string.
QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
// Takes the text inside the page's title element and passes it through QTextDocument so HTML
// entities come out as plain characters; a page without a title gives an empty string.
QString pageTitle(const QString& page) {
    const QRegularExpression title("<title>([^<]*)</title>");
    QTextDocument text;
    text.setHtml(title.match(resourceText(":/help/quinto/" + page)).captured(1));
    return text.toPlainText();
}
}  // namespace

// Each list entry of the index must carry the plain-text title of the page it links to, and no
// page may be linked twice.
TEST(QuintoHelp, IndexHasOneEntryPerPageNamedAsThePageInOrder) {
    const QString html = resourceText(":/help/quinto/index.html");
    const QRegularExpression entry(R"re(<li><a href="([^"]+)">([^<]+)</a></li>)re");
    QStringList names;
    std::map<QString, QString> nameOfPage;
    for (const QRegularExpressionMatch& m : entry.globalMatch(html)) {
        QTextDocument text;
        text.setHtml(m.captured(2));
        const QString name = text.toPlainText();
        names << name;
        EXPECT_EQ(name, pageTitle(m.captured(1))) << m.captured(1).toStdString();
        EXPECT_TRUE(nameOfPage.emplace(m.captured(1), name).second)
            << m.captured(1).toStdString() << " has two entries";
    }
    // Every page but the index itself has its entry.
    const QStringList pages = QDir(":/help/quinto").entryList({"*.html"});
    // One less than the html files in the folder, because the index page itself has no entry.
    EXPECT_EQ(nameOfPage.size(), static_cast<size_t>(pages.size() - 1));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // Equal to its sorted copy means the index already lists names in case-insensitive order.
    EXPECT_EQ(names, sorted);
    // A syntax's name leads to the page about it.
    for (const char* syntax : {"Zolt Russian", "Zolt English", "Basic", "Pascal", "C++"})
        EXPECT_TRUE(names.contains(syntax)) << syntax;
}

// For row 0, columns 0 and 1 give 0 (nought) and columns 2 and 3 give 1 (cross), so rows read
// OOXXOO…; square (0,0) is left empty for the click below.
TEST_F(WindowTest, FullBoardWithoutFiveTakesNoMoreMoves) {
    useProgram("n=n+1;");
    // Pairs of columns alternate between the sides, so no line holds five of one side.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r)
            if (c != 0 || r != 0) window->board().set(c, r, (c / 2 + r) % 2 ? boardgame::kCross : boardgame::kNought);
    ASSERT_FALSE(window->board().FindFive(boardgame::kCross));
    ASSERT_FALSE(window->board().FindFive(boardgame::kNought));
    // The cross fills the last square without making five, so the game stays open but the computer
    // has no empty square left to answer on.
    click(0, 0);
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 0);
    EXPECT_EQ(window->turnState(), 1);
    // A click on a taken square of the full board changes nothing.
    click(5, 5);
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 0);
}

// The menu bar's titles come in this order; N6, N13 and N8 open the rules, the invitation and the
// help index, and N9 opens the About box, which is answered with 1.
TEST_F(WindowTest, MenusOpenTheirWindows) {
    QStringList menus;
    for (QAction* action : window->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, (QStringList{"Game", "Program", "Rules", "Competitions", "Help"}));
    EXPECT_EQ(window->N5->text(), "New game");
    EXPECT_EQ(window->N11->text(), "Exit");

    window->N6Click();
    EXPECT_TRUE(window->Form4->isVisible());
    EXPECT_EQ(window->Form4->windowTitle(), "Rules of game");
    EXPECT_TRUE(window->Form4->Ed->isReadOnly());
    EXPECT_NE(window->Form4->Ed->toPlainText().indexOf("five"), -1);
    window->N13Click();
    EXPECT_TRUE(window->Form5->isVisible());
    EXPECT_EQ(window->Form5->windowTitle(), "Invitation");
    window->N8Click();
    EXPECT_EQ(window->Help->shownTopic(), mindloom::HelpWindow::kIndexTopic);
    // The board game's own error topics have pages.
    for (int topic : {1201, 1202, 2000, 2100}) EXPECT_TRUE(window->Help->hasTopic(topic)) << topic;

    ModalAnswers answers;
    answers.expect<boardgame::TForm12>([](boardgame::TForm12& about) {
        EXPECT_EQ(about.windowTitle(), "About\u2026");
        return 1;
    });
    window->N9Click();
}
