// Filling the error pages from the engine's error table.
#include "tools/helpgen/errorpages.h"

#include <sstream>

#include "engine/errors.h"
#include "engine/errortitles.h"
#include "text/cp1251.h"
#include "tools/helpgen/htmltext.h"

namespace helppages {
namespace {

constexpr std::string_view kMarker = "<!-- error ";

// Puts `text` between the first `open` and the `close` right after it, which must be empty.
bool fillSlot(std::string& page, std::string_view open, std::string_view close, const std::string& text) {
    // Searching for open and close joined matches only an empty slot: "<h2></h2>" is found,
    // "<h2>x</h2>" is not.
    const std::string empty = std::string(open) + std::string(close);
    const auto at = page.find(empty);
    if (at == std::string::npos) return false;
    // The text goes right after the opening tag, inside the slot.
    page.insert(at + open.size(), text);
    return true;
}

}  // namespace

std::optional<std::string> fillErrorPage(std::string_view page, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (page.substr(0, kMarker.size()) != kMarker) return std::string(page);
    const auto lineEnd = page.find('\n');
    // The "-->" must come before the first newline, so the marker stays on the first line.
    const auto markerEnd = page.find("-->");
    if (markerEnd == std::string_view::npos || markerEnd > lineEnd)
        return refuse("the error marker is not closed on its line");

    // The words between the marker and "-->", such as "60 label=m2", are read: the code first,
    // then key=value words.
    std::istringstream words(std::string(page.substr(kMarker.size(), markerEnd - kMarker.size())));
    int code = 0;
    if (!(words >> code)) return refuse("the error marker names no code");
    zolt::ErrorDetails example;
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals);
        // A word without '=' has an empty value; "too-few" is such a flag.
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (key == "name") example.name = value;
        else if (key == "label") example.label = value;
        else if (key == "character") example.character = value;
        else if (key == "too-few") example.tooFew = true;
        else return refuse("the error marker has an unknown word: " + word);
    }
    const std::string title = zolt::errorTitle(code);
    const zolt::ErrorText text = zolt::describeError(code, example);
    // An empty title or a help topic of 0 means the code is not in the table.
    if (title.empty() || text.helpTopic == 0) return refuse("error " + std::to_string(code) + " is not in the error table");

    // The marker line is dropped; the page starts after its newline.
    std::string filled(page.substr(lineEnd + 1));
    const std::string shownTitle = escapeHtml(title);
    // Category and message are kept in Windows-1251, so they are converted to UTF-8 before
    // escaping.
    const std::string message = "<b>" + escapeHtml(mindloom::cp1251ToUtf8(text.category)) + "</b><br><tt>" +
                                escapeHtml(mindloom::cp1251ToUtf8(text.message)) + "</tt>";
    if (!fillSlot(filled, "<title>", "</title>", shownTitle) || !fillSlot(filled, "<h2>", "</h2>", shownTitle) ||
        !fillSlot(filled, "<p class=\"message\">", "</p>", message))
        return refuse("the page has no empty <title>, <h2> or <p class=\"message\"> for error " + std::to_string(code));
    return filled;
}

}  // namespace helppages
