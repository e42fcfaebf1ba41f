// The lock game's window on the offscreen platform: the imitation window and keypad, "Enter",
// "CLEAR", "?", the caption buttons, a whole game of a hundred stages, and the tunnel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWheelEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "lockgame/aboutbox.h"
#include "lockgame/congratulation.h"
#include "lockgame/lock_templates.h"
#include "lockgame/lock_translator.h"
#include "lockgame/mainwindow.h"
#include "lockgame/saved_place.h"
#include "platform/qt/application.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"
#include "tests/lockgame/lock_test_support.h"

namespace {

using lockgame::TForm1;

// The application object is made before the first test and goes after the last one, while Qt is
// still whole (not when the tests are only listed, which happens without the offscreen platform).
class QtApplication : public ::testing::Environment {
public:
    // argc_ and argv_ are members, so they live as long as the QApplication that is given them.
    void SetUp() override { app_ = mindloom::startApplication(argc_, argv_, "zolt"); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // A writable array, because argv must hold char pointers.
    char name_[5] = "zolt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// The variable makes the registration run during static initialisation. Google Test owns the
// environment from then on.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

class LockWindow : public ::testing::Test {
protected:
    // Replaces the game's stages by one lock of our own (texts in the lock syntax).
    void playOwnLock(const char* lock) { locktest::playOwnLock(*window.game(), lock); }
    // The text goes in keystroke by keystroke, so the field's 15-character limit applies just as
    // it does for a player.
    void type(const QString& text) {
        window.EdParol->clear();
        QTest::keyClicks(window.EdParol, text);
    }
    // A variable that has no cell yet reads as 0, the same as a cleared one.
    double variable(const char* name) {
        const zolt::Cell* cell = window.game()->engine().findCell(name);
        return cell ? *cell : 0;
    }

    // The number decides which locks the game makes. The password 4817 for stage 1 and the
    // clockDraws checks depend on it.
    TForm1 window{42};
};

TEST_F(LockWindow, ShowsTheImitationWindowTheFirstLockAndAnEmptyCounter) {
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(window.ZaOkno->text(), "      Game Vaultik");
    EXPECT_EQ(window.ZaOkno->geometry(), QRect(72, 32, 361, 25));
    EXPECT_EQ(window.Okno->geometry(), QRect(496, 32, 57, 25));
    EXPECT_EQ(window.PaOkno->geometry(), QRect(72, 80, 481, 169));
    EXPECT_EQ(window.haLabel1->text(), "Lock program:");
    EXPECT_EQ(window.haLabel2->text(), "      Password:");
    EXPECT_EQ(window.Label1->text(), "   Stage");
    EXPECT_EQ(window.Button1->text(), "CLEAR");
    EXPECT_EQ(window.ButtHelp->text(), "?");
    EXPECT_EQ(window.ButtInt->text(), "Enter");
    EXPECT_EQ(window.ButtInt->geometry(), QRect(280, 376, 105, 41));
    EXPECT_EQ(window.Butt[1]->geometry(), QRect(200, 264, 41, 41));
    EXPECT_EQ(window.Butt[5]->geometry(), QRect(424, 264, 41, 41));
    EXPECT_EQ(window.Butt[6]->geometry(), QRect(200, 320, 41, 41));
    EXPECT_EQ(window.Butt[0]->geometry(), QRect(424, 320, 41, 41));
    EXPECT_FALSE(window.SpeedButton2->isEnabled());
    EXPECT_TRUE(window.Ed->isReadOnly());
    EXPECT_EQ(window.EdParol->maxLength(), 15);
    EXPECT_EQ(window.LabN->text(), "0");
    EXPECT_EQ(window.game()->currentStage(), 1);
    EXPECT_TRUE(window.Ed->toPlainText().startsWith("Begin:\nAsk (Password);"));
    EXPECT_EQ(window.TimerClose.interval(), 100);
    EXPECT_FALSE(window.TimerClose.isActive());
}

TEST_F(LockWindow, KeypadAddsDigitsAtTheCaretUpToFifteen) {
    window.Butt[1]->click();
    window.Butt[2]->click();
    window.EdParol->setCursorPosition(1);
    // The caret sits after the "1", so the 0 goes in between: "102".
    window.Butt[0]->click();
    EXPECT_EQ(window.EdParol->text(), "102");
    window.EdParol->selectAll();
    window.Butt[9]->click();
    EXPECT_EQ(window.EdParol->text(), "9");  // the selection is replaced
    for (int i = 0; i < 20; ++i) window.Butt[7]->click();
    // After the "9", only 14 of the 20 sevens fit in the 15 characters.
    EXPECT_EQ(window.EdParol->text(), "977777777777777");
    type("12345678901234567890");  // typing is held to the same limit
    EXPECT_EQ(window.EdParol->text(), "123456789012345");
}

// Each focus-in reason is sent directly. The caret must stay where it was, with no selection.
TEST_F(LockWindow, PasswordFieldSelectsNothingWhenReachedWithTab) {
    type("123");
    window.EdParol->setCursorPosition(1);
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(window.EdParol, &focusIn);
        EXPECT_FALSE(window.EdParol->hasSelectedText()) << reason;
        EXPECT_EQ(window.EdParol->cursorPosition(), 1) << reason;
    }
    window.Butt[4]->click();
    EXPECT_EQ(window.EdParol->text(), "1423");  // the digit goes in at the caret, nothing is replaced
}

TEST_F(LockWindow, WrongPasswordEmptiesTheFieldAndTheRightOneOpensTheNextStage) {
    type("1234");
    window.ButtInt->click();
    EXPECT_EQ(window.EdParol->text(), "");
    EXPECT_EQ(window.LabN->text(), "0");
    EXPECT_EQ(window.game()->currentStage(), 1);

    type("4817");
    QTest::keyClick(window.EdParol, Qt::Key_Return);  // Return in the field is "Enter" too
    // LabN counts the locks opened, so it is one less than the stage now shown.
    EXPECT_EQ(window.LabN->text(), "1");
    EXPECT_EQ(window.game()->currentStage(), 2);
    EXPECT_EQ(window.EdParol->text(), "");
    const std::string stage2(window.game()->stages().text(2));
    // Both sides compare the stage text with "\r\n" turned into "\n", the way the editor shows it,
    // converted back to cp1251.
    EXPECT_EQ(mindloom::qStringToCp1251(window.Ed->toPlainText()).text + "\r\n",
              QString::fromStdString(stage2).replace("\r\n", "\n").toStdString() + "\r\n");
}

TEST_F(LockWindow, ClearEmptiesTheFieldAndForgetsWhatEarlierAttemptsPrepared) {
    // Two attempts: the first leaves x = 5, the second opens only with x = 5 still there.
    playOwnLock("1: Ask (P);\r\n2: If X <> 5 Then (X = P; Go to 1;)\r\n3: Open (Lock);");
    // With "5", x is 0, not 5, so the lock sets x to 5 and asks again. The 77 is never entered
    // before CLEAR.
    type("5");
    window.ButtInt->click();
    EXPECT_EQ(variable("x"), 5);
    type("77");
    window.Button1->click();
    EXPECT_EQ(window.EdParol->text(), "");
    EXPECT_EQ(variable("x"), 0);
    window.ButtInt->click();  // an empty field enters 0; x is 0 again, so the lock stays shut
    EXPECT_EQ(window.LabN->text(), "0");
    // x is 0, so this "5" sets x to 5 and the lock asks again. "9" then finds x equal to 5 and
    // opens.
    type("5");
    window.ButtInt->click();
    type("9");
    window.ButtInt->click();
    EXPECT_EQ(window.LabN->text(), "1");
}

TEST_F(LockWindow, InstructionLimitClearsTheAttemptAndRunErrorsAreSilent) {
    // The loop never reaches a second Ask, so the instruction limit ends it. P is forgotten along
    // with X, and the field empties.
    playOwnLock("1: Ask (P);\r\n2: X = X + P;\r\n3: Go to 2;");
    type("3");
    window.ButtInt->click();
    EXPECT_EQ(window.EdParol->text(), "");
    EXPECT_EQ(variable("x"), 0);
    EXPECT_EQ(variable("p"), 0);

    // Any modal dialog that opens while this script is in scope fails the test.
    mindloom::ScopedModalScript noWindow([](QDialog&) {
        ADD_FAILURE() << "a run-time error must not show a window";
        return 0;
    });
    playOwnLock("1: Ask (P);\r\n2: X = P / 0;\r\n3: Open (Lock);");
    type("-12");
    window.ButtInt->click();
    // Unlike a wrong password, a run-time error leaves the typed password in the field and keeps
    // P.
    EXPECT_EQ(window.EdParol->text(), "-12");
    EXPECT_EQ(variable("p"), -12);
    EXPECT_EQ(window.LabN->text(), "0");
}

TEST_F(LockWindow, HelpShowsTheAboutBoxWithTheCaptionInactiveAndEnterDisabled) {
    bool shown = false;
    {
        // The script runs while the about box is modal. That is the only time Enter is disabled
        // and the caption is grey. Returning 1 closes the box.
        mindloom::ScopedModalScript script([&](QDialog& dialog) {
            shown = true;
            EXPECT_NE(dynamic_cast<lockgame::TForm12*>(&dialog), nullptr);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("About\u2026"));
            EXPECT_FALSE(window.ButtInt->isEnabled());
            EXPECT_EQ(window.ZaOkno->palette().color(QPalette::Window), QColor(128, 128, 128));
            return 1;
        });
        window.ButtHelp->click();
    }
    EXPECT_TRUE(shown);
    // Once the box is gone, Enter works again and the caption goes back to navy.
    EXPECT_TRUE(window.ButtInt->isEnabled());
    EXPECT_EQ(window.ZaOkno->palette().color(QPalette::Window), QColor(0, 0, 128));
}

namespace {
// Template n as the widest text a stage can show: every range literal [lo,hi] at its widest
// value, hi - 1.
QString widestResolved(int n) {
    QString text = QString::fromLatin1(lockgame::lockTemplate(n)).replace("\r\n", "\n");
    const QRegularExpression range(R"(\[(-?\d+),(-?\d+)\])");
    // Each pass searches again from the start, because a replacement shifts everything after it.
    // The number written in has no brackets, so the loop ends once no literal is left.
    for (QRegularExpressionMatch m = range.match(text); m.hasMatch(); m = range.match(text))
        text.replace(m.capturedStart(), m.capturedLength(), QString::number(m.captured(2).toLongLong() - 1));
    return text;
}
}  // namespace

TEST_F(LockWindow, EveryTemplatesWidestTextCanBeScrolledIntoViewWhileTheDigitsGoToThePassword) {
    window.show();
    bool someLineTooWide = false;
    for (int n = 0; n < lockgame::kTemplateCount; ++n) {
        window.Ed->setPlainText(widestResolved(n));
        QApplication::processEvents();
        const QSizeF document = window.Ed->document()->size();
        const QWidget* viewport = window.Ed->viewport();
        QScrollBar* across = window.Ed->horizontalScrollBar();
        QScrollBar* down = window.Ed->verticalScrollBar();
        // A scroll maximum plus the visible size that reaches the document size means every part
        // of the text can be brought into view.
        EXPECT_GE(across->maximum() + viewport->width(), document.width()) << "template " << n;
        EXPECT_GE(down->maximum() + viewport->height(), document.height()) << "template " << n;
        if (document.width() <= viewport->width()) continue;
        someLineTooWide = true;
        // The wheel brings the end of a long line into view.
        across->setValue(0);
        // A horizontal wheel step of -120. The expected result is that the text scrolls to the
        // right from position 0.
        QWheelEvent wheel(QPointF(20, 20), window.Ed->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(-120, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.Ed->viewport(), &wheel);
        EXPECT_GT(across->value(), 0) << "template " << n;
    }
    // This proves the wheel check ran for at least one template.
    EXPECT_TRUE(someLineTooWide) << "no template is wider than the box: the wheel was not tried";
    // Clicking into the lock leaves the caret in the password field.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.EdParol->setFocus();
    // The lock box is read-only. After the click, both the keypad "4" and the typed "2" must land
    // in the password field: "42".
    QTest::mouseClick(window.Ed->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    window.Butt[4]->click();
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(window.EdParol->text(), "42");
}

TEST_F(LockWindow, F1AndTheAboutBoxLinkOpenTheLockHelp) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // F1 goes to the main window itself, not to one of its child widgets.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(window.Help->isVisible());
    EXPECT_EQ(window.Help->shownTopic(), TForm1::kLockHelpTopic);
    const QString page = window.Help->browser()->toPlainText();
    for (const char* word : {"Ask (Password);", "Open (Lock);", "Go to", "If", "Then", "two attempts", "CLEAR"})
        EXPECT_TRUE(page.contains(word)) << word;
    window.Help->close();

    {
        mindloom::ScopedModalScript script([](QDialog& dialog) {
            auto& about = dynamic_cast<lockgame::TForm12&>(dialog);
            EXPECT_TRUE(about.HelpLink->text().contains("How to read a lock"));
            // The link is triggered by emitting its signal inside the modal script. The help must
            // still be showing after the about box closes.
            emit about.HelpLink->linkActivated("lock");
            return 1;
        });
        window.ButtHelp->click();
    }
    EXPECT_TRUE(window.Help->isVisible());
    EXPECT_EQ(window.Help->shownTopic(), TForm1::kLockHelpTopic);
}

TEST_F(LockWindow, StageLineTellsAWrongPasswordAndWhatTheLockRemembers) {
    playOwnLock("1: Ask (Password);\r\n2: Z = Z + Password;\r\n3: If Z <> 9 Then Go to 1;\r\n4: Open (Lock);");
    EXPECT_EQ(window.LabAttempt->text(), "");
    type("4");
    // Z becomes 4, which is not 9, so the lock asks again. The line names Z as the value it keeps.
    window.ButtInt->click();
    EXPECT_EQ(window.LabAttempt->text().toStdString(), "Attempt 1 wrong; the lock remembers Z");
    EXPECT_EQ(window.LabAttempt->geometry().right() < window.Label1->geometry().left(), true)
        << "the line stands before the stage number";
    window.Button1->click();
    EXPECT_EQ(window.LabAttempt->text(), "Cleared: the lock remembers nothing");
    // After CLEAR, Z is 0 again, so "9" alone brings Z to 9 and opens the lock.
    type("9");
    window.ButtInt->click();
    EXPECT_EQ(window.LabN->text(), "1");
    EXPECT_EQ(window.LabAttempt->text(), "") << "a new lock, no attempts yet";
}

namespace {
// Answers the start's question with the button whose text is `caption`.
mindloom::ModalScript pressButton(const QString& caption, QString* question = nullptr) {
    // The dialog returns the standard button of the matching caption, as a click on it would. The
    // question, when wanted, is the text of the box.
    return [caption, question](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        if (question) *question = box.text();
        for (QAbstractButton* button : box.buttons())
            if (button->text() == caption) return static_cast<int>(box.standardButton(button));
        ADD_FAILURE() << "no button " << caption.toStdString();
        return 0;
    };
}
}  // namespace

TEST(LockPlace, TheStageReachedIsOfferedAtTheNextStartWithTheSameLocks) {
    // The store lives in a temporary folder, so the test starts with no saved place.
    QTemporaryDir dir;
    QSettings store(dir.filePath("zolt.ini"), QSettings::IniFormat);
    std::string lockAt23;
    {
        TForm1 first(42);
        first.placeStore = &store;
        EXPECT_FALSE(first.offerSavedPlace()) << "nothing kept yet: no question";
        // 22 advances take the game from stage 1 to stage 23.
        for (int s = 1; s < 23; ++s) first.game()->AdvanceStage();
        lockAt23 = std::string(first.game()->currentText());
        // Closing the window is what leaves the place in the store for the next window to read.
        first.close();
    }
    {
        TForm1 second(7);  // another clock: other locks, until the player goes on
        ASSERT_NE(std::string(second.game()->stages().text(23)), lockAt23);
        second.placeStore = &store;
        QString question;
        mindloom::ScopedModalScript script(pressButton("Continue at stage 23", &question));
        EXPECT_TRUE(second.offerSavedPlace());
        EXPECT_EQ(question, "Last time you reached stage 23.");
        EXPECT_EQ(second.game()->currentStage(), 23);
        EXPECT_EQ(std::string(second.game()->currentText()), lockAt23);
        EXPECT_EQ(second.LabN->text(), "22");
        EXPECT_EQ(second.Ed->toPlainText().toStdString(), QString::fromLatin1(lockAt23.c_str()).replace("\r\n", "\n").toStdString());
        // Continuing restores the clock the saved locks came from, 42, not the 7 this window was
        // made with.
        EXPECT_EQ(second.clockDraws(), 42);
        // Leaving at stage 24 replaces the saved place. The third window is then asked about it.
        second.game()->AdvanceStage();
        second.close();
    }
    {
        TForm1 third(7);
        third.placeStore = &store;
        mindloom::ScopedModalScript script(pressButton("New game"));
        EXPECT_FALSE(third.offerSavedPlace());
        EXPECT_EQ(third.game()->currentStage(), 1);
        EXPECT_EQ(third.clockDraws(), 7);
        // After "New game", closing at stage 1 leaves no place behind, as the final check shows.
        third.close();  // left at the first lock: nothing to go on from
    }
    EXPECT_FALSE(lockgame::readSavedPlace(store));
}

TEST(LockPlace, APlaceWhoseLocksCannotBeMadeAgainStartsANewGame) {
    QTemporaryDir dir;
    QSettings store(dir.filePath("zolt.ini"), QSettings::IniFormat);
    // The text saved for stage 5 is not the lock that clock 42 makes there. Continuing therefore
    // cannot rebuild the game.
    lockgame::writeSavedPlace(store, {42, 5, "Begin:\r\nAsk (Password);\r\nOpen (Lock);"});
    TForm1 window(7);
    window.placeStore = &store;
    int asked = 0;
    mindloom::ScopedModalScript script([&](QDialog& dialog) {
        ++asked;
        // The first box is the question. The second tells the player the place could not be used
        // and is answered with OK.
        return asked == 1 ? pressButton("Continue at stage 5")(dialog) : QMessageBox::Ok;
    });
    EXPECT_FALSE(window.offerSavedPlace());
    EXPECT_EQ(asked, 2) << "the player is told";
    EXPECT_EQ(window.game()->currentStage(), 1);
    EXPECT_EQ(window.clockDraws(), 7);
    // Nor is a store with a stage out of the game's range a place.
    store.setValue("place/stage", 101);
    EXPECT_FALSE(lockgame::readSavedPlace(store));
}

TEST_F(LockWindow, AboutBoxShowsEveryLineAndReturnPressesOKAfterTheLink) {
    window.show();
    lockgame::TForm12& about = *window.Form12;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QApplication::processEvents();
    // Every line of the rules fits its label, and the labels fit the box above OK.
    EXPECT_GE(about.Rules->height(), about.Rules->heightForWidth(about.Rules->width()));
    EXPECT_LE(about.Rules->geometry().bottom(), about.HelpLink->geometry().top());
    EXPECT_LE(about.HelpLink->geometry().bottom(), about.OKButton->geometry().top());
    EXPECT_LE(about.OKButton->geometry().bottom(), about.rect().bottom());

    int helps = 0;
    QObject::connect(&about, &lockgame::TForm12::helpRequested, [&] { ++helps; });
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    about.HelpLink->setFocus();
    emit about.HelpLink->linkActivated("lock");
    EXPECT_EQ(helps, 1);
    EXPECT_TRUE(window.Help->isVisible());
    // Following the link moves the focus to OK. Return then closes the box with result 1 instead
    // of opening the help again.
    EXPECT_TRUE(about.OKButton->hasFocus());
    about.activateWindow();
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_EQ(helps, 1) << "Return opened the help again";
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), 1);
    window.Help->close();
}

namespace {
// The locks of the help's worked examples, in the order of the page.
QStringList helpExampleLocks() {
    // A missing resource gives an empty list, and the size check below fails.
    QFile file(":/help/zolt/1.html");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(file.readAll());
    const QRegularExpression example("<pre>(.*?)</pre>", QRegularExpression::DotMatchesEverythingOption);
    QStringList locks;
    for (const QRegularExpressionMatch& m : example.globalMatch(html)) {
        QString lock = m.captured(1);
        // "&amp;" is replaced last, so an escaped "&amp;lt;" turns into "&lt;" and not into "<".
        // Line breaks become "\r\n" as the lock syntax writes them.
        lock.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&").replace("\n", "\r\n");
        locks << lock;
    }
    return locks;
}
}  // namespace

TEST_F(LockWindow, TheHelpsWorkedExamplesOpenAsItSays) {
    const QStringList locks = helpExampleLocks();
    ASSERT_EQ(locks.size(), 2);
    // Neither is one of the game's own locks, which the help would otherwise open for the player:
    // no template, whatever numbers its range literals become, gives either text.
    const QRegularExpression range(R"(\[-?\d+,-?\d+\])");
    for (int n = 0; n < lockgame::kTemplateCount; ++n) {
        // The template is split at its range literals and each piece is escaped. Joining the
        // pieces with -?\d+ builds a pattern that matches every text any draw could produce.
        QStringList pieces = QString::fromLatin1(lockgame::lockTemplate(n)).split(range);
        for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
        const QRegularExpression shape("^" + pieces.join("-?\\d+") + "$");
        for (const QString& lock : locks) EXPECT_FALSE(shape.match(lock).hasMatch()) << "template " << n;
    }

    // Two attempts: the first number is remembered, the second opens.
    playOwnLock(locks[0].toLatin1().constData());
    // Each first number alone leaves the lock shut. CLEAR wipes what it prepared before the next
    // one is tried.
    for (const char* first : {"7", "12", "84"}) {
        type(first);
        window.ButtInt->click();
        EXPECT_EQ(window.LabN->text(), "0") << "no first number opens the lock";
        window.Button1->click();
    }
    type("7");
    window.ButtInt->click();
    type("12");
    window.ButtInt->click();
    EXPECT_EQ(window.LabN->text(), "1") << "7, then 12";

    // The loop: the sum up to the password is 55 for 10 only.
    playOwnLock(locks[1].toLatin1().constData());
    for (const char* wrong : {"3", "9", "11", "100000"}) {
        type(wrong);
        window.ButtInt->click();
        EXPECT_EQ(window.LabN->text(), "0") << wrong;
    }
    type("10");
    window.ButtInt->click();
    EXPECT_EQ(window.LabN->text(), "1");
}

TEST_F(LockWindow, ImitationCloseButtonStopsTheTunnelOnPressAndClosesOnRelease) {
    window.show();
    // The tunnel must be running before the press, so the press can be seen to stop it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.animationFrames() > 2; }, 2000));
    QTest::mousePress(window.SpeedButton1, Qt::LeftButton);
    // The press only marks the close and stops the tunnel. The window stays until the release.
    EXPECT_TRUE(window.closeRequested());
    EXPECT_TRUE(window.isVisible());
    QTest::mouseRelease(window.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.animationRunning());
}

TEST_F(LockWindow, TunnelRunsFromItsTimerAtMostOneFrameAHundredth) {
    EXPECT_FALSE(window.animationRunning());  // the first paint starts it
    QElapsedTimer clock;
    clock.start();
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.animationFrames() >= 5; }, 2000));
    QTest::qWait(100);
    const long long frames = window.animationFrames();
    // Frames are bounded by elapsed milliseconds / 10 + 1: at most one per 10 ms, with one extra
    // for the frame at the start.
    EXPECT_LE(frames, clock.elapsed() / 10 + 1);
    EXPECT_TRUE(window.animationRunning());
}

TEST_F(LockWindow, TunnelLeavesOnlyItsCurrentFrameOnTheBlueSurface) {
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.animationRunning(); }, 2000));
    // 25 ticks are driven by hand, so many frames overlap on the surface before it is compared.
    for (int i = 0; i < 25; ++i) window.AnimationTick();

    // The expected image holds only the current frame's lines on blue. Any difference means pixels
    // from an earlier frame were left behind.
    QImage expected(window.surface().size(), QImage::Format_RGB32);
    expected.fill(QColor(0, 0, 255));
    QPainter p(&expected);
    for (const lockgame::TunnelLine& line : window.tunnelOnScreen()) {
        p.setPen(QPen(QColor(line.level, line.level, 255), 0));
        p.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    p.end();
    EXPECT_TRUE(window.surface() == expected) << "an earlier frame left pixels behind";
    int ringPixels = 0;
    // A 120-by-120 square around the centre must have more than 100 pixels that are not blue.
    const QRect nearCentre(window.screenCentre() - QPoint(60, 60), QSize(120, 120));
    for (int y = nearCentre.top(); y <= nearCentre.bottom(); ++y)
        for (int x = nearCentre.left(); x <= nearCentre.right(); ++x)
            ringPixels += expected.pixelColor(x, y) != QColor(0, 0, 255);
    EXPECT_GT(ringPixels, 100) << "no rings around the centre";
}

TEST_F(LockWindow, AHundredLocksOpenedFromTheirTextsEndTheGame) {
    window.show();
    for (int s = 1; s <= 100; ++s) {
        ASSERT_EQ(window.game()->currentStage(), s);
        // Each stage is solved from the text the window shows, converted back to cp1251. The
        // template number supplies the way to read it.
        const auto lock = mindloom::qStringToCp1251(window.Ed->toPlainText()).text;
        const locktest::Passwords passwords =
            locktest::solve(window.game()->stages().templateOf(s), locktest::numbersOf(lock));
        ASSERT_FALSE(passwords.empty()) << lock;
        int congratulations = 0;
        mindloom::ScopedModalScript script([&](QDialog& dialog) {
            ++congratulations;
            auto* form2 = dynamic_cast<lockgame::TForm2*>(&dialog);
            EXPECT_NE(form2, nullptr);
            if (form2) {
                EXPECT_EQ(form2->Lab1->text(), "We congratulate you have overcome game Vaultik");
            }
            return 1;
        });
        for (const std::string& password : passwords) {
            for (const char c : password) {
                // The keypad has only digits, so a minus sign is typed as a key.
                if (c == '-') QTest::keyClick(window.EdParol, '-');
                else window.Butt[c - '0']->click();
            }
            window.ButtInt->click();
        }
        if (s < 100) {
            ASSERT_EQ(window.LabN->text(), QString::number(s)) << lock;
            EXPECT_EQ(congratulations, 0);
            EXPECT_FALSE(window.closeRequested());
        } else {
            EXPECT_EQ(congratulations, 1);
            // The last lock shows the congratulation once but does not raise the counter past 99.
            EXPECT_EQ(window.LabN->text(), "99");
        }
    }
    EXPECT_TRUE(window.closeRequested());
    // The close waits on TimerClose: the window is still visible now and must be hidden within a
    // second.
    EXPECT_TRUE(window.TimerClose.isActive());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 1000));
}

}  // namespace
