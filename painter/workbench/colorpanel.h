// The colour panel's state: which indicator is active (line colour PI or fill colour PF), the
// colour each shows or "No", and the swatches P1 ... P21.
#pragma once

#include <array>
#include <optional>

namespace painter {

enum class Indicator { Line, Fill };  // PI, PF

struct Swatch {
    int number;  // P<number>; there is no P18
    int x, y;    // place on the panel
    int color;   // R + 256 G + 65536 B
};

// The swatches in their numbering order.
extern const std::array<Swatch, 20> kSwatches;
// The swatch P<number>, or null for a number without a swatch.
const Swatch* swatchNumbered(int number);

class ColorPanel {
public:
    Indicator active() const { return active_; }
    // An empty colour is "No": that pen or brush is clear.
    std::optional<int> lineColor() const { return line_; }
    std::optional<int> fillColor() const { return fill_; }

    void activate(Indicator indicator) { active_ = indicator; }
    // A swatch click (nothing for "None") applies to the active indicator; a right-button press
    // first switches the active indicator.
    void apply(std::optional<int> color, bool rightButton = false);

private:
    Indicator active_ = Indicator::Line;
    std::optional<int> line_ = 0;         // black
    std::optional<int> fill_ = 0xFFFFFF;  // white
};

}  // namespace painter
