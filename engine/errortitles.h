// The title of an error's help page, from the same table as its category and message lines.
#pragma once

#include <string>

namespace zolt {

// What the help page of `code` is called ("Division by zero"); empty for a code the error table
// does not hold. Titles are ASCII.
std::string errorTitle(int code);

}  // namespace zolt
