// Text put into a help page's HTML.
#include "tools/helpgen/htmltext.h"

namespace helppages {

// Works byte by byte: the bytes of a multi-byte UTF-8 character never equal these ASCII
// characters, so they are copied unchanged. For example, a<b becomes a&lt;b.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            // Dropping the carriage return turns CR LF line ends into plain LF in the page.
            case '\r': break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace helppages
