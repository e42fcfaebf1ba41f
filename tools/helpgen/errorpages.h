// Error pages whose title, category and message come from the engine's error table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace helppages {

// Fills in an error page written with the marker
//   <!-- error CODE [name=NAME] [label=LABEL] [character=C] [too-few] -->
// on its first line: "<title></title>" and "<h2></h2>" receive the error's title and the empty
// "<p class="message"></p>" its category and message lines, the message made with the names the
// marker gives for the example. A page without the marker comes back as it is. Nothing, and the
// reason in `why`, when the code is not in the table or the page lacks a place for a line.
std::optional<std::string> fillErrorPage(std::string_view page, std::string* why);

}  // namespace helppages
