// The script the demonstration plays: one line of digits, commas and command letters.
#pragma once

#include <string>

namespace painter {

// The built-in script (the resource demoscript.txt, written by demoscript.py).
const std::string& demoScript();

}  // namespace painter
