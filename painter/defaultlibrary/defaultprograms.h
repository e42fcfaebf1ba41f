// The programs of pictor's default library, as a maintainer edits them: each record's header
// fields, its internal text and its hand-written "Zolt English" text. The other four surface
// texts are not kept here; the writers make them when the library text is built.
#pragma once

#include <span>

#include "engine/vocabulary.h"
#include "painter/library/programkind.h"

namespace painter {

struct DefaultProgram {
    const char* name;         // tool: the glyph file "F<n>.bmp"; effect: the menu caption
    const char* hintOrGroup;  // tool: the hint (its name); effect: the GroupChar naming its submenu
    library::ProgramKind kind;
    zolt::DrawMode drawMode;  // PixelBuffer: point and color work on the pixel buffer; Canvas: the program draws
    const char* internal;     // lines end with "\n"; the library text has CR LF
    const char* english;      // no final line break, as the editor shows it
};

// The 34 tools in palette order and the 57 effects in menu order.
std::span<const DefaultProgram> defaultTools();
std::span<const DefaultProgram> defaultEffects();

}  // namespace painter
