// The colour panel's swatches and indicator rules.
#include "painter/workbench/colorpanel.h"

namespace painter {
namespace {

// Packs a colour as R + 256 G + 65536 B; for example, rgb(128, 0, 0) is 128 and rgb(0, 0, 128) is
// 8388608.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

const std::array<Swatch, 20> kSwatches{{
    {1, 8, 48, rgb(0, 0, 0)},         {2, 24, 48, rgb(128, 0, 0)},     {3, 40, 48, rgb(0, 128, 0)},
    {4, 56, 48, rgb(128, 128, 0)},    {5, 72, 48, rgb(0, 0, 128)},     {6, 88, 48, rgb(128, 0, 128)},
    {7, 8, 64, rgb(0, 128, 128)},     {8, 24, 64, rgb(128, 128, 128)}, {9, 40, 64, rgb(255, 0, 0)},
    {10, 56, 64, rgb(0, 255, 0)},     {11, 72, 64, rgb(255, 255, 0)},  {12, 88, 64, rgb(0, 0, 255)},
    {13, 8, 80, rgb(255, 0, 255)},    {14, 24, 80, rgb(0, 255, 255)},  {15, 40, 80, rgb(128, 255, 0)},
    {16, 56, 80, rgb(255, 255, 255)}, {17, 24, 96, rgb(128, 255, 255)}, {19, 56, 96, rgb(255, 128, 0)},
    {20, 40, 96, rgb(192, 192, 192)}, {21, 8, 96, rgb(255, 0, 128)},
}};

// Searched by number rather than by index, because the numbers skip 18; swatchNumbered(18) is
// null.
const Swatch* swatchNumbered(int number) {
    for (const Swatch& s : kSwatches)
        if (s.number == number) return &s;
    return nullptr;
}

void ColorPanel::apply(std::optional<int> color, bool rightButton) {
    // A right press flips the indicator first, so a right click with Line active sets the fill
    // colour; an empty colour stores No.
    if (rightButton) active_ = active_ == Indicator::Line ? Indicator::Fill : Indicator::Line;
    (active_ == Indicator::Line ? line_ : fill_) = color;
}

}  // namespace painter
