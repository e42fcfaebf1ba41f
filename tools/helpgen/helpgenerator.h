// The pages of pictor's help that are made rather than written: one per standard tool and effect
// (from the default library, with the program in the five syntaxes), the drawing words in the
// five syntaxes, the shared error pages with pictor's links, and the contents with its keyword
// index built from every page's title and keywords.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace library {
struct ProgramLibrary;
}

namespace pictorhelp {

struct HelpPage {
    std::string fileName;  // "<topic>.html" or "index.html"
    std::string html;      // UTF-8
};

// Topics of pages that are not tools, effects or errors.
inline constexpr int kSelectTopic = 1;
inline constexpr int kOwnProgramsTopic = 200;
inline constexpr int kLanguageTopic = 300;
inline constexpr int kDrawingWordsTopic = 301;

// One page per standard tool (topics 2 onwards) and standard effect (101 onwards), numbered as
// the painter numbers their help topics.
std::vector<HelpPage> standardProgramPages(const library::ProgramLibrary& library);
// What a standard program does, for the page of `topic`; empty when the program at that topic is
// not the one the sentence was written for.
std::string describeStandardProgram(int topic, std::string_view name);

// The drawing words and colours, each shown as the writers spell it in the five syntaxes.
HelpPage drawingWordsPage();

// A page with pictor's links at its foot (a foot it had is replaced).
std::string withPictorFooter(std::string_view html);

// The contents: the pages by kind, then every title and keyword in alphabetical order.
HelpPage contentsPage(const std::vector<HelpPage>& pages);

// The title of a page (as HTML) and its keywords (<meta name="keywords" content="a; b">, read as
// text: "&quot;" in a keyword is a quotation mark).
std::string pageTitle(std::string_view html);
std::vector<std::string> pageKeywords(std::string_view html);

}  // namespace pictorhelp
