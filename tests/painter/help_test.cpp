// pictor's help: a page for every topic the painter opens, generated pages that show the
// standard programs, shared error pages with pictor's links, and a contents page whose links lead
// somewhere.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBrowser>

#include <memory>

#include <cp1251.h>
#include <defaulttext.h>
#include <errors.h>
#include <librarytext.h>

#include "helpgenerator.h"
#include "helpwindow.h"
#include "pictorhelp.h"

using mindloom::HelpWindow;

namespace {

class PictorHelp : public ::testing::Test {
protected:
    void SetUp() override {
        library::readLibraryText(defaults, painter::defaultLibraryText(), library::kPainterFormat, nullptr);
    }
    QString pageText(int topic) {
        help->openTopic(topic);
        return help->browser()->toPlainText();
    }

    std::unique_ptr<HelpWindow> help{painter::makePictorHelp()};
    library::ProgramLibrary defaults;
};

TEST_F(PictorHelp, EveryTopicThePainterOpensHasAPage) {
    std::vector<int> topics = {1, 200};
    // The painter numbers standard tools from 2 and standard effects from 101.
    for (int i = 0; i < static_cast<int>(defaults.tools.size()); ++i) topics.push_back(2 + i);
    for (int i = 0; i < static_cast<int>(defaults.effects.size()); ++i) topics.push_back(101 + i);
    for (int code = 0; code < 1000; ++code) {
        const int topic = zolt::describeError(code, {}).helpTopic;
        if (topic != 0 && code != 201 && code != 202) topics.push_back(topic);  // 201, 202: board only
    }
    ASSERT_EQ(defaults.tools.size(), 34u);
    ASSERT_EQ(defaults.effects.size(), 57u);
    for (int topic : topics) EXPECT_TRUE(help->hasTopic(topic)) << topic;
    EXPECT_FALSE(help->hasTopic(36));
    EXPECT_FALSE(help->hasTopic(158));
}

TEST_F(PictorHelp, StandardProgramPagesSayWhatTheyDoAndShowTheFiveTexts) {
    struct Case {
        int topic;
        const char* name;
        const char* where;
    };
    for (const Case& c : {Case{2, "Pencil", "A tool of the palette, button 1."},
                          Case{9, "Square", "A tool of the palette, button 8."},
                          Case{101, "Negative", "submenu Color."},
                          Case{108, "\"Shadow\"  from above", "submenu Shadow."}}) {
        SCOPED_TRACE(c.topic);
        const QString text = pageText(c.topic);
        EXPECT_EQ(help->browser()->documentTitle(), c.name);
        EXPECT_TRUE(text.contains(c.where));
        const library::ProgramRecord& record =
            c.topic < 100 ? defaults.tools[c.topic - 2] : defaults.effects[c.topic - 101];
        for (int syntax = 0; syntax < 5; ++syntax) {
            const QString stored = QString::fromStdString(
                mindloom::cp1251ToUtf8(defaults.surfaceText(record, syntax))).remove('\r').trimmed();
            EXPECT_TRUE(text.contains(stored)) << "syntax " << syntax << ": " << stored.toStdString();
        }
    }
    EXPECT_FALSE(pageText(3).contains("From a point of pressing"));
    EXPECT_TRUE(pageText(7).contains("From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:"));
    EXPECT_TRUE(pageText(102).contains("recolor on a duplicate image"));
}

TEST_F(PictorHelp, EveryStandardProgramHasItsDescription) {
    int topic = 2;
    for (const library::ProgramRecord& tool : defaults.tools)
        EXPECT_FALSE(pictorhelp::describeStandardProgram(topic++, tool.hint).empty()) << tool.hint;
    topic = 101;
    for (const library::ProgramRecord& effect : defaults.effects)
        EXPECT_FALSE(pictorhelp::describeStandardProgram(topic++, effect.name).empty()) << effect.name;
    EXPECT_TRUE(pictorhelp::describeStandardProgram(2, "Eraser").empty());
}

TEST_F(PictorHelp, SharedErrorPagesCarryPictorsLinks) {
    const QString page = pageText(1006);  // taken over from the board game
    EXPECT_TRUE(page.contains("Go to Undefined label"));
    EXPECT_TRUE(page.contains("Drawing words"));
    EXPECT_FALSE(page.contains("Board words"));
    EXPECT_EQ(pictorhelp::withPictorFooter("<html><body><p>x</p></body></html>"),
              pictorhelp::withPictorFooter("<html><body><p>x</p><hr><p>old links</p></body></html>"));
}

TEST_F(PictorHelp, EveryLinkOfEveryPageAndOfTheContentsLeadsToAPage) {
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\\.html"));
    auto checkLinks = [&](const QString& from) {
        int links = 0;
        for (auto it = link.globalMatch(help->browser()->toHtml()); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            if (target == QStringLiteral("index")) continue;
            EXPECT_TRUE(help->hasTopic(target.toInt())) << from.toStdString() << " links " << target.toStdString();
        }
        return links;
    };
    for (int topic = 1; topic < 3000; ++topic) {
        if (!help->hasTopic(topic)) continue;
        help->openTopic(topic);
        EXPECT_GE(checkLinks(QString::number(topic)), 1) << topic;
    }
    help->openKeywordIndex();
    EXPECT_EQ(help->shownTopic(), HelpWindow::kIndexTopic);
    EXPECT_GE(checkLinks("index"), 34 + 57 + 30);
}

TEST_F(PictorHelp, ContentsFindsAToolAndAnErrorByKeyword) {
    for (const char* keyword : {"Sinusoid", "Create the new button (tool)", "Division by zero"}) {
        help->openKeywordIndex(keyword);
        EXPECT_EQ(help->browser()->textCursor().selectedText(), keyword);
    }
}

}  // namespace
