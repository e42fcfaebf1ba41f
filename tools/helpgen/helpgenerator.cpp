// Building pictor's generated help pages.
#include "tools/helpgen/helpgenerator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "painter/library/programlibrary.h"
#include "syntax/syntaxes.h"
#include "syntax/writers.h"
#include "text/cp1251.h"

#include "tools/helpgen/htmltext.h"

namespace pictorhelp {
namespace {

std::string escape(std::string_view text) { return helppages::escapeHtml(text); }

// A stored Windows-1251 text as HTML.
std::string escape1251(std::string_view text) { return escape(mindloom::cp1251ToUtf8(text)); }

// Keywords are escaped one by one and joined with "; ". pageKeywords must later tell those
// separators apart from the ';' that closes an entity.
std::string pageStart(const std::string& title, const std::vector<std::string>& keywords) {
    std::string head = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escape(title) + "</title>";
    if (!keywords.empty()) {
        std::string joined;
        for (const std::string& k : keywords) joined += (joined.empty() ? "" : "; ") + escape(k);
        head += "<meta name=\"keywords\" content=\"" + joined + "\">";
    }
    return head + "</head>\n<body>\n<h2>" + escape(title) + "</h2>\n";
}

// Also appended by withPictorFooter to pages written by hand.
const char kFooter[] =
    "<hr><p><a href=\"index.html\">Contents and index</a> &middot; <a href=\"300.html\">The Zolt language</a>"
    " &middot; <a href=\"301.html\">Drawing words</a> &middot; <a href=\"200.html\">Your own tools and effects</a></p>\n";

const char kWatchIt[] =
    "<p>To watch the program run statement by statement, turn on <b>Step</b> below the help button: see "
    "<a href=\"400.html\">Watching a program run</a>.</p>\n";

std::string pageEnd() { return std::string(kFooter) + "</body></html>\n"; }

// The program's five surface texts side by side.
std::string programTable(const library::ProgramLibrary& library, const library::ProgramRecord& record) {
    std::string table = "<table border=\"1\" cellpadding=\"4\">\n";
    // One row per syntax, each holding that syntax's surface text converted from Windows-1251 and
    // escaped.
    for (int k = 0; k < zolt::syntax::kSyntaxCount; ++k) {
        table += "<tr><th>" + std::string(zolt::syntax::kSyntaxNames[k]) + "</th><td><pre>" +
                 escape1251(library.surfaceText(record, k)) + "</pre></td></tr>\n";
    }
    return table + "</table>\n";
}

struct EffectGroup {
    char groupChar;
    const char* caption;
};
// The Effects submenus in menu order.
constexpr EffectGroup kEffectGroups[] = {
    {'1', "Color"},       {'2', "Style"},        {'3', "Transformation"}, {'4', "Shadow"},
    {'5', "Rotate"},      {'6', "Reflect"},      {'7', "Kaleidoscope"},   {'8', "Resizing"},
    {'9', "Distortions"}, {'A', "Deformation"},  {'B', "Imitation"},      {'C', "Design"},
    {'D', "Noise"},       {'E', "Surfaces"},     {'F', "Contours"},       {'Y', "Others..."},
};

// A group character not in the table falls back to "Others...".
std::string groupCaption(char groupChar) {
    for (const EffectGroup& g : kEffectGroups)
        if (g.groupChar == groupChar) return g.caption;
    return "Others...";
}

std::string toolPage(const library::ProgramLibrary& library, const library::ProgramRecord& tool, int topic) {
    const std::string name = mindloom::cp1251ToUtf8(tool.hint);
    // The Duplicate kind selects the press-drag-release description; any other kind gets the
    // description for running at every point passed.
    const bool dragged = tool.kind == library::ProgramKind::Duplicate;
    std::string html = pageStart(name, {"Tools", name});
    // Tool topics start at 2, so topic 2 is button 1.
    html += "<p><i>A tool of the palette, button " + std::to_string(topic - 1) + ".</i></p>\n";
    const std::string what = describeStandardProgram(topic, tool.hint);
    // An empty description adds no paragraph.
    if (!what.empty()) html += "<p>" + escape(what) + "</p>\n";
    html += "<h3>How to use it</h3>\n";
    if (dragged) {
        html += "<p>Click its button in the palette. Press the left mouse button on the canvas where the figure "
                "starts, move the mouse and let the button go where it ends; while you move, the figure follows the "
                "mouse.</p>\n<p>The program runs with the press point as (0,0) and the current point as (A,B): "
                "<i>From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:</i></p>\n";
    } else {
        html += "<p>Click its button in the palette. Press the left mouse button on the canvas and move the mouse: "
                "the program runs at every point the mouse passes, and once at the press point.</p>\n"
                "<p>The program runs for the current point (A,B), counted from the point where you pressed: "
                "<i>In a current point (A,B) draw:</i></p>\n";
    }
    html += "<p>The colour of lines and the colour of fillings are the ones chosen in the colour panel.</p>\n";
    html += "<h3>Its program</h3>\n" + programTable(library, tool);
    html += "<p>Change the text in the editor to make a tool of your own from it: see "
            "<a href=\"200.html\">Your own tools and effects</a>. The standard program itself never changes.</p>\n";
    html += kWatchIt;
    return html + pageEnd();
}

std::string effectPage(const library::ProgramLibrary& library, const library::ProgramRecord& effect, int topic) {
    const std::string name = mindloom::cp1251ToUtf8(effect.name);
    const std::string group = groupCaption(effect.groupChar());
    std::string html = pageStart(name, {"Effects", group, name});
    html += "<p><i>An item of the menu Effects, submenu " + escape(group) + ".</i></p>\n";
    const std::string what = describeStandardProgram(topic, effect.name);
    if (!what.empty()) html += "<p>" + escape(what) + "</p>\n";
    html += "<h3>How to use it</h3>\n<p>Select a rectangle of the picture with the Select tool, or select nothing "
            "for the whole picture, then choose <b>Effects</b>, <b>" + escape(group) + "</b>, <b>" + escape(name) +
            "</b>. <b>Undo</b> takes the effect back.</p>\n";
    html += "<p>The program runs once for every point (X,Y) of the area; A and B are the width and height of the area. ";
    // The effect's kind decides whether the page says the program reads a copy of the picture or
    // the picture itself.
    html += effect.kind == library::ProgramKind::Duplicate
                ? "It reads the colours from a copy of the picture taken before the run: <i>For each selected point "
                  "(X,Y) recolor on a duplicate image:</i></p>\n"
                : "It reads and writes the picture itself, so a point already recoloured is read recoloured: <i>For "
                  "each selected point (X,Y) recolor directly on a canvas:</i></p>\n";
    html += "<h3>Its program</h3>\n" + programTable(library, effect);
    html += "<p>Change the text in the editor to make a menu item of your own from it: see "
            "<a href=\"200.html\">Your own tools and effects</a>.</p>\n";
    html += kWatchIt;
    return html + pageEnd();
}

// One statement as a writer wrote it, without Pascal's program frame and the blanks around it.
std::string statementOnly(std::string text) {
    const auto trim = [](std::string& t) {
        t.erase(0, t.find_first_not_of(" \r\n"));
        // On an all-blank text find_last_not_of gives npos, and npos+1 is 0, so everything is
        // erased.
        t.erase(t.find_last_not_of(" \r\n") + 1);
    };
    trim(text);
    // The text must hold at least "Begin" and "End." (9 characters). substr(5, size-9) drops both,
    // so "Begin x:=1; End." becomes " x:=1; " and the second trim leaves "x:=1;".
    if (text.rfind("Begin", 0) == 0 && text.size() >= 9 && text.compare(text.size() - 4, 4, "End.") == 0)
        text = text.substr(5, text.size() - 9);
    trim(text);
    return text;
}

std::string fileOf(int topic) { return std::to_string(topic) + ".html"; }

int topicOf(const std::string& fileName) {
    // atoi reads the leading digits, so "101.html" gives 101; a name with no leading digits also
    // gives 0.
    return fileName == "index.html" ? 0 : std::atoi(fileName.c_str());
}

std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const auto start = at + key.size();
    // Without a closing quote, find gives npos and the value runs to the end of the tag.
    return std::string(tag.substr(start, tag.find('"', start) - start));
}

// HTML text as read: the character entities the pages use turned back into their characters.
std::string plainText(std::string_view html) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"},
        {"&nbsp;", " "}, {"&times;", "\u00D7"}, {"&middot;", "\u00B7"},
    };
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        bool replaced = false;
        // Numeric entities ("&#39;", "&#x27;"), written out as UTF-8.
        if (html.substr(i, 2) == "&#") {
            const bool hex = html.substr(i + 2, 1) == "x" || html.substr(i + 2, 1) == "X";
            // Digits start after "&#" or "&#x"; end is the first ';' after them.
            const std::size_t digits = i + (hex ? 3 : 2), end = html.find(';', digits);
            unsigned long code = 0;
            // Without a ';' the number is empty, code stays 0, and the '&' is copied as plain
            // text.
            const std::string number(html.substr(digits, end == std::string_view::npos ? 0 : end - digits));
            // At most six digits keeps stoul from overflowing; the range check below still refuses
            // values over U+10FFFF.
            if (!number.empty() && number.size() <= 6 &&
                number.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos)
                code = std::stoul(number, nullptr, hex ? 16 : 10);
            // "&#0;" and values past U+10FFFF fail here and fall through to be copied as text.
            if (code > 0 && code <= 0x10FFFF) {
                mindloom::appendUtf8(out, static_cast<char32_t>(code));
                i = end + 1;
                continue;
            }
        }
        // The scan moves past each replacement, so "&amp;lt;" becomes "&lt;", not "<".
        if (html[i] == '&')
            for (const auto& [entity, character] : kEntities)
                if (html.substr(i, entity.size()) == entity) {
                    out += character;
                    i += entity.size();
                    replaced = true;
                    break;
                }
        if (!replaced) out += html[i++];
    }
    return out;
}

// The end of the entity starting at `at` ("&quot;"), or npos when no entity starts there.
std::size_t entityEnd(std::string_view html, std::size_t at) {
    // Returns the index of the closing ';': for "&quot;" at 0 that is 5; a bare "& " gives npos.
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '#') ++i;
    const std::size_t nameStart = i;
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i]))) ++i;
    return i > nameStart && i < html.size() && html[i] == ';' ? i : std::string_view::npos;
}

std::string lowered(std::string text) {
    // In the default C locale only ASCII letters change; the bytes of UTF-8 text stay as they are.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Numbers are given only to standard programs: tools count up from 2 and effects from 101. The
// contents page later takes 2 to 99 and 101 to 199 as its two sections.
std::vector<HelpPage> standardProgramPages(const library::ProgramLibrary& library) {
    std::vector<HelpPage> pages;
    int topic = 2;
    for (const library::ProgramRecord& tool : library.tools)
        if (tool.standard) {
            pages.push_back({fileOf(topic), toolPage(library, tool, topic)});
            ++topic;
        }
    topic = 101;
    for (const library::ProgramRecord& effect : library.effects)
        if (effect.standard) {
            pages.push_back({fileOf(topic), effectPage(library, effect, topic)});
            ++topic;
        }
    return pages;
}

HelpPage drawingWordsPage() {
    struct Word {
        const char* internal;
        const char* meaning;
    };
    const Word words[] = {
        {"lineto(a,b);", "a line from the pen's place to the point; the pen stays there"},
        {"moveto(a,b);", "moves the pen to the point without drawing"},
        {"line(0,0,a,b);", "a line between two points"},
        {"rectangle(0,0,a,b);", "a rectangle between two corners, filled with the colour of fillings"},
        {"ellipse(0,0,a,b);", "an ellipse in the rectangle between two corners"},
        {"circle(x,y,r);", "a circle round (x, y) of radius r"},
        {"point(x,y,red);", "gives the point (x, y) a colour"},
        {"c=color(x,y);", "the colour of the point (x, y)"},
        {"painting(x,y,red,white);", "fills the area of the second colour round (x, y) with the first colour"},
        {"coloroflines=blue;", "the colour of lines"},
        {"widthoflines=5;", "the width of lines"},
        {"coloroffilling=yellow;", "the colour of fillings"},
        {"c=white+black+red+orange+yellow+green+blue+darkblue+violet+brown+grey;", "the eleven colour names"},
        {"r=remainder(a,10);", "the remainder of a division"},
    };
    std::string html = pageStart("Drawing words in the five syntaxes", {"Drawing words", "Colours", "Syntax"});
    html += "<p>The words a tool or an effect draws with, as each syntax writes them. Colours are numbers: red + "
            "256 &times; green + 65536 &times; blue; the colour names stand for such numbers.</p>\n";
    html += "<table border=\"1\" cellpadding=\"4\">\n";
    for (const Word& word : words) {
        html += "<tr><td>" + escape(word.meaning) + "</td><td>";
        for (int k = 0; k < zolt::syntax::kSyntaxCount; ++k) {
            // Each internal statement is written by every syntax, and statementOnly removes the
            // Pascal program frame.
            const std::string surface = zolt::syntax::writeSurface(k, word.internal, zolt::VocabularyKind::Painter);
            html += std::string(k ? "<br>" : "") + "<i>" + std::string(zolt::syntax::kSyntaxNames[k]) + ":</i> <tt>" +
                    escape1251(statementOnly(surface)) + "</tt>";
        }
        html += "</td></tr>\n";
    }
    html += "</table>\n";
    return {fileOf(kDrawingWordsTopic), html + pageEnd()};
}

// Everything from the last "<hr>" before "</body>" up to "</body>" is replaced by the footer, so
// an older footer is not kept twice.
std::string withPictorFooter(std::string_view html) {
    std::string page(html);
    const auto rule = page.rfind("<hr>");
    const auto end = page.rfind("</body>");
    // A page without "</body>" just gets the footer at its end.
    if (end == std::string::npos) return page + kFooter;
    const auto cut = rule != std::string::npos && rule < end ? rule : end;
    return page.substr(0, cut) + kFooter + page.substr(end);
}

std::string pageTitle(std::string_view html) {
    const auto start = html.find("<title>");
    const auto end = html.find("</title>");
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) return {};
    // 7 is the length of "<title>". The title comes back still HTML-escaped.
    return std::string(html.substr(start + 7, end - start - 7));
}

std::vector<std::string> pageKeywords(std::string_view html) {
    std::vector<std::string> keywords;
    const auto at = html.find("<meta name=\"keywords\"");
    if (at == std::string_view::npos) return keywords;
    // The tag is taken to its first '>', and only its content attribute is read.
    const std::string content = attribute(html.substr(at, html.find('>', at) - at), "content");
    // Keywords end at a ';' of their own, never at the one closing an entity ("&quot;").
    std::size_t start = 0, i = 0;
    // i runs to size itself so the last keyword, which has no ';' after it, is emitted too.
    // "Tools; &quot;A&quot;" gives "Tools" and "\"A\"".
    for (; i <= content.size(); ++i) {
        if (i < content.size() && content[i] == '&') {
            // Jumping to the entity's ';' means the loop's ++i steps over it, so that ';' never
            // ends a keyword.
            if (const std::size_t end = entityEnd(content, i); end != std::string::npos) i = end;
            continue;
        }
        if (i < content.size() && content[i] != ';') continue;
        std::string keyword = plainText(std::string_view(content).substr(start, i - start));
        keyword.erase(0, keyword.find_first_not_of(' '));
        keyword.erase(keyword.find_last_not_of(' ') + 1);
        if (!keyword.empty()) keywords.push_back(keyword);
        start = i + 1;
    }
    return keywords;
}

HelpPage contentsPage(const std::vector<HelpPage>& pages) {
    std::map<int, std::string> titles;
    // The map orders topics by number, so every section lists its pages in topic order.
    for (const HelpPage& page : pages) titles[topicOf(page.fileName)] = pageTitle(page.html);
    auto link = [&](int topic) {
        return "<li><a href=\"" + fileOf(topic) + "\">" + titles[topic] + "</a></li>\n";
    };
    auto section = [&](const char* heading, int from, int to) {
        std::string list = std::string("<h3>") + heading + "</h3>\n<ul>\n";
        for (const auto& [topic, title] : titles)
            if (topic >= from && topic <= to) list += link(topic);
        return list + "</ul>\n";
    };

    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pictor help: contents and "
                       "index</title></head>\n<body>\n<h2>Pictor help</h2>\n";
    html += "<p><b>Pictor</b> is an image editor of open architecture: every tool of the palette and every item "
            "of the menu Effects is a program you can read, change, copy into a tool or item of your own, and "
            "delete.</p>\n<ul>\n";
    // The count check matters: link reads titles with operator[], which would add an empty title
    // for a missing topic.
    for (int topic : {kSelectTopic, kOwnProgramsTopic, kLanguageTopic, kDrawingWordsTopic})
        if (titles.count(topic)) html += link(topic);
    html += "</ul>\n";
    html += section("Tools", 2, 99);
    html += section("Effects", 101, 199);
    html += section("Error messages", 1000, 2999);

    // Keywords: every title and every keyword of a page, alphabetically, case ignored. A word that
    // leads to one page stands alone; a word several pages share names the page after it ("Tools:
    // Pencil"), and a page whose title another shares is named with its button or topic.
    std::map<int, std::string> plainTitles;
    std::map<std::string, int> pagesTitled;
    // This counts how many pages share each title, case ignored, and stores each title with its
    // entities decoded.
    for (const auto& [topic, title] : titles) ++pagesTitled[lowered(plainTitles[topic] = plainText(title))];
    auto pageName = [&](int topic) {
        const std::string& title = plainTitles[topic];
        // A title of its own stays bare. A shared one gets its button for tools, so topic 3 gives
        // "Pencil (button 2)", and its topic number otherwise.
        if (pagesTitled[lowered(title)] < 2) return title;
        const bool tool = topic >= 2 && topic < 100;
        return title + (tool ? " (button " + std::to_string(topic - 1) + ")" : " (topic " + std::to_string(topic) + ")");
    };
    std::map<std::string, std::vector<std::pair<std::string, int>>> pagesOfWord;  // by the word lowered
    // A word counts once per page, even when it is both a keyword and the page's title.
    std::set<std::pair<std::string, int>> seen;
    for (const HelpPage& page : pages) {
        const int topic = topicOf(page.fileName);
        std::vector<std::string> words = pageKeywords(page.html);
        words.push_back(plainTitles[topic]);
        for (const std::string& word : words)
            if (seen.insert({lowered(word), topic}).second) pagesOfWord[lowered(word)].push_back({word, topic});
    }
    std::multimap<std::string, std::pair<std::string, int>> index;
    for (const auto& [key, entries] : pagesOfWord)
        for (const auto& [word, topic] : entries) {
            // A word used by one page stands alone. When it is the page's own title it becomes
            // pageName; otherwise the page is named after it, as "Tools: Pencil".
            const std::string entry = entries.size() == 1                         ? word
                                      : key == lowered(plainTitles[topic]) ? pageName(topic)
                                                                           : word + ": " + pageName(topic);
            // Keyed by the lowered entry, so the list is alphabetical with case ignored, and equal
            // entries are all kept.
            index.insert({lowered(entry), {entry, topic}});
        }
    html += "<h3>Keywords</h3>\n<ul>\n";
    for (const auto& [key, entry] : index)
        html += "<li><a href=\"" + fileOf(entry.second) + "\">" + escape(entry.first) + "</a></li>\n";
    html += "</ul>\n</body></html>\n";
    return {"index.html", html};
}

}  // namespace pictorhelp
