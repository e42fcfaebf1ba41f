// pictor's help: a page for every topic the painter opens, generated pages that show the
// standard programs, shared error pages with pictor's links, and a contents page whose links lead
// somewhere.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <map>
#include <memory>

#include "engine/errors.h"
#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/librarytext.h"
#include "text/cp1251.h"

#include "help/pictor/pictorhelp.h"
#include "platform/qt/helpwindow.h"
#include "tools/helpgen/helpgenerator.h"

using mindloom::HelpWindow;

namespace {

// gtest builds a new fixture for every test, so each test gets a fresh help window and a freshly
// read copy of the default library.
class PictorHelp : public ::testing::Test {
protected:
    void SetUp() override {
        // The painter's built-in library text is parsed into defaults in painter format. Its tools
        // and effects set which topic numbers the tests expect.
        library::readLibraryText(defaults, painter::defaultLibraryText(), library::kPainterFormat, nullptr);
    }
    // Opens a topic and returns the browser's plain text, so page checks ignore HTML markup.
    QString pageText(int topic) {
        help->openTopic(topic);
        return help->browser()->toPlainText();
    }

    std::unique_ptr<HelpWindow> help{painter::makePictorHelp()};
    library::ProgramLibrary defaults;
};

TEST_F(PictorHelp, EveryTopicThePainterOpensHasAPage) {
    // Topics 1 and 200 are added by hand, in addition to the program and error topics collected
    // below.
    std::vector<int> topics = {1, 200};
    // The painter numbers standard tools from 2 and standard effects from 101.
    for (int i = 0; i < static_cast<int>(defaults.tools.size()); ++i) topics.push_back(2 + i);
    for (int i = 0; i < static_cast<int>(defaults.effects.size()); ++i) topics.push_back(101 + i);
    // Every error code from 0 to 999 that names a help topic must have a page. Codes 201 and 202
    // are left out.
    for (int code = 0; code < 1000; ++code) {
        const int topic = zolt::describeError(code, {}).helpTopic;
        if (topic != 0 && code != 201 && code != 202) topics.push_back(topic);  // 201, 202: board only
    }
    // With 34 tools and 57 effects, tools take topics 2 to 35 and effects 101 to 157. So 36 and
    // 158, the first numbers past each range, must have no page.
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
        // A topic below 100 is a tool and anything else an effect. For example, topic 9 maps to
        // tools[7] and topic 108 to effects[7].
        const library::ProgramRecord& record =
            c.topic < 100 ? defaults.tools[c.topic - 2] : defaults.effects[c.topic - 101];
        for (int syntax = 0; syntax < 5; ++syntax) {
            // Each of the five surface texts is stored in cp1251. It is converted to UTF-8,
            // stripped of carriage returns and trimmed before being searched for in the page.
            const QString stored = QString::fromStdString(
                mindloom::cp1251ToUtf8(defaults.surfaceText(record, syntax))).remove('\r').trimmed();
            EXPECT_TRUE(text.contains(stored)) << "syntax " << syntax << ": " << stored.toStdString();
        }
    }
    // Page 7 carries the drag sentence about the points (0,0) and (A,B), and page 3 must not have
    // it.
    EXPECT_FALSE(pageText(3).contains("From a point of pressing"));
    EXPECT_TRUE(pageText(7).contains("From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:"));
    EXPECT_TRUE(pageText(102).contains("recolor on a duplicate image"));
}

TEST_F(PictorHelp, TheSelectPageDescribesTheButtonAsItIsDrawnAndItsKeys) {
    // The Select button shows a frame drawn in dots; the page must not send a learner looking
    // for another picture.
    const QString text = pageText(1);
    EXPECT_TRUE(text.contains("dotted square"));
    EXPECT_FALSE(text.contains("arrow"));
    for (const char* key : {"Escape", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+Shift+V"})
        EXPECT_TRUE(text.contains(key)) << key;
}

TEST_F(PictorHelp, EveryStandardProgramHasItsDescription) {
    int topic = 2;
    for (const library::ProgramRecord& tool : defaults.tools)
        EXPECT_FALSE(pictorhelp::describeStandardProgram(topic++, tool.hint).empty()) << tool.hint;
    topic = 101;
    for (const library::ProgramRecord& effect : defaults.effects)
        EXPECT_FALSE(pictorhelp::describeStandardProgram(topic++, effect.name).empty()) << effect.name;
    // Topic 2 with the name "Eraser" gives nothing, so a description needs both the right number
    // and the right text.
    EXPECT_TRUE(pictorhelp::describeStandardProgram(2, "Eraser").empty());
}

TEST_F(PictorHelp, SharedErrorPagesCarryPictorsLinks) {
    // The page must carry pictor's own links and not the board game's.
    const QString page = pageText(1006);  // taken over from the board game
    EXPECT_TRUE(page.contains("Go to Undefined label"));
    EXPECT_TRUE(page.contains("Drawing words"));
    EXPECT_FALSE(page.contains("Board words"));
    // A footer already present after an hr is replaced, not added to, so both inputs give the same
    // page.
    EXPECT_EQ(pictorhelp::withPictorFooter("<html><body><p>x</p></body></html>"),
              pictorhelp::withPictorFooter("<html><body><p>x</p><hr><p>old links</p></body></html>"));
}

TEST_F(PictorHelp, EveryLinkOfEveryPageAndOfTheContentsLeadsToAPage) {
    // Captures the target before .html and skips links containing #, so links into the same page
    // are not checked.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\\.html"));
    auto checkLinks = [&](const QString& from) {
        int links = 0;
        // ++links runs in the loop's step, so links to index are counted even though the continue
        // skips their check.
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
    // At least 34 tools, 57 effects and 30 more links: 121 in all.
    EXPECT_GE(checkLinks("index"), 34 + 57 + 30);
}

// The keyword index as the reader sees it: each entry's text and the page it leads to.
std::vector<std::pair<QString, QString>> indexEntries(const QTextDocument& index) {
    std::vector<std::pair<QString, QString>> entries;
    bool keywords = false;
    for (QTextBlock block = index.begin(); block.isValid(); block = block.next()) {
        // Blocks before the "Keywords" heading are skipped. Once the heading is seen, the flag
        // stays set.
        keywords = keywords || block.text() == QStringLiteral("Keywords");
        if (!keywords) continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor()) {
                entries.push_back({block.text(), fragment.fragment().charFormat().anchorHref()});
                break;
            }
    }
    return entries;
}

TEST_F(PictorHelp, EveryIndexEntryReadsWholeAndTellsItsPageApart) {
    help->openKeywordIndex();
    const auto entries = indexEntries(*help->browser()->document());
    ASSERT_GE(entries.size(), 34u + 57u + 30u);
    std::map<QString, QString> pageOf;
    for (const auto& [text, link] : entries) {
        // insert fails on a repeated text, which is reported as an entry appearing twice.
        EXPECT_TRUE(pageOf.insert({text, link}).second) << "twice: " << text.toStdString();
        // Any & followed by a word, with or without #, counts as an entity left in the text.
        EXPECT_FALSE(text.contains(QRegularExpression("&#?\\w+"))) << text.toStdString();  // no entity left
    }
    const std::pair<const char*, const char*> expected[] = {
        {"Tools: Pencil", "2.html"},
        {"Tools: Diagonals (button 30)", "31.html"},
        {"Diagonals (button 31)", "32.html"},
        {"Shadow: Large shadow", "107.html"},
        {"\"Shadow\" from above", "108.html"},  // the page shows its two blanks as one
        {"Replace Red -> Dark blue", "143.html"},
        {"Sinusoid", "13.html"},
    };
    // operator[] gives an empty string for a missing entry, so a missing entry fails as a
    // mismatch.
    for (const auto& [text, link] : expected) EXPECT_EQ(pageOf[text], link) << text;
}

TEST_F(PictorHelp, TheIndexsSearchFieldFindsAnEntryAsYouTypeAndReturnOpensIt) {
    help->openKeywordIndex();
    QLineEdit* field = help->keywordField();
    EXPECT_TRUE(field->isVisible());
    // The match ignores case: lower-case "tools: pe" selects "Tools: Pencil".
    QTest::keyClicks(field, "tools: pe");
    EXPECT_EQ(help->browser()->textCursor().selectedText(), "Tools: Pencil");
    QTest::keyClicks(field, "x");  // no entry starts with "tools: pex"
    EXPECT_EQ(help->browser()->textCursor().selectedText(), "Tools: Pencil");
    field->setText({});
    QTest::keyClicks(field, "red -> d");  // held inside an entry
    EXPECT_EQ(help->browser()->textCursor().selectedText(), "Color: Replace Red -> Dark blue");
    // Return opens the selected entry's page, and the URL and the shown topic must agree on 143.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(help->browser()->source().fileName(), "143.html");
    EXPECT_EQ(help->shownTopic(), 143);
    EXPECT_FALSE(field->isVisible());  // the field belongs to the index
    help->openKeywordIndex();
    EXPECT_TRUE(field->isVisible());
    // Reopening the index shows the field again, cleared of the earlier text.
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(PictorHelp, ContentsFindsAToolAndAnErrorByKeyword) {
    for (const char* keyword : {"Sinusoid", "Create the new button (tool)", "Division by zero"}) {
        help->openKeywordIndex(keyword);
        // Opening the index with a keyword selects the entry with exactly that text, for a tool
        // and for an error alike.
        EXPECT_EQ(help->browser()->textCursor().selectedText(), keyword);
    }
}

}  // namespace
