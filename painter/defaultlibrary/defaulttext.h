// The default library text of pictor, used when the library folder is missing. Qt-free, so the
// command-line tool reads it too.
#pragma once

#include <string>

namespace painter {

// The library text format: Windows-1251 bytes, CR LF line breaks, the 34 tools, then the 57
// effects, every record standard and alive, each with its six texts.
const std::string& defaultLibraryText();

// The same text built afresh (what the first call above pays once).
std::string buildDefaultLibraryText();

}  // namespace painter
