// "Trace" in the lock game's window: the last wrong password replayed in the stepping panel goes
// through the statements `zoltc run --trace` prints for that lock and password, ends where the
// lock asks again, and leaves the game as it was.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "lockgame/mainwindow.h"
#include "painter/editor/steppanel.h"
#include "platform/qt/helpwindow.h"
#include "tests/lockgame/lock_test_support.h"
#include "tests/support/zoltc_process.h"

namespace {

using lockgame::TForm1;

// "LINE:COL<TAB>STATEMENT" of the statement the panel marks, as zoltc run --trace writes it.
std::string traceLine(const editor::StepPanel& panel) {
    const std::string& text = panel.shownText();
    const zolt::StatementSpan span = panel.markedSpan();
    const std::size_t lineStart = text.rfind('\n', span.begin == 0 ? 0 : span.begin - 1);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + span.begin, '\n'));
    const std::size_t column = span.begin - (lineStart == std::string::npos || span.begin == 0 ? 0 : lineStart + 1) + 1;
    std::string statement;
    for (std::size_t k = span.begin; k < span.end; ++k) {
        if (text[k] == '\r' && k + 1 < span.end && text[k + 1] == '\n') continue;
        statement += text[k] == '\r' || text[k] == '\n' ? ' ' : text[k];
    }
    return std::to_string(line) + ":" + std::to_string(column) + "\t" + statement;
}

// The first two fields of every line zoltc prints.
std::vector<std::string> zoltcTrace(const std::string& lock, const lockgame::WrongAttempt& attempt) {
    std::string args = "run --trace --syntax lock --password '" + attempt.password + "'";
    for (const auto& [name, value] : attempt.variablesBefore) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", value);
        args += " --set '" + name + "=" + number + "'";
    }
    const auto outcome = mindloom::testing::runZoltc(args, lock);
    EXPECT_TRUE(outcome.status == 0 || outcome.status == 1) << outcome.err;  // 1: the attempt's run-time error
    std::vector<std::string> lines;
    std::istringstream in(outcome.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.rfind('\t')));
    return lines;
}

class TraceWindow : public ::testing::Test {
protected:
    void playOwnLock(const char* lock) { locktest::playOwnLock(*window.game(), lock); }
    void enter(const char* password) {
        window.EdParol->setText(password);
        window.ButtInt->click();
    }
    // Clicks Trace and steps through the whole replay with Step, noting each statement entered.
    std::vector<std::string> traceByStepping() {
        std::vector<std::string> lines;
        QTimer learner;
        learner.setInterval(0);
        QObject::connect(&learner, &QTimer::timeout, [&] {
            editor::StepPanel* panel = window.TracePanel;
            if (!panel || !panel->running() || !panel->StepButton->isEnabled()) return;
            lines.push_back(traceLine(*panel));
            panel->StepButton->click();
        });
        learner.start();
        window.ButtTrace->click();
        return lines;
    }

    TForm1 window{42};
};

TEST_F(TraceWindow, ReplaysTheLastWrongPasswordAsZoltcTracesIt) {
    EXPECT_FALSE(window.ButtTrace->isVisibleTo(window.PaOkno));
    struct Case {
        const char* lock;  // none: the game's first lock
        std::vector<const char*> passwords;
    };
    const Case cases[] = {
        {nullptr, {"1234"}},
        // The second attempt finds Z kept from the first.
        {"1: Ask (Password);\r\n2: If Z = 0 Then (Z = Password; Go to 1;)\r\n"
         "3: If Z * Password <> 84 Then Go to 1;\r\n4: Open (Lock);",
         {"7", "5"}},
        {"1: Ask (P);\r\n2: N = 0;\r\n3: N = N + 1;\r\n4: If N < P Then Go to 3;\r\n5: X = 1 / (N - 4);\r\n6: Open (Lock);",
         {"4"}},
    };
    for (const Case& c : cases) {
        if (c.lock) playOwnLock(c.lock);
        for (const char* password : c.passwords) enter(password);
        ASSERT_TRUE(window.ButtTrace->isVisibleTo(window.PaOkno));
        const std::string lock(window.game()->currentText());
        const lockgame::WrongAttempt attempt = *window.game()->lastWrongAttempt();
        const auto variables = window.game()->engine().cellValues();
        const std::string attemptLine = window.game()->attemptLine();

        const std::vector<std::string> stepped = traceByStepping();
        EXPECT_EQ(stepped, zoltcTrace(lock, attempt)) << lock;
        EXPECT_FALSE(window.TracePanel->running());
        EXPECT_FALSE(window.TracePanel->Status->text().isEmpty());
        EXPECT_TRUE(window.TracePanel->windowTitle().startsWith("Trace of stage " + window.LabN->text() + " "))
            << window.TracePanel->windowTitle().toStdString() << " beside Stage " << window.LabN->text().toStdString();
        // The game is where it was: same stage, same variables, same line.
        EXPECT_EQ(window.game()->currentStage(), 1);
        EXPECT_EQ(window.game()->engine().cellValues(), variables);
        EXPECT_EQ(window.game()->attemptLine(), attemptLine);
        // A second trace of the same attempt goes the same way.
        EXPECT_EQ(traceByStepping(), stepped);
    }
}

TEST_F(TraceWindow, MarksWhereTheLockAsksAgainOrRefuses) {
    struct Case {
        const char* lock;
        const char* password;
        const char* marked;  // the statement marked at the end
        const char* status;
    };
    const Case cases[] = {
        {"1: Ask (P);\r\n2: If P <> 5 Then Go to 1;\r\n3: Open (Lock);", "4", "1: ask(p);", "asks again"},
        {"1: Ask (P);\r\n2: If P = 5 Then Open (Lock);\r\n3: X = P;", "4", "3: x=p;", "ends here without opening"},
        {"1: Ask (P);\r\n2: X = X + 1;\r\n3: Go to 2;", "4", "", "1,000 steps"},
    };
    for (const Case& c : cases) {
        playOwnLock(c.lock);
        enter(c.password);
        QTimer::singleShot(0, [this] { window.TracePanel->RunOnButton->click(); });
        window.ButtTrace->click();
        const editor::StepPanel& panel = *window.TracePanel;
        if (*c.marked) EXPECT_EQ(traceLine(panel).substr(traceLine(panel).find('\t') + 1), c.marked) << c.lock;
        EXPECT_NE(panel.Status->text().indexOf(c.status), -1) << c.lock << ": " << panel.Status->text().toStdString();
        EXPECT_EQ(window.game()->currentStage(), 1);
    }
}

TEST_F(TraceWindow, StopEndsTheReplayAndANewStageHidesTrace) {
    playOwnLock("1: Ask (P);\r\n2: If P <> 5 Then Go to 1;\r\n3: Open (Lock);");
    enter("4");
    EXPECT_TRUE(window.ButtTrace->isVisibleTo(window.PaOkno));
    // Escape in the panel stops the replay where it waits.
    QTimer::singleShot(0, [this] { window.TracePanel->StopButton->click(); });
    window.ButtTrace->click();
    EXPECT_TRUE(window.TracePanel->stoppedByLearner());
    EXPECT_NE(window.TracePanel->Status->text().indexOf("Stopped"), -1);

    // The game goes on while a trace waits; opening the lock starts a stage with nothing to trace.
    enter("5");
    EXPECT_EQ(window.game()->currentStage(), 2);
    EXPECT_FALSE(window.ButtTrace->isVisibleTo(window.PaOkno));
}

TEST_F(TraceWindow, F1InTheTraceOpensThePageOnItsButtons) {
    playOwnLock("1: Ask (P);\r\n2: If P <> 5 Then Go to 1;\r\n3: Open (Lock);");
    enter("4");
    // Alt+T traces from the keyboard, the password field keeping the focus.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTimer runOn;  // a mnemonic clicks its button a moment after the key
    QObject::connect(&runOn, &QTimer::timeout, [this] {
        if (window.TracePanel && window.TracePanel->running()) window.TracePanel->RunOnButton->click();
    });
    runOn.start(0);
    QTest::keyClick(window.windowHandle(), Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.TracePanel && window.TracePanel->history().ended(); }));
    runOn.stop();
    window.TracePanel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.TracePanel));
    QTest::keyClick(window.TracePanel->windowHandle(), Qt::Key_F1);
    EXPECT_TRUE(window.Help->isVisible());
    EXPECT_EQ(window.Help->shownTopic(), TForm1::kTraceHelpTopic);
    const QString page = window.Help->browser()->toPlainText();
    for (const char* word : {"Tracing an attempt", "Step back", "Shift+F10", "Run on", "F5", "Esc"})
        EXPECT_TRUE(page.contains(word)) << word;
    window.Help->close();
}

TEST_F(TraceWindow, ClosingTheGameStopsAWaitingTrace) {
    playOwnLock("1: Ask (P);\r\n2: If P <> 5 Then Go to 1;\r\n3: Open (Lock);");
    enter("4");
    QTimer::singleShot(0, [this] { window.close(); });
    window.ButtTrace->click();  // returns: the replay ends as a stop
    EXPECT_FALSE(window.TracePanel->running());
    EXPECT_TRUE(window.TracePanel->stoppedByLearner());
    EXPECT_FALSE(window.TracePanel->isVisible());
}

}  // namespace
