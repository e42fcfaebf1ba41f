// Error pages filled in from the engine's error table: the lines each marker gives, refusals, and
// the pages of help/ all made that way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/helpgen/errorpages.h"
#include "tools/helpgen/pagefiles.h"

namespace {

using helppages::fillErrorPage;

// The three empty places, <title>, <h2> and <p class="message">, are what fillErrorPage fills; the
// rest must come back unchanged.
const std::string kBody =
    "<html><head><meta charset=\"utf-8\"><title></title></head>\n<body>\n<h2></h2>\n"
    "<p class=\"message\"></p>\n<p>What it means.</p>\n</body></html>\n";

// title is expected in both <title> and <h2>; message is the paragraph's inner HTML.
struct Filled {
    const char* marker;
    const char* title;
    const char* message;  // the paragraph's inside
};

// The marker's words change the text: name=line and too-few pick a message variant, character=# is
// put into it, and '>' comes out as &gt;. Each message is the bold category, a <br>, then the text
// in <tt>.
TEST(ErrorPages, TheMarkerGivesTitleCategoryAndMessageFromTheTable) {
    for (const Filled& c : {
             Filled{"<!-- error 110 -->", "Division by zero", "<b>illegal operation</b><br><tt>Division by zero</tt>"},
             Filled{"<!-- error 52 -->", "The name of a label mustn't include operator",
                    "<b>Syntactic mistake</b><br><tt>The name of a label mustn't include operator</tt>"},
             Filled{"<!-- error 95 name=line too-few -->", "Too few or extra parameters in a call",
                    "<b>Error</b><br><tt>Error line&gt;  Too few parameters in call to function</tt>"},
             Filled{"<!-- error 10 character=# -->", "Illegal symbol in the text of the program",
                    "<b>Error</b><br><tt>illegal symbol  #   in the text of the program</tt>"},
             Filled{"<!-- error 201 -->", "Out field", "<b>Out field</b><br><tt>  </tt>"},
             Filled{"<!-- error 200 -->", "The program was interrupted (STOP)",
                    "<b>Performance of the order</b><br><tt>  was interrupted.</tt>"},
         }) {
        SCOPED_TRACE(c.marker);
        std::string why;
        const auto page = fillErrorPage(std::string(c.marker) + "\n" + kBody, &why);
        ASSERT_TRUE(page) << why;
        EXPECT_EQ(*page, "<html><head><meta charset=\"utf-8\"><title>" + std::string(c.title) +
                             "</title></head>\n<body>\n<h2>" + c.title + "</h2>\n<p class=\"message\">" + c.message +
                             "</p>\n<p>What it means.</p>\n</body></html>\n");
    }
    // A page without a marker is returned as it was, not refused.
    EXPECT_EQ(fillErrorPage(kBody, nullptr), kBody);  // no marker: not an error page
}

// Each refusal yields no page and sets why to the exact reason: a code the table lacks, a place
// already filled, an unknown marker word, a marker without a code, or a marker not closed on its
// own line.
TEST(ErrorPages, ACodeOutsideTheTableOrAPageWithoutItsPlacesIsRefused) {
    struct Refused {
        std::string page;
        const char* reason;
    };
    for (const Refused& c : {
             Refused{"<!-- error 12345 -->\n" + kBody, "error 12345 is not in the error table"},
             Refused{"<!-- error 110 -->\n<title>Division by zero</title><h2></h2><p class=\"message\"></p>",
                     "the page has no empty <title>, <h2> or <p class=\"message\"> for error 110"},
             Refused{"<!-- error 110 sample=x -->\n" + kBody, "the error marker has an unknown word: sample=x"},
             Refused{"<!-- error -->\n" + kBody, "the error marker names no code"},
             Refused{"<!-- error 110\n-->" + kBody, "the error marker is not closed on its line"},
         }) {
        // The first line of each page is its marker, which names the case.
        SCOPED_TRACE(c.page.substr(0, c.page.find('\n')));
        std::string why;
        EXPECT_FALSE(fillErrorPage(c.page, &why));
        EXPECT_EQ(why, c.reason);
    }
}

// A page that shows an error's message lines is made from the table, never written by hand.
TEST(ErrorPages, EveryErrorPageOfTheHelpIsFilledFromTheTable) {
    // Scans only the top level of the two folders under SOURCE_DIR. Any .html file with a message
    // paragraph must begin with the marker at byte 0 and fill without refusal.
    int pages = 0;
    for (const char* folder : {"help/quinto", "help/pictor/pages"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".html") continue;
            const std::string source = helppages::readFile(entry.path());
            if (source.find("<p class=\"message\">") == std::string::npos) continue;
            ++pages;
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(source.rfind("<!-- error ", 0), 0u);
            std::string why;
            EXPECT_TRUE(fillErrorPage(source, &why)) << why;
        }
    }
    // The lower bound fails the test if the folders were missed and nothing was checked.
    EXPECT_GE(pages, 40);
}

}  // namespace
