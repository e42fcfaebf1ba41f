// The help window and the board game's help pages: every topic the game can open has a page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QRegularExpression>
#include <QTextBrowser>

#include "engine/errors.h"

#include "platform/qt/helpwindow.h"

using mindloom::HelpWindow;

namespace {

TEST(QuintoHelp, EveryTopicOfTheErrorTableHasAPage) {
    HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    int topics = 0;
    for (int code = 0; code < 1000; ++code) {
        // Topic 0 means the code has no help page. Codes 0 to 999 cover the table.
        const int topic = zolt::describeError(code, {}).helpTopic;
        if (topic == 0) continue;
        ++topics;
        EXPECT_TRUE(help.hasTopic(topic)) << "code " << code << " topic " << topic;
    }
    // The lower bound proves the loop met real topics, not an empty table.
    EXPECT_GE(topics, 30);
}

TEST(QuintoHelp, KeywordIndexLinksOnlyToPagesThatExist) {
    HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    help.openKeywordIndex();
    EXPECT_EQ(help.shownTopic(), HelpWindow::kIndexTopic);
    EXPECT_TRUE(help.isVisible());
    const QString html = help.browser()->toHtml();
    EXPECT_TRUE(help.browser()->toPlainText().contains("About programming"));
    // Only numeric page names are captured, which are the topic numbers.
    const QRegularExpression link(QStringLiteral("href=\"([0-9]+)\\.html\""));
    int links = 0;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const int topic = it.next().captured(1).toInt();
        EXPECT_TRUE(help.hasTopic(topic)) << topic;
        ++links;
    }
    EXPECT_GE(links, 30);
}

TEST(QuintoHelp, AKeywordIsFoundInTheIndex) {
    HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    help.openKeywordIndex(QStringLiteral("Division by zero"));
    // The index opens with the matching keyword selected in its text.
    EXPECT_EQ(help.browser()->textCursor().selectedText(), "Division by zero");
}

TEST(QuintoHelp, ATopicWithoutAPageSaysSoAndLinksTheContents) {
    HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    ASSERT_FALSE(help.hasTopic(4242));
    help.openTopic(4242);
    // A missing topic is still recorded as shown. The page reports that it is missing and links
    // back to the contents.
    EXPECT_EQ(help.shownTopic(), 4242);
    EXPECT_TRUE(help.browser()->toPlainText().contains("no help page for topic 4242"));
    EXPECT_TRUE(help.browser()->toHtml().contains(help.indexUrl().toString()));
}

TEST(QuintoHelp, PagesLinkToPagesThatExist) {
    HelpWindow help(QStringLiteral("quinto"), QStringLiteral("Quinto"));
    // The capture stops at a quote or a '#', so a link to an anchor is checked by its page alone.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\\.html"));
    for (int topic = 1; topic < 3000; ++topic) {
        if (!help.hasTopic(topic)) continue;
        help.openTopic(topic);
        EXPECT_FALSE(help.browser()->toPlainText().trimmed().isEmpty()) << topic;
        for (auto it = link.globalMatch(help.browser()->toHtml()); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target == QStringLiteral("index")) continue;
            // The index page is skipped above. Any other target that is not a number reads as 0
            // through toInt and fails the check.
            EXPECT_TRUE(help.hasTopic(target.toInt())) << topic << " links " << target.toStdString();
        }
    }
}

// A mouse click as the window system delivers it: a window blocked by a modal one never gets it.
void clickThroughTheWindowSystem(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

// Returns the first descendant button whose text matches exactly, or nullptr if there is none.
QAbstractButton* buttonCalled(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(QuintoHelp, HelpOpenedFromAModalWindowStaysAboveItAndUsable) {
    QWidget program;
    program.show();
    // The program widget is the Qt parent, so it deletes the help window. Opening a topic shows
    // the window.
    auto* help = new HelpWindow(QStringLiteral("quinto"), QStringLiteral("Quinto"), &program);
    help->openTopic(10);
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    EXPECT_EQ(help->windowHandle()->transientParent(), program.windowHandle());
    {
        QDialog errorBox(&program);
        errorBox.setWindowModality(Qt::ApplicationModal);
        auto* ok = new QPushButton(QStringLiteral("OK"), &errorBox);
        QObject::connect(ok, &QPushButton::clicked, &errorBox, &QDialog::accept);
        errorBox.show();
        // The check below only means something while this dialog is the active modal widget.
        ASSERT_EQ(QApplication::activeModalWidget(), &errorBox);
        help->openTopic(1201);
        // The help belongs to the error window, so the window manager keeps it above it, and the
        // error window's modality does not block it.
        EXPECT_TRUE(help->isVisible());
        // Opening a topic during the modal dialog moves the help's transient parent to that
        // dialog, which keeps the help above it.
        EXPECT_EQ(help->windowHandle()->transientParent(), errorBox.windowHandle());
        EXPECT_EQ(help->windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), &errorBox) << "the error window can still be answered";
        QAbstractButton* back = buttonCalled(*help, QStringLiteral("Contents"));
        ASSERT_NE(back, nullptr);
        clickThroughTheWindowSystem(*back);
        // The click reaches the help window despite the modal dialog.
        EXPECT_EQ(help->shownTopic(), HelpWindow::kIndexTopic) << "a click in the help reaches it";
        clickThroughTheWindowSystem(*ok);
        EXPECT_FALSE(errorBox.isVisible());
    }
    // The error window closed: the help stays open and belongs to the program again.
    EXPECT_TRUE(help->isVisible());
    // Once the dialog is closed, the transient parent returns to the program.
    EXPECT_EQ(help->windowHandle()->transientParent(), program.windowHandle());
    help->openKeywordIndex();
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
}

}  // namespace
