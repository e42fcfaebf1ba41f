// The error window: its lines for the codes of the error table, and Help at the code's topic.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "text/cp1251.h"

#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"

using mindloom::TForm8;

namespace {

// One call to ShowError with its expected three lines and the help topic it should leave behind.
struct ErrorCase {
    int code;
    zolt::ErrorDetails details;
    const char* l1;
    const char* l2;
    const char* l3;
    int topic;
};

// Names are passed to ShowError in CP1251. The labels are read back as UTF-8 and show the same
// letters, so the window decodes them.
std::string cp1251(const char* utf8) { return mindloom::utf8ToCp1251(utf8).text; }

zolt::ErrorDetails name(std::string n, bool tooFew = false) {
    zolt::ErrorDetails d;
    d.name = std::move(n);
    // For code 95, tooFew chooses between the too-few and extra-parameter wording.
    d.tooFew = tooFew;
    return d;
}
zolt::ErrorDetails label(std::string l) {
    zolt::ErrorDetails d;
    d.label = std::move(l);
    return d;
}
zolt::ErrorDetails character(std::string c) {
    zolt::ErrorDetails d;
    d.character = std::move(c);
    return d;
}

TEST(ErrorWindow, ShowsTheLinesAndRemembersTheTopicOfEachCode) {
    const ErrorCase cases[] = {
        {10, character("#"), "Error", "illegal symbol  #   in the text of the program", "Use help", 1001},
        {20, {}, "Syntactic mistake", "Closing bracket ) without opening it (", "Use help", 1020},
        {60, label("m2"), "Error", "Go to Undefined label", "Look at Go to  m2", 1006},
        {70, label("m"), "Error", "Multiple declaration for the label - m", "Use help", 1007},
        {80, name(cp1251("фу")), "Error", "undefined function  <фу>", "Use help", 1080},
        {95, name("line", true), "Error", "Error line>  Too few parameters in call to function",
         "Use help", 1095},
        {95, name("line"), "Error", "Error line>  Extra parameter in call to function", "Use help", 1095},
        {110, {}, "illegal operation", "Division by zero", "Use help", 1110},
        {200, {}, "Performance of the order", "  was interrupted.", "Use help", 2000},
        {201, {}, "Out field", "  ", "Use help", 1201},
        {202, {}, "Move to busy square", " ", "Use help", 1202},
        // Not in the table: the first lines, and the topic of the code before stays.
        {12345, {}, "Error", "", "Use help", 1202},
    };
    // Built with false, the window has no program-name line, and its topic starts at 1001.
    TForm8 window(false);
    EXPECT_EQ(window.windowTitle(), "error");
    EXPECT_EQ(window.Button1->text(), "OK");
    EXPECT_EQ(window.Button2->text(), "Help");
    EXPECT_EQ(window.Tex, nullptr);
    EXPECT_EQ(window.ErrorHelpContext, 1001);
    int shown = 0;
    // Stands in for the modal loop: each time ShowError shows the window, this runs and its return
    // value ends the dialog. Counting the calls proves that every code, the unknown one included,
    // shows the window once.
    mindloom::ScopedModalScript script([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &window);
        ++shown;
        return 1;
    });
    for (const ErrorCase& c : cases) {
        mindloom::ShowError(window, c.code, c.details);
        EXPECT_EQ(window.L1->text().toStdString(), c.l1) << c.code;
        EXPECT_EQ(window.L2->text().toStdString(), c.l2) << c.code;
        EXPECT_EQ(window.L3->text().toStdString(), c.l3) << c.code;
        EXPECT_EQ(window.ErrorHelpContext, c.topic) << c.code;
    }
    EXPECT_EQ(shown, static_cast<int>(std::size(cases)));
    // Plain text keeps a name such as <фу> from being read as an HTML tag.
    EXPECT_EQ(window.L2->textFormat(), Qt::PlainText);  // "<name>" is text, not markup
}

TEST(ErrorWindow, BoardGameLineNamesTheProgramAndReadingStopHidesBStopI) {
    TForm8 window(true);
    ASSERT_NE(window.Tex, nullptr);
    bool stopHidden = false;
    // The hook is called only for code 210, which reports a failure while reading a program; code
    // 201 leaves it alone.
    window.hideCompileStop = [&] { stopHidden = true; };
    mindloom::ScopedModalScript script([](QDialog&) { return 1; });
    mindloom::ShowError(window, 201, {}, "Standard");
    EXPECT_EQ(window.Tex->text(), "Error in the programStandard>");
    EXPECT_FALSE(stopHidden);
    mindloom::ShowError(window, 210, {}, cp1251("Иванов"));
    EXPECT_EQ(window.Tex->text(), QString::fromUtf8("Error in the programИванов>"));
    EXPECT_EQ(window.L1->text(), "Performance of reading of the program");
    EXPECT_TRUE(stopHidden);
}

TEST(ErrorWindow, LongProgramNameIsShortenedToTheLineWithTheWholeNameInItsTooltip) {
    TForm8 window(true);
    mindloom::ScopedModalScript script([](QDialog&) { return 1; });
    const std::string name = "Attack first " + std::string(120, 'W') + " then defend";
    mindloom::ShowError(window, 201, {}, name);
    const QString line = window.Tex->text();
    // The name is shortened to fit by the label's pixel width in its own font, not by a count of
    // characters.
    EXPECT_LE(window.Tex->fontMetrics().horizontalAdvance(line), window.Tex->width());
    EXPECT_TRUE(line.startsWith("Error in the programAttack first")) << line.toStdString();
    // The beginning and the end of the name both survive, so the cut is made in the middle.
    EXPECT_TRUE(line.endsWith("then defend>")) << line.toStdString();
    EXPECT_EQ(window.Tex->toolTip().toStdString(), name);
    // A name that fits is shown whole, and the tooltip of the long one does not stay.
    mindloom::ShowError(window, 201, {}, "Standard");
    EXPECT_EQ(window.Tex->text(), "Error in the programStandard>");
    // Showing a name that fits clears the earlier tooltip.
    EXPECT_TRUE(window.Tex->toolTip().isEmpty());
}

TEST(ErrorWindow, HelpOpensTheTopicOfTheMessageOnScreen) {
    mindloom::HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    TForm8 window(true);
    window.setHelpWindow(&help);
    int before = 0;
    window.beforeHelp = [&] { ++before; };
    // The user presses Help, then OK.
    mindloom::ScopedModalScript script([&](QDialog&) {
        // Help is clicked while the dialog is modal. The help window must open from inside the
        // modal run.
        window.Button2->click();
        return 1;
    });
    mindloom::ShowError(window, 202, {}, "Standard");
    // beforeHelp runs once per Help press, before the page opens.
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.shownTopic(), 1202);
    EXPECT_EQ(help.browser()->source(), help.topicUrl(1202));
    EXPECT_TRUE(help.browser()->toPlainText().contains("busy", Qt::CaseInsensitive));

    // The same help window is reused, and the next code moves it to that code's own topic.
    mindloom::ShowError(window, 200, {}, "Standard");
    EXPECT_EQ(help.shownTopic(), 2000);
    EXPECT_TRUE(help.browser()->toPlainText().contains("interrupt", Qt::CaseInsensitive));
}

TEST(ErrorWindow, F1OpensTheErrorsTopic) {
    mindloom::HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    TForm8 window(false);
    window.setHelpWindow(&help);
    // The user presses F1 in the error window, then OK.
    mindloom::ScopedModalScript script([&](QDialog&) {
        // The window is shown and activated by hand, since the script replaces the modal loop and
        // the F1 key needs an active window to reach it.
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        window.hide();
        return 1;
    });
    mindloom::ShowError(window, 110, {});
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.shownTopic(), 1110);
}

}  // namespace
