// The windows of tool and menu-item management: the button image editor TForm4, the change
// dialog TForm2, the delete question TForm3 and the prompts TForm5 and TForm6, answered through
// the modal seam.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <span>

#include "painter/window/buttoneditor.h"
#include "painter/window/changedialog.h"
#include "painter/window/deletequestion.h"
#include "painter/window/namewindows.h"
#include "platform/qt/modal.h"

using namespace painter;

namespace {

// Converts a colour name into the packed value that QImage::pixel returns, so that image pixels
// can be compared directly with the standard colours, for example rgb("red") against a cell
// painted with panel 9.
QRgb rgb(const char* name) { return QColor(name).rgb(); }

// Which cells of Image2 show the button face ('.') and which another colour ('#').
std::string faceMask(const TForm4& form, int row) {
    // Builds one character per cell, from column 0 to kCells - 1, in the given row. The tests
    // compare the result with 16-character strings.
    std::string mask;
    for (int i = 0; i < TForm4::kCells; ++i)
        mask += form.image2().pixel(i, row) == TForm4::buttonFaceColor().rgb() ? '.' : '#';
    return mask;
}

// Panels 16, 17 and 9 to 14 form the upper row, and 1, 8 and 2 to 7 form the lower row. The tests
// check each row as a sequence of left-to-right positions, not by panel number.
TEST(ButtonEditor, EachPanelClickedWithTheMouseGivesItsStandardColourInItsRow) {
    TForm4 form;
    struct Panel {
        int number;
        const char* colour;
    };
    const Panel upper[] = {{16, "white"}, {17, "silver"}, {9, "red"},      {10, "lime"},
                           {11, "yellow"}, {12, "blue"},  {13, "fuchsia"}, {14, "aqua"}};
    const Panel lower[] = {{1, "black"}, {8, "gray"},  {2, "maroon"}, {3, "green"},
                           {4, "olive"}, {5, "navy"}, {6, "purple"}, {7, "teal"}};
    // Before any click, the current colour is black.
    EXPECT_EQ(form.currentColor().rgb(), rgb("black"));
    // No panel has the number 15, so P returns null for it.
    EXPECT_EQ(form.P(15), nullptr);
    // Both arrays are wrapped as spans so that one loop checks both rows. previousLeft restarts at
    // -1 for each row.
    for (const auto& row : {std::span<const Panel>(upper), std::span<const Panel>(lower)}) {
        int previousLeft = -1;
        for (const Panel& panel : row) {
            SCOPED_TRACE(panel.number);
            QFrame* frame = form.P(panel.number);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->size(), QSize(17, 17));
            // Each panel lines up with the first panel of its own row.
            EXPECT_EQ(frame->y(), form.P(row.front().number)->y());
            // The x position strictly increases, so the order of the array is the order on screen.
            EXPECT_GT(frame->x(), previousLeft);
            previousLeft = frame->x();
            QTest::mouseClick(frame, Qt::LeftButton);
            EXPECT_EQ(form.currentColor().rgb(), rgb(panel.colour));
        }
    }
    // The upper row lies above the lower row.
    EXPECT_LT(form.P(16)->y(), form.P(1)->y());
}

TEST(ButtonEditor, ClickInACellPaintsItsBoxInsideTheGridAndItsButtonPixel) {
    TForm4 form;
    // Panel 9 is red, as the first test shows, so PClick(9) has the same effect as clicking it.
    form.PClick(9);  // red
    // Cells are 10 pixels wide on the grid. The point (37, 56) falls in column 37/10 = 3 and row
    // 56/10 = 5, which is the box (30, 50)-(40, 60).
    form.Image1MouseDown(37, 56);  // column 3, row 5
    const QImage& grid = form.image1();
    for (int y = 51; y <= 59; ++y)
        for (int x = 31; x <= 39; ++x) ASSERT_EQ(grid.pixel(x, y), rgb("red")) << x << "," << y;
    // The box (30, 50)-(41, 61) keeps black edges on the grid lines and reaches no farther.
    for (int k = 30; k <= 40; ++k) {
        // k runs from 30 to 40, so these four checks cover both horizontal edges and, through k +
        // 20 = 50..60, both vertical edges of the box.
        EXPECT_EQ(grid.pixel(k, 50), rgb("black"));
        EXPECT_EQ(grid.pixel(k, 60), rgb("black"));
        EXPECT_EQ(grid.pixel(30, k + 20), rgb("black"));
        EXPECT_EQ(grid.pixel(40, k + 20), rgb("black"));
    }
    // (45, 55) lies in column 4 and (35, 65) lies in row 6. Both are neighbours of the painted
    // cell and stay white.
    EXPECT_EQ(grid.pixel(45, 55), rgb("white"));
    EXPECT_EQ(grid.pixel(35, 65), rgb("white"));
    EXPECT_EQ(form.image2().pixel(3, 5), rgb("red"));
    // Only index 3 of row 5 differs from the face colour, and row 4 is untouched.
    EXPECT_EQ(faceMask(form, 5), "...#............");
    EXPECT_EQ(faceMask(form, 4), "................");
}

TEST(ButtonEditor, BottomLeftCellChoosesTheColourShownAsButtonFace) {
    TForm4 form;
    // Paints cell (3, 5) red first, so that red is already present when it becomes the face
    // colour.
    form.PClick(9);
    form.Image1MouseDown(35, 55);
    // (4, 154) gives column 0 and row 15. Painting the bottom-left cell makes its colour, red, the
    // one that Image2 shows as the button face.
    form.Image1MouseDown(4, 154);  // bottom-left cell red: red is now the background
    // The red cells now show as '.', and every white cell shows as '#'.
    EXPECT_EQ(faceMask(form, 15), ".###############");
    EXPECT_EQ(faceMask(form, 5), "###.############");
    // White cells keep their own colour in Image2, while the red cell (3, 5) takes the face
    // colour.
    EXPECT_EQ(form.image2().pixel(0, 0), rgb("white"));
    EXPECT_EQ(form.image2().pixel(3, 5), TForm4::buttonFaceColor().rgb());
}

TEST(ButtonEditor, DragFillsTwentyOneStepsAndAShortMoveRepaintsTheLastCell) {
    TForm4 form;
    // The press at (5, 5) paints cell 0 of row 0.
    form.Image1MouseDown(5, 5);
    // A move of 100 pixels is split into steps of 100/20 = 5. Twenty-one steps from x 5 reach x
    // 110, whose cell is 11, so cells 0 to 11 turn to '#'.
    form.Image1MouseMove(105, 5);  // steps of 5 pixels: cells 1 to 11 of row 0
    EXPECT_EQ(faceMask(form, 0), "############....");

    TForm4 slow;
    // The press paints cell 0 of row 2.
    slow.Image1MouseDown(5, 25);
    // The 19-pixel move paints no new cell, so cell 2, where x 24 lies, stays face-coloured.
    slow.Image1MouseMove(24, 25);  // less than 20 pixels: only the cell of the last point
    EXPECT_EQ(faceMask(slow, 2), "#...............");
    // From x 24 toward -200, the step is -224/20, which is about -11. It gives x 13 (cell 1), then
    // x 2 (cell 0), and every later point is negative.
    slow.Image1MouseMove(-200, 25);  // steps of -11 from x 24: cells 1 and 0, the rest off the grid
    EXPECT_EQ(faceMask(slow, 2), "##..............");
    // Points off the grid paint nothing in the rows above or below.
    EXPECT_EQ(faceMask(slow, 1) + faceMask(slow, 3), std::string(32, '.'));
}

TEST(ButtonEditor, EveryShowStartsFromABlankGrid) {
    TForm4 fresh;
    // A new form starts with rows 0 and 15 all face-coloured.
    EXPECT_EQ(faceMask(fresh, 0) + faceMask(fresh, 15), std::string(32, '.'));
    // Column 0 and column 159 carry the outline, y 10 is a grid line, and (5, 5) is the white
    // inside of a cell.
    EXPECT_EQ(fresh.image1().pixel(0, 5), rgb("black"));   // outline and grid lines
    EXPECT_EQ(fresh.image1().pixel(5, 10), rgb("black"));
    EXPECT_EQ(fresh.image1().pixel(159, 5), rgb("black"));
    EXPECT_EQ(fresh.image1().pixel(5, 5), rgb("white"));

    TForm4 reused;
    // Panel 12 is blue. The next two calls paint cell (7, 7) and then set the face colour to blue
    // through the bottom-left cell.
    reused.PClick(12);
    reused.Image1MouseDown(77, 77);
    reused.Image1MouseDown(4, 154);
    // FormShow has to bring both images back to exactly the state of a form that was never used.
    reused.FormShow();
    EXPECT_EQ(reused.image1(), fresh.image1());
    EXPECT_EQ(reused.image2(), fresh.image2());

    // While the script is in scope, showModal passes the dialog to it and returns what the script
    // returns. Here Button1 closes the editor with result 1.
    mindloom::ScopedModalScript script([](QDialog& d) {
        static_cast<TForm4&>(d).Button1->click();
        return d.result();
    });
    EXPECT_EQ(mindloom::showModal(reused), 1);
}

// The texts are compared exactly, including their trailing blanks. prepare(true, false) gives the
// tool wording and prepare(false, true) gives the menu-item wording.
TEST(ChangeDialog, TextsForToolsAndEffectsWithTheirTrailingBlanks) {
    TForm2 form;
    EXPECT_EQ(form.Label1->text(), "The text of the program was changed");
    EXPECT_EQ(form.Label2->text(), "You want:");
    EXPECT_EQ(form.RB4->text(), "Cancel changes to program");
    form.prepare(true, false);
    EXPECT_EQ(form.RB1->text(), "Create the new button (tool)   ");
    EXPECT_EQ(form.RB2->text(), "Edit the program of the button (tool)      ");
    EXPECT_EQ(form.RB3->text(), "Delete the button (tool)");
    form.prepare(false, true);
    EXPECT_EQ(form.RB1->text(), "Create new item of the menu");
    EXPECT_EQ(form.RB2->text(), "Edit the program of item of the menu    ");
    EXPECT_EQ(form.RB3->text(), "Delete item of the menu");
}

TEST(ChangeDialog, ResultIsTheCheckedButtonAndEditingInPlaceOnlyForTheUsersRecords) {
    TForm2 form;
    QRadioButton* buttons[] = {form.RB1, form.RB2, form.RB3, form.RB4};
    // The choices RB1 to RB4 come back from showModal as the results 1 to 4.
    for (int wanted = 1; wanted <= 4; ++wanted) {
        // prepare is called before each showing, and each call puts the check back on RB1.
        form.prepare(true, true);
        EXPECT_TRUE(form.RB1->isChecked());  // every use starts at RB1
        EXPECT_TRUE(form.RB2->isEnabled());
        mindloom::ScopedModalScript script([&](QDialog&) {
            buttons[wanted - 1]->click();
            form.Button1->click();
            return form.result();
        });
        EXPECT_EQ(mindloom::showModal(form), wanted);
    }
    // With both flags false, RB2 is disabled. Clicking it changes nothing, so the choice stays
    // Create.
    form.prepare(false, false);
    EXPECT_FALSE(form.RB2->isEnabled());
    form.RB2->click();
    EXPECT_EQ(form.choice(), TForm2::Create);
    // After a reject, RB1 is checked again for the next use.
    form.reject();  // Escape leaves no choice open
    EXPECT_TRUE(form.RB1->isChecked());
}

TEST(DeleteQuestion, LinesPerKindAndYesNoOrEscape) {
    TForm3 form;
    EXPECT_EQ(form.windowTitle(), "Warning");
    form.prepare(true);
    EXPECT_EQ(form.L1->text(), "After destruction the button (tool)");
    form.prepare(false);
    EXPECT_EQ(form.L1->text(), "After destruction item of the menu");
    EXPECT_EQ(form.L2->text(), "it will be impossible to restore.");
    EXPECT_EQ(form.L3->text(), "You want to delete it?");
    // "Yes" is B2 and "No" is B1. The three cases map B2 to Yes, and both B1 and Escape to No.
    EXPECT_EQ(form.B2->text(), "Yes");
    EXPECT_EQ(form.B1->text(), "No");

    struct Case {
        std::function<void()> answer;
        int result;
    };
    for (const Case& c : {Case{[&] { form.B2->click(); }, TForm3::Yes}, Case{[&] { form.B1->click(); }, TForm3::No},
                          Case{[&] { QTest::keyClick(&form, Qt::Key_Escape); }, TForm3::No}}) {
        mindloom::ScopedModalScript script([&](QDialog&) {
            // The result is reset before each answer, so a result left over from the previous case
            // cannot pass the check.
            form.setResult(0);
            c.answer();
            return form.result();
        });
        EXPECT_EQ(mindloom::showModal(form), c.result);
    }
}

// Types `text` into a prompt shown through the seam, presses OK and returns whether that closed it.
template <class Prompt>
bool okCloses(Prompt& prompt, const QString& text) {
    // Because the result is cleared first, a result of 1 can only come from this OK click.
    prompt.setResult(0);
    prompt.Edit1->setText(text);
    prompt.Button1->click();
    return prompt.result() == 1;
}

TEST(HintPrompt, EmptyHintIsTakenAndOneTheLibraryCannotHoldIsRefusedInTheWindow) {
    TForm5 form;
    EXPECT_EQ(form.windowTitle(), "Text of the hint-help");
    EXPECT_EQ(form.Label1->text(), "You can write the text of the brief help.");
    // The edit field accepts at most 30 characters.
    EXPECT_EQ(form.Edit1->maxLength(), 30);
    form.Edit1->setText("left over");
    // FormShow empties whatever text the field held before.
    form.FormShow();
    EXPECT_TRUE(form.Edit1->text().isEmpty());

    // An empty hint closes the window and keeps the problem label hidden.
    EXPECT_TRUE(okCloses(form, ""));
    EXPECT_TRUE(form.Problem->isHidden());
    // Each of these texts is refused: OK does not close the window, the problem label shows a
    // message, and hint1251 stays empty.
    for (const char* bad : {"Arc, large", "Star #5", "[x]", "\u263A smile"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(okCloses(form, QString::fromUtf8(bad)));
        EXPECT_FALSE(form.Problem->isHidden());
        EXPECT_FALSE(form.Problem->text().isEmpty());
        EXPECT_EQ(form.hint1251(), "");  // closed anyway, the tool gets no hint
    }
    // A Cyrillic hint is accepted, and hint1251 holds it in the single-byte code page.
    EXPECT_TRUE(okCloses(form, QString::fromUtf8("Звезда 5")));
    EXPECT_EQ(form.hint1251(), "\xC7\xE2\xE5\xE7\xE4\xE0 5");
}

TEST(MenuItemNamePrompt, EmptyLineGetsTheOfferedNameAndAnUnstorableNameKeepsItOpen) {
    TForm6 form;
    EXPECT_EQ(form.windowTitle(), "Name of item of the menu");
    EXPECT_EQ(form.Label1->text(), "The name of your item of the menu");
    EXPECT_EQ(form.Label2->text(), QString::fromUtf8("For example: Negative, Noise, \u2026"));
    form.FormShow();
    // An empty line does not close the window. Instead it puts the offered name into the field and
    // selects it, and a second OK click then closes with result 1.
    EXPECT_FALSE(okCloses(form, ""));
    EXPECT_EQ(form.Edit1->text(), "your item of the menu");
    EXPECT_EQ(form.Edit1->selectedText(), "your item of the menu");
    form.setResult(0);
    form.Button1->click();
    EXPECT_EQ(form.result(), 1);

    // A comma and a leading '@' both make the name unstorable, so the window stays open with the
    // problem shown.
    EXPECT_FALSE(okCloses(form, "Negative, soft"));
    EXPECT_FALSE(form.Problem->isHidden());
    EXPECT_FALSE(okCloses(form, "@Noise"));
    form.reject();  // Escape leaves no item without a name
    // A rejected prompt ends with result 0.
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(okCloses(form, "Soft noise"));
    // text1251 returns the accepted name.
    EXPECT_EQ(form.text1251(), "Soft noise");
}

}  // namespace

namespace {

// The borderless prompts come up in the middle of the main window at every showing, also after
// the main window moved or the prompt was put elsewhere.
TEST(BorderlessPrompts, EachShowingIsCentredOnTheMainWindow) {
    QWidget main;
    // The main window is given its place and shown, so that it has a frame geometry to centre on.
    main.setGeometry(200, 150, 900, 700);
    main.show();
    painter::TForm2 change(&main);
    painter::TForm3 remove(&main);
    painter::TForm5 hint(&main);
    painter::TForm6 name(&main);
    // The four dialog types are iterated through a common QDialog pointer. The main window is
    // placed at two positions for each of them.
    for (QDialog* prompt : std::initializer_list<QDialog*>{&change, &remove, &hint, &name}) {
        SCOPED_TRACE(prompt->metaObject()->className());
        for (const QPoint mainAt : {QPoint(200, 150), QPoint(20, 300)}) {
            main.move(mainAt);
            prompt->show();
            // A difference of up to 2 pixels in Manhattan distance is allowed between the two
            // centres.
            EXPECT_LE((prompt->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
            prompt->hide();
            // Moving the prompt to (0, 0) after hiding it means the next showing has to centre it
            // again.
            prompt->move(0, 0);
        }
    }
}

}  // namespace
