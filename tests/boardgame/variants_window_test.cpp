// The computer-player programs in the window: the change dialog's four choices, the name dialog,
// the delete warning, and what reaches the library file and comes back after a restart.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>
#include <fstream>

#include "boardgame/changedialog.h"
#include "boardgame/core/standardprogram.h"
#include "boardgame/deletewarning.h"
#include "boardgame/namedialog.h"
#include "painter/editor/programedit.h"
#include "platform/qt/errorwindow.h"
#include "syntax/highlighting.h"
#include "tests/boardgame/window_test_support.h"

using boardgame::TForm2;
using boardgame::TForm3;
using boardgame::TForm6;
using quintotest::ModalAnswers;
using quintotest::WindowTest;

namespace {

// A player that answers every cross at the square (x, y) of the script's coordinates.
QString answersAt(int x, int y) {
    // The condition and the square are placed into one line of script. For example, answersAt(1,
    // 2) gives "If X=20 and Y=20 Then Move(1,2);". noughtAfterClick then reports 0 * 100 + 1 for
    // it, so a square in the script is one higher in each coordinate than the board square
    // reported.
    return QString("If X=20 and Y=20 Then Move(%1,%2);").arg(x).arg(y);
}

// The handler first checks that the dialog opens with an empty field, then types the name. It
// returns 1, which the name dialog treats as accepted; an answer of 0 registers nothing (see the
// test that closes the dialog without a name).
ModalAnswers::Answer nameAnswer(const QString& name) {
    return [name](QDialog& dialog) {
        auto& form = static_cast<TForm6&>(dialog);
        EXPECT_TRUE(form.Edit1->text().isEmpty()) << "the name dialog opens empty";
        form.Edit1->setText(name);
        return 1;
    };
}

// The press and the release are delivered at once through QApplication::sendEvent. The text
// carries the character for printable keys; arrow keys pass an empty text.
void sendKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

// The fixture adds helpers on top of WindowTest that drive the program page, the change dialog and
// the board.
class VariantsTest : public WindowTest {
protected:
    // Registers the typed text under a name through the change dialog.
    void registerProgram(const QString& text, const QString& name) {
        // leaveProgramPage is what opens the change dialog. The answers must be queued before it,
        // and they are consumed in order: Register in the change dialog, then the name in the name
        // dialog.
        typeProgram(text);
        ModalAnswers answers;
        // The lambda passes the TForm6 on to the QDialog-based handler that nameAnswer builds.
        answers.expect<TForm2>(TForm2::Register).expect<TForm6>([name](TForm6& form) {
            return nameAnswer(name)(form);
        });
        leaveProgramPage();
    }
    // This is the action's text as shown in the menu. It can differ from the stored name: long
    // names are shortened and '&' is doubled.
    QString menuText(int index) { return window->programItem(index)->text(); }
    // N5Click runs before each click. The last computer mark is packed as column * 100 + row, so
    // column 19 and row 19 give 1919; -1 means the computer made no mark.
    int noughtAfterClick(int column, int row) {
        window->N5Click();
        click(column, row);
        auto mark = window->board().lastComputerMark();
        return mark ? mark->column * 100 + mark->row : -1;
    }
};

// This test takes the Edit choice, which replaces the current program's text. The change dialog is
// checked as it opens: RB1 is preselected, and RB4 is the bold Cancel choice.
TEST_F(VariantsTest, EditingStandardReplacesThePlayerAndSurvivesARestart) {
    const QString text = answersAt(20, 20);
    typeProgram(text);
    ModalAnswers answers;
    answers.expect<TForm2>([](TForm2& dialog) {
        EXPECT_TRUE(dialog.RB1->isChecked());
        EXPECT_TRUE(dialog.RB2->isEnabled());
        EXPECT_TRUE(dialog.RB3->isEnabled());
        EXPECT_EQ(dialog.RB4->text(), "Cancel changes to program");
        EXPECT_TRUE(dialog.RB4->font().bold());
        return int(TForm2::Edit);
    });
    leaveProgramPage();
    EXPECT_TRUE(window->libraryModified());
    // After a successful edit the editor's modified mark is cleared, so leaving the page again
    // opens no dialog.
    EXPECT_FALSE(window->Ed->modifiedMark());
    const std::string typed = editorText();
    EXPECT_NE(typed.find("Move(20,20)"), std::string::npos);
    // Move(20,20) in the script lands on board square 19, 19, giving 1919.
    EXPECT_EQ(noughtAfterClick(3, 3), 19 * 100 + 19);

    closeWindow();
    const std::string file = libraryFileText();
    // rfind with position 0 only checks the start of the file. The file must begin with the
    // Standard header, followed by CRLF and "[[".
    EXPECT_EQ(file.rfind("@Standard,015,2\r\n[[", 0), 0u);
    // Each stored text in a record is closed by "]", as recordText below writes them.
    EXPECT_NE(file.find(typed + "]"), std::string::npos);
    EXPECT_EQ(file.find("Sum=0;"), std::string::npos) << "the old texts do not reach the file";

    startWindow();
    // After the restart the library is read from the file written at close, not from the built-in
    // defaults.
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::File);
    EXPECT_EQ(editorText(), typed);
    EXPECT_EQ(noughtAfterClick(3, 3), 19 * 100 + 19);
}

// Registering adds a new program without touching the Standard record.
TEST_F(VariantsTest, RegisteringAddsANamedProgramAtTheEndOfTheMenu) {
    registerProgram(answersAt(1, 2), "Ivanov");
    ASSERT_EQ(programItemCount(), 2);
    EXPECT_EQ(menuText(1), "Ivanov");
    // The new program becomes current right away, and its name appears in the line above the
    // editor.
    EXPECT_EQ(window->currentRecordIndex(), 1);
    EXPECT_EQ(window->TexZ->text(), "Computer program <Ivanov>:");
    EXPECT_TRUE(window->libraryModified());
    // Move(1,2) in the script gives board square 0, 1.
    EXPECT_EQ(noughtAfterClick(9, 9), 0 * 100 + 1);
    // Standard keeps its program.
    EXPECT_EQ(window->programLibrary().surfaceText(window->programLibrary().effects[0], 1), boardgame::standardText(2));

    closeWindow();
    const std::string file = libraryFileText();
    EXPECT_NE(file.find("@Standard,015,2\r\n"), std::string::npos);
    EXPECT_NE(file.find("@Ivanov,015,2\r\n[["), std::string::npos);

    startWindow();
    ASSERT_EQ(programItemCount(), 2);
    EXPECT_EQ(menuText(1), "Ivanov");
    EXPECT_EQ(window->currentRecordIndex(), 0) << "the first program is current after a start";
    // NNClick receives the menu action that was chosen and makes its program current.
    window->NNClick(window->programItem(1));
    EXPECT_EQ(window->currentRecordIndex(), 1);
    EXPECT_EQ(noughtAfterClick(9, 9), 0 * 100 + 1);
}

// This test calls the dialog's own slots directly, with no ModalAnswers, before the library is
// used.
TEST_F(VariantsTest, NameDialogFillsInAnEmptyNameAndRefusesDelimiters) {
    TForm6& form = *window->Form6;
    form.prepare();
    // After the empty OK, the default name is selected, so typing replaces it.
    form.OKClick();  // empty: the default name is filled in and the dialog stays open
    EXPECT_EQ(form.Edit1->text(), "Non name");
    EXPECT_EQ(form.Edit1->selectedText(), "Non name");
    EXPECT_EQ(form.Edit1->maxLength(), 30);

    typeProgram(answersAt(1, 1));
    ModalAnswers answers;
    // The comma is the field separator in a record header ("@Name,flags,2"). A name containing one
    // is refused with a message box, and the name dialog opens again. nameAnswer checks that the
    // dialog is empty again, and the empty answer then registers under the default name.
    answers.expect<TForm2>(TForm2::Register)
        .expect<TForm6>(nameAnswer("Smith, John"))
        .expect<QMessageBox>([](QMessageBox& box) {
            EXPECT_NE(box.text().indexOf("must not contain"), -1) << box.text().toStdString();
            return int(QMessageBox::Ok);
        })
        .expect<TForm6>(nameAnswer(""));
    leaveProgramPage();
    ASSERT_EQ(programItemCount(), 2);
    EXPECT_EQ(menuText(1), "Non name");
}

TEST_F(VariantsTest, NameDialogClosedWithoutANameRegistersNothing) {
    typeProgram(answersAt(1, 1));
    ModalAnswers answers;
    // A result of 0 from the name dialog registers nothing.
    answers.expect<TForm2>(TForm2::Register).expect<TForm6>(0);
    leaveProgramPage();
    EXPECT_EQ(programItemCount(), 1);
    EXPECT_EQ(window->currentRecordIndex(), 0);
    EXPECT_NE(editorText().find("Move(1,1)"), std::string::npos) << "the typed text stays in the editor";
}

TEST_F(VariantsTest, DeletingAProgramSelectsTheFirstAndDropsItFromTheFile) {
    registerProgram(answersAt(1, 2), "Ivanov");
    typeProgram(answersAt(3, 3));
    ModalAnswers answers;
    // The delete warning is checked as it opens, then answered Yes.
    answers.expect<TForm2>(TForm2::Delete).expect<TForm3>([](TForm3& warning) {
        EXPECT_EQ(warning.windowTitle(), "Warning");
        EXPECT_EQ(warning.L1->text(), " After destruction this variant");
        EXPECT_EQ(warning.B2->text(), "Yes");
        return int(TForm3::Yes);
    });
    leaveProgramPage();
    // The deleted program's menu item is hidden, not removed, until the library is saved and read
    // again.
    EXPECT_FALSE(window->programItem(1)->isVisible());
    EXPECT_EQ(window->currentRecordIndex(), 0);
    // The editor falls back to the first program's stored text. standardText(2) is what
    // surfaceText gives for syntax index 1.
    EXPECT_EQ(editorText(), boardgame::standardText(2));
    closeWindow();
    EXPECT_EQ(libraryFileText().find("Ivanov"), std::string::npos);
    startWindow();
    EXPECT_EQ(programItemCount(), 1);
}

TEST_F(VariantsTest, DeleteAnsweredNoAndCancelBothPutTheStoredTextBack) {
    // The first pass refuses the deletion in the warning; the second cancels in the change dialog.
    // Each pass queues its own answers, and both passes check the same results.
    for (const bool viaDelete : {true, false}) {
        typeProgram(answersAt(4, 4));
        ModalAnswers answers;
        if (viaDelete)
            answers.expect<TForm2>(TForm2::Delete).expect<TForm3>(TForm3::No);
        else
            answers.expect<TForm2>(TForm2::Cancel);
        leaveProgramPage();
        EXPECT_EQ(editorText(), boardgame::standardText(2)) << viaDelete;
        EXPECT_EQ(window->currentRecordIndex(), 0);
        EXPECT_TRUE(window->programItem(0)->isVisible());
        EXPECT_FALSE(window->Ed->modifiedMark());
    }
    EXPECT_TRUE(window->libraryModified()) << "choosing delete marks the library even when declined";
}

// A program that does not compile must leave the current program's code and stored text as they
// were.
TEST_F(VariantsTest, CompileErrorKeepsTheProgramAndDoesNotAskAgain) {
    const zolt::Instruction* before = window->currentRecord()->code;
    typeProgram("Go to Nowhere;");
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Edit).expect<mindloom::TForm8>([](mindloom::TForm8& box) {
        // These are the error window's three lines for an undefined jump target.
        EXPECT_EQ(box.Tex->text(), "Error in the programStandard>");
        EXPECT_EQ(box.L2->text(), "Go to Undefined label");
        EXPECT_EQ(box.L3->text(), "Look at Go to  nowhere");
        return 1;
    });
    leaveProgramPage();
    // The window stays on the program page, so the bad text can be corrected.
    EXPECT_EQ(window->STR->currentWidget(), window->STR2);
    EXPECT_EQ(window->currentRecord()->code, before);
    EXPECT_EQ(window->programLibrary().surfaceText(*window->currentRecord(), 1), boardgame::standardText(2));
    EXPECT_NE(editorText().find("Nowhere"), std::string::npos);
    // The modified mark is cleared even though the edit failed, so the next leave opens no dialog.
    EXPECT_FALSE(window->Ed->modifiedMark());
    leaveProgramPage();  // no second dialog: the text was not changed again
    // The two modals counted are the change dialog and the error window.
    EXPECT_EQ(answers.shown(), 2);
}

TEST_F(VariantsTest, ChoosingAnotherProgramAfterTypingOpensTheDialogInstead) {
    registerProgram(answersAt(1, 2), "Ivanov");
    typeProgram(answersAt(5, 5));
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Cancel);
    // With a typed text, choosing a program first opens the change dialog. Cancel keeps the
    // current program.
    window->NNClick(window->programItem(0));
    EXPECT_EQ(window->currentRecordIndex(), 1) << "the clicked program is not selected";
    // The text was reset by the cancel, so the second choice switches programs without a dialog.
    window->NNClick(window->programItem(0));
    EXPECT_EQ(window->currentRecordIndex(), 0);
}

TEST_F(VariantsTest, OnlyKeysOtherThanArrowsCountAsTyping) {
    window->STR->setCurrentWidget(window->STR2);
    // Arrow keys only move the cursor and must not mark the text as typed.
    for (int key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}) sendKey(window->Ed, key);
    {
        // This ModalAnswers has no answers and lives only for this leave. It closes before the
        // next queue is set up.
        ModalAnswers none;
        leaveProgramPage();
    }
    window->STR->setCurrentWidget(window->STR2);
    window->Ed->moveCursor(QTextCursor::End);
    // A printable key at the end of the text counts as typing, so the change dialog opens once.
    sendKey(window->Ed, Qt::Key_Z, "z");
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Cancel);
    leaveProgramPage();
    EXPECT_EQ(answers.shown(), 1);
}

TEST_F(VariantsTest, SyntaxSelectorShowsTheStoredTextOfEachSyntax) {
    window->STR->setCurrentWidget(window->STR2);
    // Selector index n shows standardText(n + 1). For example, index 0 shows standardText(1), and
    // index 4 shows standardText(5).
    for (int syntax = 4; syntax >= 0; --syntax) {
        window->Sintex->setCurrentIndex(syntax);
        // The editor shows the stored text with its keywords in their canonical spelling.
        const auto shown = zolt::syntax::ComputeHighlighting(boardgame::standardText(syntax + 1), syntax,
                                                             zolt::VocabularyKind::Board);
        // ComputeHighlighting returns an optional. It must hold a value for every stored standard
        // text.
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(editorText(), shown->text) << syntax;
        EXPECT_FALSE(window->Ed->modifiedMark());
    }
}

TEST_F(VariantsTest, TextWrittenInPascalIsStoredAsTypedAndWrittenInTheOthers) {
    window->STR->setCurrentWidget(window->STR2);
    // Selector index 3 matches surfaceText index 3.
    window->Sintex->setCurrentIndex(3);  // Pascal
    typeProgram("Begin\nif (x=20) and (y=20) then Move(2,3);\nEnd.");
    const std::string typed = editorText();
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Edit);
    leaveProgramPage();
    // The text is kept exactly as typed under the syntax it was written in.
    EXPECT_EQ(window->programLibrary().surfaceText(*window->currentRecord(), 3), typed);
    // It is also rendered into the other syntaxes; index 1 contains the move.
    EXPECT_NE(window->programLibrary().surfaceText(*window->currentRecord(), 1).find(" Move("), std::string::npos);
    // Move(2,3) gives board square 1, 2, that is 102.
    EXPECT_EQ(noughtAfterClick(9, 9), 1 * 100 + 2);
}

TEST_F(VariantsTest, ForwardJumpPlaysTheSameAfterARestart) {
    // The jump skips Move(1,1), so only the move after the label is made. Move(7,8) gives 607. The
    // same result after the restart shows that the jump survives saving and reading.
    registerProgram("Go to Later; Move(1,1); Later: If X=20 and Y=20 Then Move(7,8);", "Jumper");
    EXPECT_EQ(noughtAfterClick(9, 9), 6 * 100 + 7);
    closeWindow();
    startWindow();
    window->NNClick(window->programItem(1));
    ASSERT_EQ(window->TexZ->text(), "Computer program <Jumper>:");
    EXPECT_EQ(noughtAfterClick(9, 9), 6 * 100 + 7);
}

namespace {
// A record is written as the header, CRLF, "[[", the six standard texts each followed by "]", and
// a closing CRLF. The same texts are used for every header.
std::string recordText(const std::string& header) {
    std::string record = header + "\r\n[[";
    for (int k = 0; k < 6; ++k) record += boardgame::standardText(k) + "]";
    return record + "\r\n";
}
// Missing folders are created first. Binary mode keeps the CRLF pairs unchanged on every platform.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

// With this header, the Edit and Delete choices (RB2, RB3) are disabled; Cancel (RB4) stays
// available.
TEST_F(VariantsTest, ProtectedProgramCanOnlyBeRegisteredFrom) {
    writeFile(libraryFile(), recordText("@Guarded,115,2"));
    startWindow();
    ASSERT_EQ(menuText(0), "Guarded");
    typeProgram(answersAt(2, 2));
    ModalAnswers answers;
    answers.expect<TForm2>([](TForm2& dialog) {
        EXPECT_FALSE(dialog.RB2->isEnabled());
        EXPECT_FALSE(dialog.RB3->isEnabled());
        EXPECT_TRUE(dialog.RB4->isEnabled());
        return int(TForm2::Cancel);
    });
    leaveProgramPage();
}

// A record whose header is "@Retired,105,2" is still listed and can be chosen.
TEST_F(VariantsTest, EveryRecordReadGetsAVisibleItemAndKeepsItsFlags) {
    writeFile(libraryFile(), recordText("@Standard,015,2") + recordText("@Retired,105,2"));
    startWindow();
    ASSERT_EQ(programItemCount(), 2);
    EXPECT_EQ(menuText(1), "Retired");
    EXPECT_TRUE(window->programItem(0)->isVisible());
    EXPECT_TRUE(window->programItem(1)->isVisible()) << "a record marked deleted in the file is listed";
    window->NNClick(window->programItem(1));
    EXPECT_EQ(window->currentRecordIndex(), 1);
    // Registering and saving rewrites the file, yet the Retired header is written back unchanged.
    registerProgram(answersAt(2, 2), "Fresh");
    closeWindow();
    EXPECT_NE(libraryFileText().find("@Retired,105,2\r\n[["), std::string::npos);
}

TEST_F(VariantsTest, LongNamesAreShortenedWithTheWholeNameInATooltipAndTheCurrentOneIsChecked) {
    // The name is long enough to be shortened: two readable ends around 70 'W' characters.
    const std::string longName = "Attack first " + std::string(70, 'W') + " then defend";
    writeFile(libraryFile(), recordText("@Standard,015,2") + recordText("@" + longName + ",015,2") +
                                 recordText("@Smith & Co,015,2"));
    startWindow();
    // After a start the first program carries the check mark.
    EXPECT_TRUE(window->programItem(0)->isChecked());
    window->NNClick(window->programItem(1));
    QAction* item = window->programItem(1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(window->programItem(0)->isChecked()) << "one program is checked at a time";
    // The menu keeps to the window's width; both ends of the name stay readable.
    EXPECT_LE(window->programMenu->sizeHint().width(), window->width());
    EXPECT_TRUE(item->text().startsWith("Attack first")) << item->text().toStdString();
    EXPECT_TRUE(item->text().endsWith("then defend")) << item->text().toStdString();
    EXPECT_EQ(item->toolTip().toStdString(), longName);
    EXPECT_EQ(window->programItem(0)->text(), "Standard");
    // The line above the editor fits too.
    EXPECT_LE(window->TexZ->fontMetrics().horizontalAdvance(window->TexZ->text()), window->TexZ->width());
    EXPECT_TRUE(window->TexZ->text().endsWith("then defend>:"));
    EXPECT_EQ(window->TexZ->toolTip().toStdString(), longName);
    // '&' is part of the name, not a mark for a keyboard shortcut.
    EXPECT_EQ(menuText(2), "Smith && Co");
    // The menu text doubles the '&' so that Qt does not read it as a shortcut mark. iconText keeps
    // the name as stored.
    EXPECT_EQ(window->programItem(2)->iconText(), "Smith & Co");
}

TEST_F(VariantsTest, LibraryWithoutProgramsFallsBackToStandardAndSaysSo) {
    // A file that holds no record header counts as a library without programs.
    writeFile(libraryFile(), "no programs left\r\n");
    startWindow();
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::DefaultEmpty);
    ASSERT_NE(window->currentRecord(), nullptr);
    EXPECT_EQ(menuText(0), "Standard");
    ModalAnswers answers;
    answers.expect<QMessageBox>(QMessageBox::Ok);
    // The message is shown once the window appears. processEvents gives it the chance to open
    // before the count is checked.
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(answers.shown(), 1);
    // The fallback Standard program answers at board square 10, 10.
    EXPECT_EQ(noughtAfterClick(9, 9), 10 * 100 + 10);
}

TEST_F(VariantsTest, UnreadableLibraryIsReportedAndTheGameStartsWithStandard) {
    // With a folder at the library's path, reading fails, and the load report carries a message.
    std::filesystem::create_directories(libraryFile());  // a folder where the file should be
    startWindow();
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::DefaultUnreadable);
    EXPECT_FALSE(window->loadReport().message.empty());
    EXPECT_EQ(menuText(0), "Standard");
    EXPECT_EQ(noughtAfterClick(9, 9), 10 * 100 + 10);
}

TEST_F(VariantsTest, StopWhileReadingAnEditedProgramKeepsTheOldOne) {
    const zolt::Instruction* before = window->currentRecord()->code;
    // The original hook is kept so that the replacement can still call it. The replacement shows
    // the stop button, presses it and then runs the usual processing, so the compile is
    // interrupted while it runs.
    auto process = window->engine().hooks.processMessages;
    window->engine().hooks.processMessages = [&] {
        window->engine().hooks.showCompileStop(true);
        window->BStopIClick();
        process();
    };
    typeProgram("A=(((1+2)*3)-4);");
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Edit).expect<mindloom::TForm8>([this](mindloom::TForm8& box) {
        EXPECT_EQ(box.L1->text(), "Performance of reading of the program");
        EXPECT_EQ(box.L2->text(), "  was interrupted.");
        // The interruption is reported with help context 2100, and the stop button is hidden again
        // by the time the window opens.
        EXPECT_EQ(box.ErrorHelpContext, 2100);
        EXPECT_TRUE(window->BStopI->isHidden());
        return 1;
    });
    leaveProgramPage();
    // The interrupted compile leaves the previous code and stored text in place.
    EXPECT_EQ(window->currentRecord()->code, before);
    EXPECT_EQ(window->programLibrary().surfaceText(*window->currentRecord(), 1), boardgame::standardText(2));
}

TEST_F(VariantsTest, ClosingTheWindowSavesAChangedLibrary) {
    window->show();
    {
        ModalAnswers none;
        // The scoped ModalAnswers queues no answers for this close.
        window->close();  // nothing changed: nothing is written
    }
    // An unchanged library is not written, so no file exists yet.
    EXPECT_FALSE(std::filesystem::exists(libraryFile()));
    startWindow();
    window->show();
    // Registering marks the library as changed, so this close must write it.
    registerProgram(answersAt(2, 2), "Kept");
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(libraryFileText().find("@Kept,015,2"), std::string::npos);
}

// The row of the hostile-input trials: a damaged library, a program registered, the game closed.
TEST_F(VariantsTest, ADamagedLibraryIsReportedAtStartAndKeptBesideTheNewOne) {
    // LIBRARY_FIXTURES names the folder of test library files. The whole fixture is read in binary
    // and written as the library.
    std::ifstream in(std::string(LIBRARY_FIXTURES) + "/binary_64k.lmo", std::ios::binary);
    const std::string damaged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    writeFile(libraryFile(), damaged);
    startWindow();
    EXPECT_TRUE(window->loadReport().damaged);
    ModalAnswers answers;
    answers.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("is damaged")) << box.text().toStdString();
        // The message names the backup, which is the library file's path with ".bak" appended.
        EXPECT_TRUE(box.text().contains("Lumo.lmo.bak")) << box.text().toStdString();
        return int(QMessageBox::Ok);
    });
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(answers.shown(), 1);

    registerProgram(answersAt(1, 2), "Ivanov");
    closeWindow();
    std::ifstream backup(libraryFile().string() + ".bak", std::ios::binary);
    // The backup holds the damaged bytes exactly, while the library file itself is rewritten with
    // the new record.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(backup)), std::istreambuf_iterator<char>()), damaged);
    startWindow();
    // The rewritten file reads back without damage.
    EXPECT_FALSE(window->loadReport().damaged);
    ASSERT_EQ(programItemCount(), 2);
    EXPECT_EQ(menuText(1), "Ivanov");
}

TEST_F(VariantsTest, ProgramChosenDuringATurnIsRefusedAndTheCheckMarkStays) {
    // The registered program loops forever, so the computer's turn only ends when it is stopped.
    registerProgram("Loop: N=N+1; Go to Loop;", "Loop");
    ASSERT_EQ(window->currentRecordIndex(), 1);
    leaveProgramPage();
    auto process = window->engine().hooks.processMessages;
    int calls = 0;
    bool greyedDuringTurn = false;
    // The hook acts on its second call only, while the computer's turn is still running. It then
    // checks that the Standard item is greyed and tries to choose it. The first try triggers the
    // action; the second sets the check by hand and calls NNClick, as a click would. After both
    // tries, the hook stops the run with BStopCClick.
    window->engine().hooks.processMessages = [&] {
        if (++calls == 2) {
            greyedDuringTurn = !window->programItem(0)->isEnabled();
            window->programItem(0)->trigger();  // "Standard", chosen while the loop runs
            EXPECT_TRUE(window->programItem(1)->isChecked());
            // Reached however it is clicked, the choice is refused and the mark put back.
            window->programItem(0)->setChecked(true);
            window->NNClick(window->programItem(0));
            EXPECT_TRUE(window->programItem(1)->isChecked());
            window->BStopCClick();
        }
        process();
    };
    ModalAnswers answers;
    // Stopping the run opens one error window, answered with 1.
    answers.expect<mindloom::TForm8>(1);  // the stopped run
    click(3, 3);
    EXPECT_TRUE(greyedDuringTurn);
    EXPECT_EQ(window->currentRecordIndex(), 1);
    EXPECT_TRUE(window->programItem(1)->isChecked());
    EXPECT_FALSE(window->programItem(0)->isChecked());
    // After the turn the Standard item is enabled again.
    EXPECT_TRUE(window->programItem(0)->isEnabled());
    EXPECT_EQ(window->TexZ->text(), "Computer program <Loop>:");

    // After the turn the choice is made as usual.
    window->engine().hooks.processMessages = process;
    window->programItem(0)->trigger();
    EXPECT_EQ(window->currentRecordIndex(), 0);
    EXPECT_TRUE(window->programItem(0)->isChecked());
}

TEST_F(VariantsTest, ProgramChosenWithAnEditedTextKeepsTheCheckMarkOnTheCurrentOne) {
    registerProgram(answersAt(1, 2), "Ivanov");
    typeProgram(answersAt(3, 4));
    ModalAnswers answers;
    answers.expect<TForm2>(TForm2::Cancel);
    // Triggering an item while the text is edited opens the change dialog first. The answer Cancel
    // leaves the check mark on the current program.
    window->programItem(0)->trigger();
    EXPECT_EQ(window->currentRecordIndex(), 1);
    EXPECT_TRUE(window->programItem(1)->isChecked());
    EXPECT_FALSE(window->programItem(0)->isChecked());
}
