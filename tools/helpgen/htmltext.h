// Text put into a help page's HTML.
#pragma once

#include <string>
#include <string_view>

namespace helppages {

// `text` (UTF-8) with <, >, & and " written as entities; carriage returns are left out.
std::string escapeHtml(std::string_view text);

}  // namespace helppages
