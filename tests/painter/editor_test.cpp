// The program editor `Ed`: highlighting applied as bold and red, the caret kept, a pass restarted
// by typing, the marks, and a record's stored text shown in the selected syntax.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include "text/cp1251.h"

#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/library/librarytext.h"
#include "platform/qt/helpwindow.h"
#include "tests/painter/library_samples.h"

using editor::ProgramEdit;

namespace {

// The highlighting format drawn over the character at a document position; a line break has none.
QTextCharFormat formatAt(ProgramEdit& ed, int position) {
    // Only the layout's format ranges are searched, not the character formats of the document.
    // Every range that covers the offset inside its block is merged.
    const QTextBlock block = ed.document()->findBlock(position);
    const int offset = position - block.position();
    QTextCharFormat format;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length) format.merge(range.format);
    }
    return format;
}

std::string boldMask(ProgramEdit& ed) {
    std::string mask;
    // characterCount includes one final paragraph separator. Subtracting 1 makes each mask index
    // equal a document position, and each line break takes one position.
    const int length = ed.document()->characterCount() - 1;
    for (int i = 0; i < length; ++i) mask += formatAt(ed, i).fontWeight() >= QFont::Bold ? 'B' : '.';
    return mask;
}

std::string redMask(ProgramEdit& ed) {
    std::string mask;
    const int length = ed.document()->characterCount() - 1;
    // Only pure red, (255, 0, 0), counts as red.
    for (int i = 0; i < length; ++i) mask += formatAt(ed, i).foreground().color() == QColor(255, 0, 0) ? 'R' : '.';
    return mask;
}

class EditorTest : public ::testing::Test {
protected:
    // Each test gets a new editor with the Painter vocabulary.
    ProgramEdit ed{zolt::VocabularyKind::Painter};
};

TEST_F(EditorTest, ShownTextGetsCanonicalBoldKeywordsAndAClearedModifiedMark) {
    ed.setSyntax(1);
    // showText respells the keywords as "If" and "Then". Their positions 0-1 and 7-10 are bold,
    // and the modified mark is cleared.
    ed.showText("if a<b then x=1");
    EXPECT_EQ(ed.toPlainText(), "If a<b Then x=1");
    EXPECT_EQ(boldMask(ed), "BB.....BBBB....");
    EXPECT_FALSE(ed.modifiedMark());
    EXPECT_EQ(ed.text1251(), "If a<b Then x=1");
}

TEST_F(EditorTest, NamesCalledLikeFunctionsThatAreNoneAreRed) {
    ed.setSyntax(1);
    // Only "foo", at positions 0 to 2, is red. "Line to(1,2)" and "line(...)" are not red.
    ed.showText("foo(1)\r\nLine to(1,2)\r\nline(0,0,a,b)");
    const std::string red = redMask(ed);
    EXPECT_EQ(red.substr(0, 7), "RRR....");
    EXPECT_EQ(red.find('R', 3), std::string::npos);
    // After this text the draw mode is Canvas. A text with point and color switches it to
    // PixelBuffer.
    EXPECT_EQ(ed.drawMode(), zolt::DrawMode::Canvas);
    ed.showText("point(x,y,color(x,y))");
    EXPECT_EQ(redMask(ed).find('R'), std::string::npos);
    EXPECT_EQ(ed.drawMode(), zolt::DrawMode::PixelBuffer);
}

TEST_F(EditorTest, LookAlikeNamesAreUnderlinedAndSaySoInATooltip) {
    ed.setSyntax(1);
    // The two leading letters are Cyrillic, and "Mоst" has a Cyrillic "о". The text is converted
    // to the single-byte code page that showText takes.
    ed.showText(mindloom::utf8ToCp1251("ХХ=X\r\nSum=Sum+Mоst").text);
    ed.resize(400, 200);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
    auto underlined = [&] {
        std::string mask;
        const int length = ed.document()->characterCount() - 1;
        for (int i = 0; i < length; ++i)
            mask += formatAt(ed, i).underlineStyle() == QTextCharFormat::WaveUnderline ? 'U' : '.';
        return mask;
    };
    // Positions: "ХХ" takes 0-1, the line break takes 4, and "Mоst" takes 13 to 16 in
    // "Sum=Sum+Mоst", which starts at 5.
    EXPECT_EQ(underlined(), "UU...........UUUU");
    EXPECT_EQ(ed.lookAlikeTipAt(0),
              QString::fromUtf8("\u201CХХ\u201D is written in Cyrillic letters that look like Latin ones:\nit is not "
                                "the name \u201CXX\u201D."));
    EXPECT_EQ(ed.lookAlikeTipAt(14),
              QString::fromUtf8("\u201CMоst\u201D mixes Cyrillic and Latin letters:\nit is not the name \u201CMost\u201D "
                                "written in Latin letters."));
    EXPECT_TRUE(ed.lookAlikeTipAt(5).isEmpty()) << "Sum is all Latin";

    // The tooltip shows where the mouse rests on such a name, and nowhere else.
    QTextCursor onName(ed.document());
    // Position 1 lies inside "ХХ". The tooltip event is sent at the centre of the caret rectangle
    // there.
    onName.setPosition(1);
    const QPoint overName = ed.cursorRect(onName).center();
    QHelpEvent help(QEvent::ToolTip, overName, ed.viewport()->mapToGlobal(overName));
    QApplication::sendEvent(ed.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), ed.lookAlikeTipAt(0));
    QTextCursor onSum(ed.document());
    // Position 7 lies in "Sum". The tooltip there must disappear within 2 seconds.
    onSum.setPosition(7);
    const QPoint overSum = ed.cursorRect(onSum).center();
    QHelpEvent elsewhere(QEvent::ToolTip, overSum, ed.viewport()->mapToGlobal(overSum));
    QApplication::sendEvent(ed.viewport(), &elsewhere);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(EditorTest, RussianKeywordsAndLineBreaksKeepTheirPlaces) {
    ed.setSyntax(0);
    // The text is given in the single-byte code page, with syntax 0 and Russian keywords.
    ed.showText(library_test::cp1251("x=1\r\nесли x<2 тогда y=2 иначе y=3"));
    EXPECT_EQ(ed.toPlainText(), QString::fromUtf8("x=1\nЕсли x<2 Тогда y=2 Иначе y=3"));
    // The second line starts at document position 4 (one position for the line break).
    EXPECT_EQ(boldMask(ed), "....BBBB.....BBBBB.....BBBBB....");
}

// A key that only moves the caret sets neither editorChanged, typing nor the modified mark.
TEST_F(EditorTest, TypingMarksTheTextAndTheHighlightingFollowsWithTheCaretKept) {
    ed.setSyntax(1);
    ed.showText("x=1\r\n");
    QTextCursor cursor = ed.textCursor();
    cursor.setPosition(0);
    ed.setTextCursor(cursor);
    QTest::keyClick(&ed, Qt::Key_Right);
    EXPECT_FALSE(ed.editorChanged());
    EXPECT_FALSE(ed.typing());
    EXPECT_FALSE(ed.modifiedMark());

    cursor.setPosition(0);
    ed.setTextCursor(cursor);
    // Typing sets editorChanged at once. The respelling pass runs only when events are processed.
    QTest::keyClicks(&ed, "goto m;");
    EXPECT_TRUE(ed.editorChanged());
    QCoreApplication::processEvents();  // the pass runs once the key press is handled
    EXPECT_FALSE(ed.typing());
    EXPECT_EQ(ed.toPlainText(), "Goto m;x=1\n");
    EXPECT_EQ(boldMask(ed).substr(0, 6), "BBBB..");
    // The caret stays after the seven typed characters, although "goto" was replaced by "Goto".
    EXPECT_EQ(ed.textCursor().position(), 7);
    EXPECT_TRUE(ed.modifiedMark());
}

TEST_F(EditorTest, UndoStepsBackThroughTheRespellingAndTheTyping) {
    ed.setSyntax(1);
    ed.showText("x=1");
    // showText leaves no undo history.
    EXPECT_FALSE(ed.document()->isUndoAvailable());
    QTextCursor cursor = ed.textCursor();
    cursor.movePosition(QTextCursor::End);
    ed.setTextCursor(cursor);
    QTest::keyClicks(&ed, " if a");
    QCoreApplication::processEvents();
    ASSERT_EQ(ed.toPlainText(), "x=1 If a");
    // Ctrl+Z is a key press too: every one starts a pass, which must not add to the history.
    for (int press = 0; press < 10 && ed.document()->isUndoAvailable(); ++press) {
        QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ed.toPlainText(), "x=1");
    EXPECT_FALSE(ed.document()->isUndoAvailable());
    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
    QCoreApplication::processEvents();
    // One redo restores the typed text in its lower-case spelling. The respelling comes back only
    // with the next key typed.
    EXPECT_EQ(ed.toPlainText(), "x=1 if a");
    // The next key typed respells again.
    QTest::keyClick(&ed, Qt::Key_End);
    QTest::keyClick(&ed, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(ed.toPlainText(), "x=1 If a ");
}

TEST_F(EditorTest, KeysDuringTheDemonstrationAreNotTheUsers) {
    bool playing = true;
    // While demoPlaying returns true, key presses do not set editorChanged.
    ed.demoPlaying = [&] { return playing; };
    QTest::keyClick(&ed, Qt::Key_A);
    EXPECT_FALSE(ed.editorChanged());
    playing = false;
    QTest::keyClick(&ed, Qt::Key_A);
    EXPECT_TRUE(ed.editorChanged());
}

TEST_F(EditorTest, TypingDuringAPassStartsItAgainOnTheNewText) {
    ed.setSyntax(1);
    std::string text;
    while (text.size() < 1000) text += "k=k+1;\r\n";
    ed.showText(text);
    QTextCursor cursor = ed.textCursor();
    cursor.setPosition(0);
    ed.setTextCursor(cursor);
    // Keys that arrive while the pass processes messages at one of its pauses.
    for (char c : std::string("if k>3 then ")) {
        // The posted keys wait in the event queue until HighlightKeywords processes events. At
        // that point the pass restarts on the changed text.
        QCoreApplication::postEvent(&ed, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c))));
    }
    ed.HighlightKeywords();
    EXPECT_FALSE(ed.highlightRunning());
    EXPECT_TRUE(ed.toPlainText().startsWith("If k>3 Then k=k+1;\n"));
    EXPECT_EQ(boldMask(ed).substr(0, 12), "BB.....BBBB.");
    // "If k>3 Then " has 12 characters, so the caret stays right after the typed text.
    EXPECT_EQ(ed.textCursor().position(), 12);
}

TEST_F(EditorTest, AStoredTextShownDuringAPassIsHighlightedAndUnmarked) {
    ed.setSyntax(1);
    std::string text;
    while (text.size() < 1000) text += "k=k+1;\r\n";
    ed.showText(text);
    // The mark is set first, so the test can show that the new text clears it.
    ed.setModifiedMark(true);
    // Another program is chosen while the pass processes messages.
    QTimer::singleShot(0, &ed, [this] { ed.showText("if a<b then k=1"); });
    ed.HighlightKeywords();
    EXPECT_EQ(ed.toPlainText(), "If a<b Then k=1");
    EXPECT_EQ(boldMask(ed), "BB.....BBBB....");
    EXPECT_FALSE(ed.modifiedMark());
}

TEST(ShowProgramText, ShowsTheStoredTextOfTheSelectedSyntax) {
    library::ProgramLibrary lib;
    // Loads the sample library, whose tool 0 has a stored text for each syntax.
    library::readLibraryText(lib, library_test::painterSample(), library::kPainterFormat, nullptr);
    ProgramEdit ed(zolt::VocabularyKind::Painter);
    editor::SyntaxSelector sintex;
    // The selector offers 5 syntaxes and starts at "Zolt English".
    EXPECT_EQ(sintex.count(), 5);
    EXPECT_EQ(sintex.currentText(), "Zolt English");
    sintex.setCurrentIndex(3);
    // Takes tool 0's text for index 3. It sets the editor to syntax 3 and leaves it unmarked.
    editor::ShowProgramText(ed, sintex, lib, lib.tools[0]);
    EXPECT_EQ(ed.toPlainText(), "Begin\n LineTo(a,b); \nEnd.");
    EXPECT_EQ(ed.syntax(), 3);
    EXPECT_FALSE(ed.modifiedMark());
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is filled before setLibrary hands the panel its address. lib is declared
        // first, so it is destroyed after the panel that points to it.
        library::readLibraryText(lib, library_test::painterSample(), library::kPainterFormat, nullptr);
        panel.setLibrary(&lib);
    }
    // Sends FocusIn straight to Sintex, so the test does not depend on a shown or active window.
    void focusSintex() {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(panel.Sintex, &focus);
    }

    library::ProgramLibrary lib;
    QWidget panel1;
    // Declared after panel1, the panel is destroyed first and detaches from its parent before
    // panel1 deletes its children.
    editor::ProgramPanel panel{&panel1, zolt::VocabularyKind::Painter};
};

TEST_F(PanelTest, SwitchingTheSyntaxShowsTheStoredTextOfTheNewSyntax) {
    EXPECT_EQ(panel.TexZ->text(), "The text of the program");
    EXPECT_EQ(panel.TexP->text(), "Constant part of the program");
    panel.showProgram(editor::ProgramKind::Tool, &lib.tools[0], "The text of the program <button (tool): ", "Pencil",
                      "Constant part");
    EXPECT_EQ(panel.Ed->toPlainText(), " LineTo(A,B);");
    // The typed X is not saved. Switching the syntax replaces it with the stored text of syntax 3.
    QTest::keyClick(panel.Ed, Qt::Key_X);  // an unsaved change is dropped by the switch
    panel.Sintex->setCurrentIndex(3);
    EXPECT_EQ(panel.Ed->toPlainText(), "Begin\n LineTo(a,b); \nEnd.");
    EXPECT_FALSE(panel.Ed->modifiedMark());
    EXPECT_EQ(panel.Ed->syntax(), 3);
}

TEST_F(PanelTest, TheSelectToolShowsTheNoticeAndTheSyntaxSwitchThePreviousProgram) {
    panel.showProgram(editor::ProgramKind::Effect, &lib.effects[0], "<", "Negative", "For every point");
    EXPECT_FALSE(panel.Ed->isReadOnly());
    // showSelectText shows a read-only grey notice. The program shown before, effect 0, stays the
    // current one.
    panel.showSelectText();
    EXPECT_EQ(panel.TexZ->text(), "The text of the program <Select>");
    EXPECT_TRUE(panel.TexP->text().isEmpty());
    EXPECT_TRUE(panel.Ed->isReadOnly());
    EXPECT_EQ(panel.Ed->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(panel.Ed->toPlainText(), " The access to the text of the program is forbidden.");
    // Switching the syntax now shows effect 0 in syntax 4, and the editor stays read-only.
    panel.Sintex->setCurrentIndex(4);
    EXPECT_EQ(panel.Ed->toPlainText(), " Point(x,y,white- Color(x,y)); ");
    EXPECT_TRUE(panel.Ed->isReadOnly());
    EXPECT_EQ(panel.currentKind(), editor::ProgramKind::Effect);
}

TEST_F(PanelTest, TitleAndConstantPartAreShownWholeOrShortenedWithATooltip) {
    const QString band = "From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:";
    panel.showProgram(editor::ProgramKind::Tool, &lib.tools[1], "The text of the program <button (tool): ", "Square", band);
    // The title is the given prefix, then the name, then ">". A title that fits gets no tooltip.
    EXPECT_EQ(panel.TexZ->text(), "The text of the program <button (tool): Square>");
    EXPECT_TRUE(panel.TexZ->toolTip().isEmpty());
    EXPECT_EQ(panel.TexP->text(), band);
    EXPECT_LE(panel.TexP->fontMetrics().horizontalAdvance(band), panel.TexP->width());
    EXPECT_TRUE(panel.TexP->toolTip().isEmpty());
    // The title stops before the syntax list and the constant part below it.
    EXPECT_LT(panel.TexZ->geometry().right(), panel.Sintex->x());
    EXPECT_GE(panel.TexP->y(), panel.Sintex->geometry().bottom() - 2);

    // A name this long cannot fit. The title keeps its start and end, and the tooltip holds the
    // whole name.
    const QString name = "Shadow of a long name " + QString(60, 'W') + " that ends here";
    panel.showProgram(editor::ProgramKind::Effect, &lib.effects[0], "The text of the program <item of menu: ", name,
                      "For each selected point (X,Y) recolor on a duplicate image:");
    EXPECT_LE(panel.TexZ->fontMetrics().horizontalAdvance(panel.TexZ->text()), panel.TexZ->width());
    EXPECT_TRUE(panel.TexZ->text().startsWith("The text of the program <item of menu: Shadow"));
    EXPECT_TRUE(panel.TexZ->text().endsWith("ends here>"));
    EXPECT_EQ(panel.TexZ->toolTip(), name);
    // A constant part no font size fits is cut at its end, whole in the tooltip.
    const QString longPart = QString("Point ").repeated(60);
    // The constant part is cut at its end with an ellipsis, U+2026.
    panel.showConstantPart(longPart);
    EXPECT_LE(panel.TexP->fontMetrics().horizontalAdvance(panel.TexP->text()), panel.TexP->width());
    EXPECT_TRUE(panel.TexP->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(panel.TexP->toolTip(), longPart);
}

TEST_F(PanelTest, SintexGettingTheFocusAfterTypingAsksForTheChangeDialog) {
    panel.showProgram(editor::ProgramKind::Tool, &lib.tools[1], "<", "Square", "Constant part");
    QSignalSpy wanted(&panel, &editor::ProgramPanel::changeDialogWanted);
    // A caret move does not count as an edit, so focusing Sintex asks for nothing.
    QTest::keyClick(panel.Ed, Qt::Key_Down);
    focusSintex();
    EXPECT_EQ(wanted.count(), 0);
    EXPECT_FALSE(panel.textLeftEdited());
    // A typed letter sets textLeftEdited, and the next focus on Sintex emits changeDialogWanted
    // once.
    QTest::keyClick(panel.Ed, Qt::Key_Z);
    EXPECT_TRUE(panel.textLeftEdited());
    focusSintex();
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(PanelTest, HelpButtonOpensTheTopicOfTheProgramShown) {
    mindloom::HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Help"));
    panel.setHelpWindow(&help);
    int hidden = 0;
    // beforeHelp runs once when ButtS is clicked. The help window then shows topic HelpTopic, here
    // 3.
    panel.beforeHelp = [&] { ++hidden; };
    panel.HelpTopic = 3;
    panel.ButtS->click();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(help.shownTopic(), 3);
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the binary outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication reads QT_QPA_PLATFORM when it is constructed, so the variable is set first. The
    // application must exist before any test creates a widget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
