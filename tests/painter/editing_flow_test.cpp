// The change dialog flow in the main window, answered through the modal seam: creating, editing,
// deleting and cancelling tools and effects, the triggers that open the dialog, the statement
// menu's showing, and a save and restart with the user's records.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"

#include "painter/canvas/imagefile.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/window/buttoneditor.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/changedialog.h"
#include "painter/window/changeflow.h"
#include "painter/window/deletequestion.h"
#include "painter/window/mainwindow.h"
#include "painter/window/namewindows.h"
#include "painter/window/statementmenu.h"
#include "painter/workbench/workbench.h"
#include "tests/painter/window_folder.h"

using namespace painter;
namespace fs = std::filesystem;

namespace {

// What the user answers in the flow's windows. Anything else shown modally fails the test.
struct Answers {
    int choice = TForm2::Cancel;           // TForm2
    int deleteAnswer = TForm3::Yes;        // TForm3
    QString hint = "My tool";              // TForm5
    QString itemName = "My item";          // TForm6
    std::function<void(TForm2&)> inspect;  // looks at TForm2 before answering
    // Counts each showing of TForm2, including the times the script answers Cancel.
    int changeDialogs = 0;
    // Counts error windows; `errorMessage` keeps the text of the last one.
    int errors = 0;
    QString errorMessage;
    QStringList messages;  // QMessageBox texts, answered Ok
};

// `window` is optional so that `start` can destroy it and build a new one on the same folder,
// which acts as a restart.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start() {
        // The old window is destroyed before the new one is built on the same folder.
        window.reset();
        window.emplace(folder.path());
        flow = window->findChild<ChangeFlow*>();
        ASSERT_NE(flow, nullptr);
    }

    TForm1& w() { return *window; }
    editor::ProgramEdit& ed() { return *w().programPanel()->Ed; }
    library::ProgramLibrary& lib() { return w().programLibrary(); }

    mindloom::ScopedModalScript answering(Answers& a) {
        return mindloom::ScopedModalScript([&a](QDialog& dialog) -> int {
            if (auto* f2 = qobject_cast<TForm2*>(&dialog)) {
                ++a.changeDialogs;
                if (a.inspect) a.inspect(*f2);
                QRadioButton* buttons[] = {f2->RB1, f2->RB2, f2->RB3, f2->RB4};
                // `choice` is a 1-based index into the four radio buttons. Pressing Button1 then
                // closes the dialog with that choice.
                buttons[a.choice - 1]->click();
                f2->Button1->click();
                return f2->result();
            }
            if (qobject_cast<TForm3*>(&dialog)) return a.deleteAnswer;
            if (auto* f4 = qobject_cast<TForm4*>(&dialog)) {
                f4->PClick(9);  // a red cell in the middle of the picture
                // Paints the picture editor with the chosen cell's colour. The tests then find red
                // at pixel (7,7) of the tool's picture.
                f4->Image1MouseDown(75, 75);
                f4->Button1->click();
                return f4->result();
            }
            if (auto* f5 = qobject_cast<TForm5*>(&dialog)) {
                f5->Edit1->setText(a.hint);
                f5->Button1->click();
                return f5->result();
            }
            if (auto* f6 = qobject_cast<TForm6*>(&dialog)) {
                f6->Edit1->setText(a.itemName);
                f6->Button1->click();
                return f6->result();
            }
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                a.messages << box->text();
                return int(QMessageBox::Ok);
            }
            if (auto* f8 = qobject_cast<mindloom::TForm8*>(&dialog)) {
                ++a.errors;
                a.errorMessage = f8->L2->text();
                return 1;
            }
            ADD_FAILURE() << "unexpected window " << dialog.windowTitle().toStdString();
            return 0;
        });
    }

    // Replaces the editor's text by typing it, as the user does.
    void type(const QString& text) {
        // Selecting everything first makes the typed text replace the old program. Processing
        // events lets handlers that react to the typing run before the test goes on.
        ed().selectAll();
        QTest::keyClicks(&ed(), text);
        QApplication::processEvents();
    }
    // Goes through the window's tool-button handler, which also works on hidden buttons such as
    // deleted tools.
    void clickTool(int index) { w().BBClick(w().toolButton(index)); }
    int effectIndex(const char* name) const {
        // `lib()` is not const, so a const member reaches it through `const_cast`.
        const auto& effects = const_cast<FlowTest*>(this)->lib().effects;
        for (int i = 0; i < static_cast<int>(effects.size()); ++i)
            if (effects[i].name == name) return i;
        return -1;
    }
    // Reads the record's text for a syntax and converts it from CP1251 for comparison with typed
    // text.
    QString storedText(const library::ProgramRecord& record, int syntax) {
        return mindloom::qStringFromCp1251(lib().surfaceText(record, syntax));
    }
    // The palette place of the n-th visible tool, 1 to 35 (the Select button holds place 0):
    // three a row, 28 pixels apart.
    static QPoint place(int n) {
        static const QPoint places[35] = {
            {32, 4}, {60, 4}, {4, 32}, {32, 32}, {60, 32}, {4, 60}, {32, 60},
            {60, 60}, {4, 88}, {32, 88}, {60, 88}, {4, 116}, {32, 116}, {60, 116},
            {4, 144}, {32, 144}, {60, 144}, {4, 172}, {32, 172}, {60, 172}, {4, 200},
            {32, 200}, {60, 200}, {4, 228}, {32, 228}, {60, 228}, {4, 256}, {32, 256},
            {60, 256}, {4, 284}, {32, 284}, {60, 284}, {4, 312}, {32, 312}, {60, 312},
        };
        // Tool places are numbered from 1, so place(35) is the last entry, (60,312).
        return places[n - 1];
    }

    WindowFolder folder{"pictor_editing_"};
    std::optional<TForm1> window;
    ChangeFlow* flow = nullptr;
};

TEST_F(FlowTest, AChangedPencilCreatedAsANewToolIsToolNumber35AfterTheLastButton) {
    Answers a;
    a.choice = TForm2::Create;
    a.hint = "Thick pencil";
    a.inspect = [](TForm2& f) {
        EXPECT_EQ(f.RB1->text(), "Create the new button (tool)   ");
        EXPECT_FALSE(f.RB2->isEnabled());  // a standard tool is only copied
    };
    auto script = answering(a);
    // The standard Pencil is tool 0. Changing its text and then turning to tool 1 opens the change
    // dialog instead.
    clickTool(0);
    ASSERT_EQ(lib().tools[0].hint, "Pencil");
    type("Width of lines=3; LineTo(A,B);");
    clickTool(1);  // turning to another tool opens the dialog instead

    EXPECT_EQ(a.changeDialogs, 1);
    // 34 tools plus the new one. The new tool's button is index 34, the 35th place in the palette.
    ASSERT_EQ(lib().tools.size(), 35u);
    const library::ProgramRecord& made = lib().tools.back();
    EXPECT_EQ(made.name, "F35.bmp");
    EXPECT_EQ(made.hint, "Thick pencil");
    EXPECT_EQ(made.kind, library::ProgramKind::Direct);
    EXPECT_FALSE(made.standard);
    EXPECT_TRUE(made.alive);
    EXPECT_EQ(made.drawMode, zolt::DrawMode::Canvas);
    EXPECT_EQ(storedText(made, 1), "Width of lines=3; LineTo(A,B);");
    // The internal text is the program lowercased and without spaces.
    EXPECT_EQ(mindloom::qStringFromCp1251(lib().internalText(made)).trimmed(), "widthoflines=3;lineto(a,b);");
    QToolButton* button = w().toolButton(34);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->pos(), place(35));
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(w().programPanel()->currentRecord(), &made);
    EXPECT_EQ(w().programPanel()->HelpTopic, 200);
    // The tool's picture is the one drawn in the picture editor, whose red cell shows at (7,7).
    EXPECT_EQ(w().toolPicture(34), flow->Form4->image2());
    EXPECT_EQ(w().toolPicture(34).pixel(7, 7), QColor(Qt::red).rgb());
    EXPECT_TRUE(w().LibraryModified);
    EXPECT_FALSE(ed().modifiedMark());
}

TEST_F(FlowTest, ANewToolsPictureFirstKeepsAFileItReplaces) {
    // The first save creates the library folder, so a stale F35.bmp can be planted there before
    // the restart.
    ASSERT_TRUE(w().saveLibrary());  // the folder as a first run leaves it
    const fs::path stale = folder.path() / "System Pictor" / "F35.bmp";
    const std::string users = "a picture of the user's from an earlier tool";
    std::ofstream(stale, std::ios::binary) << users;
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Restarts on the folder that now holds the stale picture, before a tool named F35.bmp exists.
    start();
    Answers a;
    a.choice = TForm2::Create;
    auto script = answering(a);
    clickTool(0);
    type("Width of lines=3; LineTo(A,B);");
    clickTool(1);
    ASSERT_EQ(lib().tools.size(), 35u);
    ASSERT_EQ(lib().tools.back().name, "F35.bmp");

    ASSERT_TRUE(w().saveLibrary());
    fs::path backup = stale;
    backup += ".bak";
    // Saving over the stale file first moves it to F35.bmp.bak, keeping the user's bytes, and
    // reports this in one message.
    EXPECT_EQ(bytes(backup), users);
    EXPECT_EQ(readImageFile(QString::fromStdString(stale.string())).pixel(7, 7), QColor(Qt::red).rgb());
    ASSERT_EQ(a.messages.size(), 1);
    EXPECT_TRUE(a.messages[0].contains("F35.bmp.bak")) << a.messages[0].toStdString();
    // The file is now this run's own: a second save keeps no second copy.
    ASSERT_TRUE(w().saveLibrary());
    EXPECT_EQ(bytes(backup), users);
    EXPECT_EQ(a.messages.size(), 1);
}

TEST_F(FlowTest, CancelAndNoInTheDeleteQuestionPutTheStoredTextBack) {
    Answers a;
    auto script = answering(a);
    clickTool(1);  // Eraser
    const QString stored = ed().toPlainText();
    // Cancel runs first, so `LibraryModified` is still false when it is checked. The declined
    // deletion that follows sets it.
    for (int choice : {int(TForm2::Cancel), int(TForm2::Delete)}) {
        SCOPED_TRACE(choice);
        a.choice = choice;
        a.deleteAnswer = TForm3::No;
        type("LineTo(0,0);");
        // Turning to tool 2 opens the dialog. Both answers leave the Eraser current and put its
        // stored text back.
        clickTool(2);
        EXPECT_EQ(ed().toPlainText(), stored);
        EXPECT_FALSE(ed().modifiedMark());
        EXPECT_TRUE(lib().tools[1].alive);
        EXPECT_TRUE(w().toolButton(1)->isChecked());
        EXPECT_EQ(w().programPanel()->currentRecord(), &lib().tools[1]);
        // Cancelling changes nothing; a declined deletion still counts as a change of the programs.
        EXPECT_EQ(w().LibraryModified, choice == TForm2::Delete);
    }
    EXPECT_EQ(a.changeDialogs, 2);
}

TEST_F(FlowTest, DeletingAToolClosesTheGapAndANewToolTakesTheNextPlace) {
    Answers a;
    auto script = answering(a);
    clickTool(2);
    type("LineTo(1,1);");
    a.choice = TForm2::Delete;
    clickTool(5);
    // Tool 2 is deleted and its button hidden. Buttons 3 to 33 each move to the place of the
    // button before them.
    EXPECT_FALSE(lib().tools[2].alive);
    EXPECT_TRUE(w().toolButton(2)->isHidden());
    for (int i = 3; i < 34; ++i) EXPECT_EQ(w().toolButton(i)->pos(), place(i)) << i;  // one place back
    EXPECT_EQ(w().programPanel()->currentRecord(), &lib().tools[0]);  // the first living tool
    EXPECT_TRUE(w().toolButton(0)->isChecked());

    type("LineTo(A,B);");
    a.choice = TForm2::Create;
    // With 33 tools visible, the created tool takes the 34th place, the one right after the last
    // visible button.
    clickTool(5);
    ASSERT_EQ(lib().tools.size(), 35u);
    EXPECT_EQ(lib().tools.back().name, "F35.bmp");
    EXPECT_EQ(w().toolButton(34)->pos(), place(34));  // right after the last visible button
}

TEST_F(FlowTest, DeletingEveryToolLeavesTheSelectToolCurrentAndTheEditorReadOnly) {
    Answers a;
    a.choice = TForm2::Delete;
    auto script = answering(a);
    // The default answer to the delete question is Yes, so each of the 34 Select clicks removes
    // the tool just changed.
    for (int i = 0; i < 34; ++i) {
        clickTool(i);
        type("x=1;");
        w().SpeedButton1Click();  // the Select tool asks whenever the text was changed
    }
    EXPECT_EQ(a.changeDialogs, 34);
    for (const library::ProgramRecord& tool : lib().tools) EXPECT_FALSE(tool.alive);
    EXPECT_TRUE(w().selectToolButton()->isChecked());
    EXPECT_TRUE(ed().isReadOnly());
    EXPECT_EQ(w().programPanel()->HelpTopic, 1);
}

TEST_F(FlowTest, ANewEffectJoinsTheShadowSubmenuWithTheCurrentEffectsMode) {
    Answers a;
    a.choice = TForm2::Create;
    a.itemName = "Grey to the right";
    a.inspect = [](TForm2& f) { EXPECT_EQ(f.RB1->text(), "Create new item of the menu"); };
    auto script = answering(a);
    const int largeShadow = effectIndex("Large shadow");
    ASSERT_GE(largeShadow, 0);
    w().NNClick(w().effectItem(largeShadow));
    type("If Color(X,Y)<>White Then Point(X+3,Y,Grey);");
    w().SpeedButton1Click();

    // The default library has 57 effects, and the new record is index 57, the one checked in the
    // menu.
    ASSERT_EQ(lib().effects.size(), 58u);
    const library::ProgramRecord& made = lib().effects.back();
    EXPECT_EQ(made.name, "Grey to the right");
    EXPECT_EQ(made.groupChar(), '4');
    // The new effect copies the kind and group of the effect it was made from, here Large shadow.
    EXPECT_EQ(made.kind, lib().effects[largeShadow].kind);
    EXPECT_FALSE(made.standard);
    EXPECT_EQ(made.drawMode, zolt::DrawMode::PixelBuffer);
    const QList<QAction*> shadow = w().effectMenuFor('4')->actions();
    EXPECT_EQ(shadow.back()->text(), "Grey to the right");
    EXPECT_EQ(shadow.back(), w().effectItem(57));
    EXPECT_EQ(w().programPanel()->currentRecord(), &made);
    EXPECT_EQ(w().programPanel()->HelpTopic, 200);
    EXPECT_FALSE(w().selectToolButton()->isChecked());  // the Select click gave way to the dialog
}

// What a tooltip shows: Qt reads its text as rich text when it might be.
QString shownInToolTip(const QString& tip) {
    QTextDocument shown;
    if (Qt::mightBeRichText(tip)) shown.setHtml(tip);
    else shown.setPlainText(tip);
    return shown.toPlainText();
}

TEST_F(FlowTest, ANewEffectsNameAndANewToolsHintShowAsTyped) {
    Answers a;
    a.choice = TForm2::Create;
    a.itemName = "Black & White";
    // A hint written as HTML must show literally in the tooltip, not as bold and italic text.
    a.hint = "<b>Bold</b> &amp; <i>thin</i>";
    auto script = answering(a);
    w().NNClick(w().effectItem(effectIndex("Negative")));
    type("If Color(X,Y)<>White Then Point(X,Y,Black);");
    w().SpeedButton1Click();
    ASSERT_EQ(lib().effects.back().name, "Black & White");
    // The menu shows the text without its shortcut marks.
    EXPECT_EQ(w().effectItem(57)->iconText(), "Black & White");

    clickTool(0);
    type("LineTo(A,B);");
    clickTool(1);
    ASSERT_EQ(lib().tools.back().hint, "<b>Bold</b> &amp; <i>thin</i>");
    // Decodes the tooltip the way Qt would show it. The result must be the raw hint, tags
    // included.
    EXPECT_EQ(shownInToolTip(w().toolButton(34)->toolTip()), "<b>Bold</b> &amp; <i>thin</i>");
    EXPECT_EQ(shownInToolTip(w().toolButton(0)->toolTip()), "Pencil");
}

TEST_F(FlowTest, AnEditedUserEffectThatNowCallsLineRunsWithCanvasAccess) {
    Answers a;
    a.choice = TForm2::Create;
    auto script = answering(a);
    w().NNClick(w().effectItem(0));  // Negative
    // A program that only sets points makes a PixelBuffer effect.
    type("Point(X,Y,Color(X,Y));");
    w().SpeedButton1Click();
    ASSERT_EQ(lib().effects.size(), 58u);
    ASSERT_EQ(lib().effects.back().drawMode, zolt::DrawMode::PixelBuffer);

    a.inspect = [](TForm2& f) {
        EXPECT_EQ(f.RB2->text(), "Edit the program of item of the menu    ");
        EXPECT_TRUE(f.RB2->isEnabled());  // the user's own item
    };
    a.choice = TForm2::Edit;
    // Editing the same user record to call Line makes it a Canvas effect. The record count stays
    // at 58.
    type("Color of lines=Red; If X=0 and Y=0 Then Line(10,5,40,5);");
    w().SpeedButton1Click();
    const library::ProgramRecord& edited = lib().effects.back();
    EXPECT_EQ(lib().effects.size(), 58u);
    EXPECT_EQ(edited.drawMode, zolt::DrawMode::Canvas);
    EXPECT_EQ(storedText(edited, 1), "Color of lines=Red; If X=0 and Y=0 Then Line(10,5,40,5);");

    const QRgb before = w().workbench().picture().pixel(20, 5);
    // No dialog opens here because the edit cleared the modified mark. Running the effect draws
    // the red line on y 5, from x 10 to 40: (20,5) turns red and (20,6) is unchanged.
    w().NNClick(w().effectItem(57));
    EXPECT_EQ(a.changeDialogs, 2);
    EXPECT_NE(w().workbench().picture().pixel(20, 5), before);
    EXPECT_EQ(w().workbench().picture().pixel(20, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(w().workbench().picture().pixel(20, 6), before);
}

TEST_F(FlowTest, ACompileErrorIsShownAndNothingIsCreatedOrChanged) {
    Answers a;
    a.choice = TForm2::Create;
    auto script = answering(a);
    clickTool(5);  // Line
    // Line with three arguments fails to compile. The error window shows the message, no tool is
    // made, and the typed text stays for correction.
    type("Line(0,0,A);");
    clickTool(0);
    EXPECT_EQ(a.errors, 1);
    EXPECT_EQ(a.errorMessage.toStdString(), "Error line>  Too few parameters in call to function");
    EXPECT_EQ(lib().tools.size(), 34u);
    EXPECT_EQ(ed().toPlainText(), "Line(0,0,A);");  // kept for the user to correct
    EXPECT_FALSE(ed().modifiedMark());
    EXPECT_FALSE(ed().editorChanged());
    EXPECT_EQ(w().programPanel()->currentRecord(), &lib().tools[5]);
    EXPECT_TRUE(w().LibraryModified);
    EXPECT_TRUE(w().canvasWidget()->isEnabled());
}

TEST_F(FlowTest, ArrowKeysAloneChangeToolsAndALetterOrTheSyntaxListOpensTheDialog) {
    Answers a;
    auto script = answering(a);
    clickTool(0);
    // Arrow keys do not count as a change, so turning to tool 1 opens no dialog.
    QTest::keyClick(&ed(), Qt::Key_Right);
    QTest::keyClick(&ed(), Qt::Key_Down);
    clickTool(1);
    EXPECT_EQ(a.changeDialogs, 0);
    EXPECT_EQ(w().programPanel()->currentRecord(), &lib().tools[1]);

    // Each dialog is answered Cancel, which puts the stored text back. That is why another X is
    // typed before each of the four triggers.
    QTest::keyClick(&ed(), Qt::Key_X);
    clickTool(2);
    EXPECT_EQ(a.changeDialogs, 1);
    EXPECT_EQ(w().programPanel()->currentRecord(), &lib().tools[1]);  // the click gave way to the dialog

    QTest::keyClick(&ed(), Qt::Key_X);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w().programPanel()->Sintex, &focus);
    EXPECT_EQ(a.changeDialogs, 2);

    const QImage canvas = w().workbench().picture();
    QTest::keyClick(&ed(), Qt::Key_X);
    // A canvas press while the text is changed opens the dialog and draws nothing.
    w().ImMouseDown(Qt::LeftButton, QPointF(30, 30));  // a press on the canvas draws nothing
    EXPECT_EQ(a.changeDialogs, 3);
    EXPECT_EQ(w().workbench().picture(), canvas);

    QTest::keyClick(&ed(), Qt::Key_X);
    QTest::mouseClick(&w(), Qt::LeftButton, {}, QPoint(2, 2));  // on the window, outside the controls
    EXPECT_EQ(a.changeDialogs, 4);
}

TEST_F(FlowTest, SyntaxChangedOnTheSelectToolShowsThePreviousToolsTextReadOnly) {
    Answers a;
    auto script = answering(a);
    clickTool(0);  // Pencil
    w().SpeedButton1Click();
    // On the Select tool, switching to Pascal shows the Pencil's program in Pascal form, read-only
    // and on grey, without asking anything.
    w().programPanel()->Sintex->setCurrentIndex(3);  // Pascal
    EXPECT_EQ(ed().toPlainText(), "Begin\n LineTo(a,b); \nEnd.");
    EXPECT_TRUE(ed().isReadOnly());
    EXPECT_EQ(ed().palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(a.changeDialogs, 0);
}

TEST_F(FlowTest, HelpButtonOpensSelectAndEraserTopicsAndTypingShowsTheStatementMenu) {
    Answers a;
    auto script = answering(a);
    // The help button opens topic 1 on the Select tool and topic 3 on the Eraser.
    w().SpeedButton1Click();
    w().ButtSClick();
    EXPECT_EQ(w().helpWindow()->shownTopic(), 1);
    clickTool(1);
    w().ButtSClick();
    EXPECT_EQ(w().helpWindow()->shownTopic(), 3);
    EXPECT_TRUE(w().helpWindow()->hasTopic(3));

    EXPECT_TRUE(flow->Form7->isHidden());
    // Releasing a key in a tool's program text shows the statement menu. The help button and the
    // Select tool hide it, and the Select tool's text never brings it up.
    QTest::keyClick(&ed(), Qt::Key_Left);  // a key released in a program's text
    EXPECT_TRUE(flow->Form7->isVisible());
    w().ButtSClick();
    EXPECT_TRUE(flow->Form7->isHidden());
    QTest::keyClick(&ed(), Qt::Key_Left);
    w().SpeedButton1Click();
    EXPECT_TRUE(flow->Form7->isHidden());
    QTest::keyClick(&ed(), Qt::Key_Left);  // the Select tool's text brings up nothing
    EXPECT_TRUE(flow->Form7->isHidden());

    // The error window's Help hides the statement menu too, and "Contents" opens the index.
    clickTool(1);
    QTest::keyClick(&ed(), Qt::Key_Left);
    ASSERT_TRUE(flow->Form7->isVisible());
    // The error window's Help shows topic 1095 for error 95 and hides the statement menu.
    w().errorWindow()->present(95, {});
    w().errorWindow()->Button2Click();
    EXPECT_TRUE(flow->Form7->isHidden());
    EXPECT_EQ(w().helpWindow()->shownTopic(), 1095);
    EXPECT_TRUE(w().helpWindow()->hasTopic(1095));
    w().contentsItem()->trigger();
    EXPECT_EQ(w().helpWindow()->shownTopic(), mindloom::HelpWindow::kIndexTopic);
}

TEST_F(FlowTest, UsersRecordsEditsAndDeletionsSurviveASaveAndRestart) {
    Answers a;
    auto script = answering(a);
    // A tool of the user's, created and then edited in place.
    a.choice = TForm2::Create;
    a.hint = "Dots";
    clickTool(0);
    type("Point(A,B,Red);");
    clickTool(1);
    // Edit on the new tool, which is current after its creation, changes that record in place, so
    // its text becomes the Blue version.
    a.choice = TForm2::Edit;
    type("Point(A,B,Blue);");
    clickTool(1);
    // An effect of the user's, and one created and deleted again.
    a.choice = TForm2::Create;
    a.itemName = "Blue wash";
    w().NNClick(w().effectItem(0));
    type("Point(X,Y,Blue);");
    w().SpeedButton1Click();
    a.itemName = "Short lived";
    w().NNClick(w().effectItem(0));
    type("Point(X,Y,Green);");
    w().SpeedButton1Click();
    // Deleting the just-created "Short lived" removes a user record. It is missing after the
    // restart, while the deleted standard records are kept and marked not alive.
    a.choice = TForm2::Delete;
    type("Point(X,Y,Red);");
    w().SpeedButton1Click();
    // A standard tool and a standard effect deleted.
    clickTool(1);  // Eraser
    type("x=1;");
    w().SpeedButton1Click();
    const int negative = 0;
    w().NNClick(w().effectItem(negative));
    type("x=1;");
    w().SpeedButton1Click();
    // The new tool's picture is kept so it can be compared after the restart.
    const QImage picture = w().toolPicture(34);
    ASSERT_TRUE(w().saveLibrary());

    start();
    ASSERT_EQ(lib().tools.size(), 35u);
    const library::ProgramRecord& dots = lib().tools.back();
    EXPECT_EQ(dots.name, "F35.bmp");
    EXPECT_EQ(dots.hint, "Dots");
    EXPECT_EQ(storedText(dots, 1), "Point(A,B,Blue);");
    EXPECT_NE(dots.code, nullptr);
    EXPECT_EQ(w().toolPicture(34), picture);
    EXPECT_FALSE(lib().tools[1].alive);
    EXPECT_TRUE(w().toolButton(1)->isHidden());
    // The Eraser stays deleted, so tool 2 moves into its place.
    EXPECT_EQ(w().toolButton(2)->pos(), place(2));  // in the Eraser's place

    // 57 standard effects plus "Blue wash"; "Short lived" is not saved.
    ASSERT_EQ(lib().effects.size(), 58u);  // the deleted item of the user's is gone
    EXPECT_EQ(lib().effects.back().name, "Blue wash");
    EXPECT_EQ(lib().effects.back().groupChar(), '1');
    EXPECT_EQ(w().effectMenuFor('1')->actions().back()->text(), "Blue wash");
    EXPECT_FALSE(lib().effects[negative].alive);
    EXPECT_FALSE(w().effectItem(negative)->isVisible());
    EXPECT_FALSE(w().LibraryModified);
}

TEST_F(FlowTest, ANewToolNeverSharesAPictureFileWithAnother) {
    // A library whose last tool does not carry the highest number.
    lib().tools[32].name = "F41.bmp";
    lib().tools[33].name = "F40.bmp";
    EXPECT_EQ(flow->nextToolName(), "F42.bmp");
    lib().tools[33].name = "Fx.bmp";  // no number: counting starts at 1 and passes the used ones
    EXPECT_EQ(flow->nextToolName(), "F33.bmp");
}

}  // namespace
