// The statement menu TForm7: what each item inserts per syntax and where the caret ends, the
// edit commands through the real clipboard, and the marks an insertion sets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "text/cp1251.h"

#include "painter/editor/programedit.h"
#include "painter/window/statementmenu.h"

using painter::TForm7;

namespace {

// Each test gets a fresh editor and a TForm7 bound to it; `ed` is declared before `form`, so it is
// built first and destroyed after the form that points at it.
class StatementMenuTest : public ::testing::Test {
protected:
    editor::ProgramEdit ed{zolt::VocabularyKind::Painter};
    TForm7 form{&ed};

    // The syntax is set before the text is shown. The literals in these tests are UTF-8, and
    // showText is given the text of their cp1251 conversion.
    void show(const char* text, int syntax) {
        ed.setSyntax(syntax);
        ed.showText(mindloom::utf8ToCp1251(text).text);
    }
    // Chooses the item as the user does, through its menu action.
    void choose(const char* name) {
        QAction* action = form.item(name);
        // A fatal assertion inside this void helper returns only from choose, so a missing item is
        // reported and the calling test goes on.
        ASSERT_NE(action, nullptr) << name;
        // trigger emits the action's triggered signal as a menu click does, so the form's own
        // handler runs.
        action->trigger();
    }
    QString text() const { return ed.toPlainText(); }
    int caret() const { return ed.textCursor().position(); }
};

TEST_F(StatementMenuTest, InsertTextAndCaretPerSyntax) {
    struct Case {
        const char* item;
        int syntax;
        const char* inserted;
        // For example, N7 in syntax 1 inserts "If  Then " at 2, giving "x=If  Then 1;" with the
        // caret at 2+2=4, right after "If".
        int caret;  // from the start of the inserted text
    };
    const Case cases[] = {
        {"N7", 0, "Если  Тогда ", 5},
        {"N7", 1, "If  Then ", 2},
        {"N7", 2, "If  Then ", 2},
        {"N7", 4, "if ( ) { }", 4},
        {"N8", 1, "If  Then Else ", 2},
        {"N8", 4, "if ( ) { } else { }", 4},
        {"N8", 0, "Если  Тогда Иначе ", 5},
        {"N13", 1, "Point(X,Y,Color);", 6},
        {"N13", 3, "Point(X,Y,Color);", 6},
        {"N13", 0, "Точка(Х,У,Цвет);", 6},
        {"N111", 1, "Move To(0,0);", 8},
        {"N111", 4, "MoveTo(0,0);", 7},
        {"N221", 0, "ЛинияДо(А,В);", 8},
        {"N221", 4, "LineTo(A,B);", 7},
        {"N16", 2, "Painting(X,Y, color1, color2);", 9},
        {"N48", 0, "Синий", 5},
        {"N48", 3, "Dark blue", 9},
        {"N11", 4, " || ", 4},
        {"N10", 0, " и ", 3},
        {"N5", 0, "Переход на ", 11},
        {"N5", 1, "Go to ", 6},
        {"N5", 2, "Goto ", 5},
        {"N5", 4, "Goto ", 5},
        {"N31", 3, "Random()", 8},
        {"N31", 2, "Random", 6},
        {"N22", 0, "Остаток(Делимое, Делитель)", 8},
        {"b1", 1, "( )^(1/7)", 1},
        {"u1", 3, "Sqroot( )", 7},
        {"arcsinu2", 4, "arcsin( )", 7},
        {"N56", 2, "><", 2},
        {"N17", 0, "Цвет линий ", 11},
    };
    // Each case shows the text again, so nothing one item inserts carries into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " in syntax " + std::to_string(c.syntax));
        show("x=1;", c.syntax);
        QTextCursor cursor = ed.textCursor();
        // With the caret between "x=" and "1;", text put at the line's start or end instead of at
        // the caret fails the comparison.
        cursor.setPosition(2);  // after "x="
        ed.setTextCursor(cursor);
        choose(c.item);
        // When nothing is selected the insertion keeps "1;" after it rather than replacing it.
        EXPECT_EQ(text(), "x=" + QString::fromUtf8(c.inserted) + "1;");
        // Positions count UTF-16 units, and each Cyrillic letter here is one unit, so the expected
        // offsets count letters.
        EXPECT_EQ(caret(), 2 + c.caret);
    }
}

// In syntax 0, N7 leaves the caret between the two spaces, so the typed condition lands inside
// them.
TEST_F(StatementMenuTest, TypingAfterRussianIfGoesIntoTheCondition) {
    show("", 0);
    choose("N7");
    QTest::keyClicks(&ed, "a<b");
    // Lets queued events be handled before the text is read.
    QApplication::processEvents();
    EXPECT_EQ(text(), QString::fromUtf8("Если a<b Тогда "));
}

// A click on the statement window's menu makes it the active window; the next key the learner
// types must still reach the editor, at the caret the item placed.
TEST_F(StatementMenuTest, AfterAnInsertionTheEditorHasTheKeyboard) {
    // Covers two items that insert statements and N25, the Copy command.
    for (const char* item : {"N13", "N7", "N25"}) {
        show("x=1;", 1);
        ed.show();
        form.show();
        // A click on the form's menu would make the form active, so the test activates it first.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        choose(item);
        QApplication::processEvents();
        // After the item runs, activation must have returned to the editor's window.
        EXPECT_EQ(QApplication::activeWindow(), ed.window()) << item;
        ASSERT_EQ(QApplication::focusWidget(), &ed) << item;
        const int placed = caret();
        // The key goes to whichever widget holds focus, so the test checks where the key really
        // lands.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        // The caret moving by exactly one shows the "7" went in at the caret the item left.
        EXPECT_EQ(caret(), placed + 1) << item;
        EXPECT_TRUE(text().contains('7')) << item;
    }
}

TEST_F(StatementMenuTest, InsertionReplacesTheSelectionAndMarksTheTextChanged) {
    show("x=1;", 1);
    // Showing a text leaves both change flags clear, so the later checks see only what the
    // insertion set.
    ASSERT_FALSE(ed.editorChanged());
    ASSERT_FALSE(ed.modifiedMark());
    QTextCursor cursor = ed.textCursor();
    cursor.setPosition(2);
    // Selects the "1" between 2 and 3; N41 replaces it, giving "x=White;".
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    ed.setTextCursor(cursor);
    choose("N41");
    EXPECT_EQ(text(), "x=White;");
    EXPECT_TRUE(ed.editorChanged());
    EXPECT_TRUE(ed.modifiedMark());
}

TEST_F(StatementMenuTest, ColorFillingsInsertsTheBrushColourInEverySyntax) {
    // The inserted words, assigned red in each syntax's own way, must reach the brush colour.
    const char* statements[] = {"%1=Красный;", "%1=Red;", "%1=Red", "Begin\r\n%1:=Red;\r\nEnd.", "%1=Red;"};
    // statements[syntax] is read for each syntax index, so the array needs an entry for every
    // syntax.
    for (int syntax = 0; syntax < zolt::syntax::kSyntaxCount; ++syntax) {
        SCOPED_TRACE(syntax);
        const auto insert = painter::statementInsert("N19", syntax);
        // The item must give an insertion in every syntax.
        ASSERT_TRUE(insert);
        // arg puts the inserted words in place of %1; for example, syntax 1 gives
        // "<inserted>=Red;".
        const QString program = QString::fromUtf8(statements[syntax]).arg(insert->text);
        zolt::syntax::WorkText work;
        // The translator returns 0 on success and writes the translated program into work, using
        // the reader for this syntax.
        const int code = zolt::syntax::TranslateEditorText(
            work, mindloom::utf8ToCp1251(program.toStdString()).text, zolt::syntax::readerForSyntax(syntax),
            zolt::VocabularyKind::Painter);
        ASSERT_EQ(code, 0);
        // Every syntax must come out as the same lowercase form, so one search covers all of them.
        EXPECT_NE(work.find("coloroffilling=red;"), std::string::npos) << work;
    }
}

TEST_F(StatementMenuTest, EditCommandsUseTheClipboard) {
    show("abc;", 1);
    QTextCursor cursor = ed.textCursor();
    cursor.setPosition(1);
    // Selects "b", the character between positions 1 and 2.
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    ed.setTextCursor(cursor);
    choose("N25");  // Copy
    EXPECT_EQ(QApplication::clipboard()->text(), "b");
    // Copying leaves the text as it was, so the change flag stays clear.
    EXPECT_FALSE(ed.editorChanged());
    choose("N24");  // Cut
    EXPECT_EQ(text(), "ac;");
    EXPECT_TRUE(ed.editorChanged());

    show("abc;", 1);
    cursor = ed.textCursor();
    cursor.setPosition(3);
    ed.setTextCursor(cursor);
    // The clipboard still holds "b", so pasting at 3, after "abc", gives "abcb;".
    choose("N27");  // Paste
    EXPECT_EQ(text(), "abcb;");
    EXPECT_TRUE(ed.editorChanged());
    choose("N26");  // Select the text
    EXPECT_EQ(ed.textCursor().selectedText(), "abcb;");
}

TEST_F(StatementMenuTest, MenuTreeCaptionsAndPlaces) {
    EXPECT_EQ(form.windowTitle(), "Master");
    // The trailing spaces are part of the expected title and are compared exactly.
    EXPECT_EQ(form.N1->title(), "PROGRAMS MASTER             ");
    // Each item sits in its submenu, found by walking down from N1.
    struct Place {
        std::vector<const char*> path;
        const char* caption;
    };
    const Place places[] = {
        {{"N23", "N26"}, "Select the text"},
        {{"N2", "N12", "N19"}, "Color fillings"},
        {{"N2", "N40", "N49"}, "Violet"},
        {{"N2", "N111"}, "Move to (X1, Y1);"},
        {{"N3", "N001"}, "Place of pressing of the left button  0, 0"},
        {{"N4", "N9", "N11"}, "... or ..."},
        {{"N52", "N56"}, ">< inequality"},
        {{"N5"}, "Go to ..."},
        {{"N6", "N30", "b1"}, "for example: root (index 7…)"},
        {{"N6", "N37", "arctgu1"}, "arctg(u)"},
        {{"N6", "N31"}, "Random number"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.caption);
        QMenu* menu = form.N1;
        QAction* found = nullptr;
        for (const char* name : place.path) {
            ASSERT_NE(menu, nullptr);
            found = nullptr;
            // Matches by objectName at this level only, then descends into the matched action's
            // submenu.
            for (QAction* action : menu->actions())
                if (action->objectName() == name) found = action;
            ASSERT_NE(found, nullptr) << name;
            // A leaf action has no submenu, so a path that continues past a leaf fails the
            // assertion on the next pass.
            menu = found->menu();
        }
        EXPECT_EQ(found->text(), QString::fromUtf8(place.caption));
    }
    // N1 holds seven top-level actions.
    EXPECT_EQ(form.N1->actions().size(), 7);
}

}  // namespace
