// pictor's keys on the offscreen platform: the menus' standard shortcuts, the mnemonics, F1 and
// Escape, and a key during the demonstration.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "painter/editor/programpanel.h"
#include "painter/editor/steppanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/imagewindows.h"
#include "painter/window/smallwindows.h"
#include "painter/window/stepping.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "tests/painter/window_test_support.h"

namespace paintertest {
namespace {

class WindowKeysTest : public WindowTest {
protected:
    // On the screen and active, so that its shortcuts answer; the start window is answered.
    void SetUp() override {
        {
            ModalAnswers answers;
            answers.expect<painter::TForm14>(1);
            window->show();
            for (int i = 0; i < 20 && answers.shown() == 0; ++i) QCoreApplication::processEvents();
        }
        activate();
        window->canvasWidget()->setFocus();  // as after a click on the picture
    }
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(QKeyCombination keys) { QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers()); }
    bool allWhite() const { return picture().pixel(40, 30) == qRgb(255, 255, 255); }

    // Step on for the Pencil, with the learner pressing F5 whenever a watched run is held;
    // runsWatched counts the watched runs that ended.
    editor::StepPanel& watchPencilRunningOn() {
        window->BBClick(tool("Pencil"));
        window->stepping().StepToggle->setChecked(true);
        editor::StepPanel& panel = *window->stepping().panel;
        QObject::connect(&panel, &editor::StepPanel::runEnded, &panel, [this] { ++runsWatched; });
        learner.setInterval(0);
        QObject::connect(&learner, &QTimer::timeout, [this, &panel] {
            if (panel.running() && panel.RunOnButton->isEnabled()) press(Qt::Key_F5);
        });
        learner.start();
        return panel;
    }
    QTimer learner;
    int runsWatched = 0;
};

TEST_F(WindowKeysTest, EditKeysUndoCopyPasteAndEscapeDropsTheSelection) {
    scribble();
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_TRUE(allWhite()) << "Ctrl+Z undid the stroke";
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::Key_Z);  // the third undo is not offered
    EXPECT_FALSE(window->undoItem()->isEnabled());

    scribble();
    press(Qt::CTRL | Qt::Key_C);  // no selection: the whole picture
    press(Qt::CTRL | Qt::Key_V);
    EXPECT_TRUE(window->workbench().hasSelection());
    EXPECT_TRUE(window->selectToolButton()->isChecked());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->workbench().hasSelection());
    EXPECT_EQ(window->workbench().pictureWithoutFrame(), picture()) << "the frame went with it";

    press(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    EXPECT_TRUE(window->workbench().hasSelection());
    press(Qt::CTRL | Qt::Key_X);  // cuts the pasted picture: white where it lay
    EXPECT_TRUE(allWhite());
    EXPECT_FALSE(window->workbench().hasSelection());
}

TEST_F(WindowKeysTest, FileKeysOpenTheirWindows) {
    ModalAnswers answers;
    answers.expect<painter::TForm9>(2)                // Ctrl+O: the open window, cancelled
        .expect<QFileDialog>(QDialog::Rejected)       // Ctrl+S on an untitled picture: Save as
        .expect<QFileDialog>(QDialog::Rejected)       // Ctrl+Shift+S
        .expect<QPrintDialog>(QDialog::Rejected);     // Ctrl+P
    for (QKeyCombination keys : {Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::SHIFT | Qt::Key_S,
                                 Qt::CTRL | Qt::Key_P}) {
        press(keys);
        activate();
    }
    EXPECT_EQ(answers.shown(), 4);

    scribble();
    window->workbench().setImageModified(false);
    press(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(allWhite()) << "Ctrl+N: a new picture";
    press(Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(window->isVisible()) << "Ctrl+Q: closed";
}

TEST_F(WindowKeysTest, AltFOpensTheFileMenu) {
    press(Qt::ALT | Qt::Key_F);
    EXPECT_TRUE(window->fileMenu()->isVisible());
    window->fileMenu()->close();
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
    for (QMenu* menu : {window->fileMenu(), window->editMenu(), window->effectsMenu(), window->primerMenu(),
                        window->helpMenu()})
        EXPECT_EQ(menu->title().count(QLatin1Char('&')), 1) << menu->title().toStdString();
}

TEST_F(WindowKeysTest, F1OpensTheHelpPageOfTheProgramShown) {
    window->BBClick(tool("Square"));
    press(Qt::Key_F1);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->shownTopic(), 9);
    window->helpWindow()->close();
    activate();
    window->SpeedButton1Click();
    press(Qt::Key_F1);
    EXPECT_EQ(window->helpWindow()->shownTopic(), 1);
    window->helpWindow()->close();
}

TEST_F(WindowKeysTest, AKeyDuringTheDemonstrationOnlyStopsIt) {
    scribble();
    const QImage drawn = picture();
    window->DemoRunning = true;
    for (QKeyCombination keys : {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_N,
                                 QKeyCombination(Qt::Key_F1), QKeyCombination(Qt::Key_Escape)}) {
        window->DemoStop = false;
        press(keys);
        EXPECT_TRUE(window->DemoStop) << QKeySequence(keys).toString().toStdString();
    }
    window->DemoRunning = false;
    EXPECT_EQ(picture(), drawn);
    EXPECT_FALSE(window->helpWindow()->isVisible());
}

// The stepping panel sits in the window's dock and shares its keys: Escape is its Stop while a
// run is held and drops the selection again after; F1 on the panel opens the page on stepping,
// elsewhere the page of the program shown.
TEST_F(WindowKeysTest, TheSteppingPanelsKeysAndTheWindowsShareItsDock) {
    window->BBClick(tool("Pencil"));
    window->stepping().StepToggle->setChecked(true);
    editor::StepPanel& panel = *window->stepping().panel;
    ModalAnswers answers;
    answers.expect<mindloom::TForm8>(1);  // the stopped run
    learner.setInterval(0);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        if (panel.running() && panel.StepButton->isEnabled()) press(Qt::Key_Escape);
    });
    learner.start();
    window->ImMouseDown(Qt::LeftButton, QPointF(30, 30));
    window->ImMouseUp(Qt::LeftButton, QPointF(30, 30));
    learner.stop();
    EXPECT_TRUE(panel.stoppedByLearner());
    ASSERT_FALSE(window->stepping().dock->isHidden());

    activate();
    window->canvasWidget()->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(window->helpWindow()->shownTopic(), 2) << "the Pencil's page";
    window->helpWindow()->close();
    activate();
    panel.Program->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(window->helpWindow()->shownTopic(), 400);
    window->helpWindow()->close();

    activate();
    window->canvasWidget()->setFocus();
    window->stepping().StepToggle->setChecked(false);
    window->SpeedButton1Click();
    window->ImMouseDown(Qt::LeftButton, QPointF(10, 10));
    window->ImMouseMove(Qt::LeftButton, QPointF(60, 40));
    window->ImMouseUp(Qt::LeftButton, QPointF(60, 40));
    ASSERT_TRUE(window->workbench().hasSelection());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->workbench().hasSelection());
}

TEST_F(WindowKeysTest, F5RunsAHeldRunOnAndF10DuringTheStrokeWatchesItsNextRun) {
    watchPencilRunningOn();
    window->ImMouseDown(Qt::LeftButton, QPointF(30, 30));
    window->ImMouseMove(Qt::LeftButton, QPointF(40, 30));
    EXPECT_EQ(runsWatched, 1);
    press(Qt::Key_F10);
    window->ImMouseMove(Qt::LeftButton, QPointF(50, 30));
    window->ImMouseMove(Qt::LeftButton, QPointF(60, 30));
    window->ImMouseUp(Qt::LeftButton, QPointF(60, 30));
    EXPECT_EQ(runsWatched, 2);
}

TEST_F(WindowKeysTest, F10AfterSteppingBackThroughAStrokesRunOnlyStepsForwardInThePanel) {
    editor::StepPanel& panel = watchPencilRunningOn();
    window->ImMouseDown(Qt::LeftButton, QPointF(30, 30));
    ASSERT_EQ(runsWatched, 1);
    const long long newest = panel.history().newestStepNumber();
    press(Qt::SHIFT | Qt::Key_F10);
    ASSERT_LT(panel.history().stepNumber(), newest);
    press(Qt::Key_F10);  // forward through the recorded run: the stroke's next run stays plain
    EXPECT_TRUE(panel.history().atNewest());
    window->ImMouseMove(Qt::LeftButton, QPointF(40, 30));
    EXPECT_EQ(runsWatched, 1);
    press(Qt::Key_F10);  // nothing left to step through: now the next run is watched
    window->ImMouseMove(Qt::LeftButton, QPointF(50, 30));
    window->ImMouseUp(Qt::LeftButton, QPointF(50, 30));
    EXPECT_EQ(runsWatched, 2);
}

}  // namespace
}  // namespace paintertest
