// The demonstration in pictor's main window with the default library, every pause shortened:
// what a full run leaves behind, and how a stop, a close and a compile error end it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/qt/errorwindow.h"
#include "platform/qt/modal.h"

#include "painter/demo/demoeffect.h"
#include "painter/demo/demonstration.h"
#include "painter/demo/demoplayer.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/window/imagewindows.h"
#include "painter/window/mainwindow.h"
#include "painter/window/smallwindows.h"
#include "painter/workbench/workbench.h"
#include "syntax/syntaxes.h"
#include "tests/painter/window_folder.h"

using namespace painter;
namespace fs = std::filesystem;

namespace {

// Red with one blue row at y 45, so any change to the user's picture, even a restored copy with
// one row wrong, fails the equality checks.
QImage userPicture() {
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int x = 0; x < 120; ++x) picture.setPixelColor(x, 45, Qt::blue);
    return picture;
}

// `folder` is declared before `window`, and `window` before `player`, so the folder exists when
// the window opens in it, and the window exists when the demonstration is installed into it.
class DemoWindowTest : public ::testing::Test {
protected:
    DemoWindowTest() : window(folder.path()), player(installDemonstration(window)) {
        player.setPauseScale(0);
        window.workbench().openImage(userPicture());
        window.showChanges();
    }

    // Calls `look` at every turn of the event loop while the demonstration plays.
    void watch(std::function<void()> look) {
        // A zero interval fires the timer once per event-loop turn. `N24Click` returns only after
        // the demonstration has wound up, so the hook is what looks in while the demonstration
        // plays.
        poll.setInterval(0);
        // Every call connects one more handler to the same timer. A test that calls `watch` again
        // disconnects the earlier handler first.
        QObject::connect(&poll, &QTimer::timeout, [this, look = std::move(look)] {
            if (window.DemoRunning) look();
        });
        poll.start();
    }

    // TForm14 is accepted and error windows are counted. The save question is declined, and the
    // play state at the moment it is asked is recorded. Any other modal window fails the test.
    mindloom::ScopedModalScript answering() {
        return mindloom::ScopedModalScript([this](QDialog& dialog) -> int {
            if (qobject_cast<TForm14*>(&dialog)) return 1;
            if (qobject_cast<mindloom::TForm8*>(&dialog)) {
                ++errors;
                return 1;
            }
            if (qobject_cast<TForm10*>(&dialog)) {
                saveQuestions.push_back(window.DemoRunning);
                return 2;  // do not save
            }
            ADD_FAILURE() << "unexpected window " << dialog.windowTitle().toStdString();
            return 0;
        });
    }

    // Returns the first effect with that name, or -1 when none has it.
    int effectNamed(const char* name) {
        const auto& effects = window.programLibrary().effects;
        for (int i = 0; i < static_cast<int>(effects.size()); ++i)
            if (effects[i].name == name) return i;
        return -1;
    }
    // Needs both the program panel's record and the checked button, so a tool that is current in
    // only one of the two does not pass.
    bool currentToolIs(int index) {
        return window.programPanel()->currentRecord() == &window.programLibrary().tools[index] &&
               window.toolButton(index)->isChecked();
    }

    WindowFolder folder{"pictor_demo_"};
    TForm1 window;
    DemoPlayer& player;
    QTimer poll;
    int errors = 0;
    std::vector<bool> saveQuestions;  // whether the demonstration still played at each
};

TEST_F(DemoWindowTest, FullRunLeavesTheNewEffectInTheShadowSubmenuAndTheUsersPicture) {
    auto answers = answering();
    // a standard tool the user deleted: the Pencil, which draws most of the picture
    window.programLibrary().tools[0].alive = false;
    // Lays the palette out again so the deleted Pencil's button is hidden before the run begins.
    window.layoutPalette();
    bool pencilShown = false, pencilUsed = false;
    // Records whether the demonstration brought back and used the deleted Pencil at any turn.
    // After the run the Pencil is hidden again and the first living tool, record 1, is current.
    watch([&] {
        pencilShown = pencilShown || !window.toolButton(0)->isHidden();
        pencilUsed = pencilUsed || window.programPanel()->currentRecord() == &window.programLibrary().tools[0];
    });
    window.N24Click();

    EXPECT_TRUE(pencilShown);
    EXPECT_TRUE(pencilUsed);
    EXPECT_TRUE(window.toolButton(0)->isHidden());
    EXPECT_TRUE(currentToolIs(1));  // the first living tool
    const int added = effectNamed("Effect from Demonstration");
    ASSERT_GE(added, 0);
    const library::ProgramRecord& record = window.programLibrary().effects[added];
    EXPECT_FALSE(record.standard);
    EXPECT_TRUE(record.alive);
    EXPECT_TRUE(window.effectMenuFor('4')->actions().contains(window.effectItem(added)));
    EXPECT_TRUE(window.effectItem(added)->isVisible());
    EXPECT_FALSE(window.LibraryModified);
    EXPECT_FALSE(window.undoButton()->isEnabled());
    EXPECT_FALSE(window.undoItem()->isEnabled());
    EXPECT_EQ(window.workbench().picture(), userPicture());
    EXPECT_FALSE(window.imageModified());
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(window.DemoRunning);
    EXPECT_TRUE(window.demonstrationItem()->isEnabled());
}

TEST_F(DemoWindowTest, TheColourPanelComesBackWhole) {
    auto answers = answering();
    Workbench& bench = window.workbench();
    // The fill indicator, an empty fill and a fill cell of 77 set a colour state that differs from
    // the defaults, so a wind-up that falls back to defaults would be caught.
    bench.applyColor(0xFF0000);                  // a blue line
    bench.activateIndicator(Indicator::Fill);
    bench.applyColor(std::nullopt);              // no filling
    window.engine().cell("coloroffilling") = 77;
    const Workbench::ColorState before = bench.colorState();
    for (const bool stopEarly : {true, false}) {
        int turns = 0;
        watch([&] {
            // Stops on the 300th turn of the first pass. The second pass plays in full, and both
            // must leave the same colour state.
            if (stopEarly && ++turns == 300) window.DemoStop = true;
        });
        window.N24Click();
        // Removes this pass's handler so the next pass does not run it as well.
        poll.disconnect();
        const Workbench::ColorState after = bench.colorState();
        EXPECT_EQ(after.panel.active(), Indicator::Fill) << stopEarly;
        EXPECT_EQ(after.panel.lineColor(), std::optional<int>(0xFF0000));
        EXPECT_EQ(after.panel.fillColor(), std::nullopt);
        EXPECT_EQ(after.lineCell, before.lineCell);
        EXPECT_EQ(after.fillCell, 77);
        EXPECT_EQ(bench.canvas().pen.color, 0xFF0000);
        EXPECT_TRUE(bench.canvas().brush.clear);
    }
}

TEST_F(DemoWindowTest, EveryRunKeepsOneRecordOfItsEffectAndLeavesTheUsersOwn) {
    auto answers = answering();
    library::ProgramLibrary& lib = window.programLibrary();
    // the user's own effect of that name, with another program, in the same submenu
    const char* const usersText = "point(x,y,0);";
    ASSERT_EQ(window.engine().CompileProgram(usersText), 0);
    // Registers a user effect under the demonstration's effect name, using the standard shadow as
    // its template, with the text and the compiled code of a one-statement program.
    const int users = appendDemoEffect(lib, lib.effects[effectNamed("Shadow with an inclination")],
                                       DemoPlayer::kEffectName, window.engine().entryInstruction(), usersText,
                                       "Point(X,Y,0);", 1);
    ASSERT_GE(users, 0);
    lib.effects[users].standard = false;
    window.addEffectItem(users);

    auto named = [&] {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(lib.effects.size()); ++i)
            if (lib.effects[i].name == DemoPlayer::kEffectName) found.push_back(i);
        return found;
    };
    window.N24Click();
    const std::vector<int> afterFirst = named();
    ASSERT_EQ(afterFirst.size(), 2u);
    window.N24Click();
    // A second run reuses the record the first run made, so the same indices come back and no
    // third record appears.
    EXPECT_EQ(named(), afterFirst);
    // a run stopped after registering ("I") and before running it ("&") still leaves it the user's
    watch([&] {
        // The record turns standard once it is registered ("I") and before it runs ("&"), so the
        // stop falls between the two.
        if (lib.effects[afterFirst[1]].standard) window.DemoStop = true;
    });
    window.N24Click();
    EXPECT_TRUE(window.DemoStop);
    EXPECT_EQ(named(), afterFirst);
    for (const int i : afterFirst) EXPECT_FALSE(lib.effects[i].standard);
    // The user's effect of the same name keeps its own program text.
    EXPECT_EQ(lib.internalText(lib.effects[users]), usersText);
    EXPECT_TRUE(window.effectItem(afterFirst[1])->isVisible());
    EXPECT_EQ(errors, 0);
}

TEST_F(DemoWindowTest, MenuClickStopsItWithinOneCommandAndPutsEverythingBack) {
    auto answers = answering();
    const library::ProgramLibrary& lib = window.programLibrary();
    int turns = 0;
    watch([&] {
        // once something is drawn, the user opens the File menu
        if (++turns == 40) QMetaObject::invokeMethod(window.fileMenu(), "aboutToShow");
    });
    window.N24Click();

    EXPECT_TRUE(window.DemoStop);
    EXPECT_EQ(effectNamed("Effect from Demonstration"), -1);
    EXPECT_EQ(window.workbench().picture(), userPicture());
    EXPECT_TRUE(currentToolIs(0));
    for (int i = 0; i < static_cast<int>(lib.effects.size()); ++i)
        EXPECT_EQ(window.effectItem(i)->isVisible(), lib.effects[i].alive);
    EXPECT_FALSE(window.undoButton()->isEnabled());
}

TEST_F(DemoWindowTest, ALineOnTheWindowSaysHowToStopItWhileItPlays) {
    auto answers = answering();
    bool lineShown = false;
    watch([&] {
        // This is assigned on every turn, but the first turn's menu opening stops the run, so the
        // value kept is the one seen while the demonstration was still playing.
        lineShown = !window.demoNoticeLine()->isHidden();
        QMetaObject::invokeMethod(window.fileMenu(), "aboutToShow");  // then the user opens a menu
    });
    window.N24Click();
    EXPECT_TRUE(lineShown);
    EXPECT_EQ(window.demoNoticeLine()->text(), "Click or press a key to stop the demonstration");
    EXPECT_TRUE(window.demoNoticeLine()->isHidden());
}

TEST_F(DemoWindowTest, ClosingDuringItAsksTheUsualQuestionsAfterItStopped) {
    auto answers = answering();
    window.workbench().setImageModified(true);
    // Showing the window starts the demonstration on its first paint. The first watched turn
    // closes the window, and the loop runs up to 50 turns waiting for that.
    window.show();  // the start window, then the first paint plays the demonstration
    bool closing = false;
    watch([&] {
        if (!closing) {
            closing = true;
            window.close();
        }
    });
    for (int i = 0; i < 50 && !closing; ++i) QApplication::processEvents();
    QApplication::processEvents();

    ASSERT_TRUE(closing);
    // One entry, recorded while not playing: the save question for the modified picture waits
    // until the demonstration has ended.
    EXPECT_EQ(saveQuestions, std::vector<bool>{false});  // asked once, after the demonstration ended
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.DemoRunning);
}

TEST_F(DemoWindowTest, TypedProgramThatDoesNotCompileIsNotRegisteredAndRunsNothing) {
    auto answers = answering();
    // Syntax index 4 makes the typed program fail to compile, so exactly one error window is
    // counted.
    window.programPanel()->Sintex->setCurrentIndex(4);  // the user chose C++
    const std::size_t effects = window.programLibrary().effects.size();
    window.N24Click();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(window.programLibrary().effects.size(), effects);
    EXPECT_EQ(window.workbench().picture(), userPicture());
}

}  // namespace

TEST_F(DemoWindowTest, PictureNamedAtTheStartOpensInPlaceOfTheDemonstration) {
    auto answers = answering();
    QImage named(40, 30, QImage::Format_RGB32);
    named.fill(QColor(0, 128, 255));
    const QString path = QString::fromStdString((fs::path(folder.path()) / "named.png").string());
    ASSERT_TRUE(named.save(path));
    // A picture named at start replaces the demonstration. The watcher never sees it running, so
    // `played` stays false.
    window.openAtStart(path);
    bool played = false;
    watch([&] { played = true; });
    window.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    EXPECT_FALSE(played);
    // The loaded picture is converted before comparing, since the format of a file read back is
    // not fixed.
    EXPECT_EQ(window.workbench().picture().convertToFormat(QImage::Format_RGB32), named);
    EXPECT_FALSE(window.imageModified());
    EXPECT_EQ(effectNamed("Effect from Demonstration"), -1);
}

TEST_F(DemoWindowTest, PictureThatCannotBeReadIsReportedAndTheCanvasKept) {
    int warnings = 0;
    // Counts message boxes and checks that the warning names the file. Every dialog, including
    // anything unexpected, is answered 1.
    mindloom::ScopedModalScript answers([&](QDialog& dialog) -> int {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            ++warnings;
            EXPECT_TRUE(box->text().contains(QStringLiteral("\"broken.png\" cannot be read"))) << box->text().toStdString();
        }
        return 1;
    });
    const QString path = QString::fromStdString((fs::path(folder.path()) / "broken.png").string());
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A file that starts like a PNG but is cut short, so it cannot be decoded.
    broken.write("\x89PNG\r\n\x1a\n cut short");
    broken.close();

    EXPECT_FALSE(window.openImageFile(path));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(window.workbench().picture(), userPicture());
}
