// pictor's default library: its text and the button pictures of its tools, built into the program.
#pragma once

#include <QImage>

#include "painter/defaultlibrary/defaulttext.h"

namespace painter {

inline constexpr int kDefaultGlyphCount = 34;

// Glyph "B<number>", 1 to 34 in tool order: 16 x 16 pixels in the sixteen standard colours,
// silver background. A null image outside 1 to 34.
QImage defaultGlyph(int number);

}  // namespace painter
