// The painter's six cursors, pictures of our own registered under the numbers the window uses.
#pragma once

#include <QCursor>
#include <QPoint>

namespace painter {

enum CursorNumber {
    kPencilCursor = 1,
    kEraserCursor = 2,
    kFillingCursor = 3,
    kOverSelectionCursor = 4,
    kBusyCursor = 5,
    kDemonstrationCursor = 6,
};

// Where the "Painting" tool fills, from the press point; the filling cursor's drip points there.
inline constexpr QPoint kFillOffset{10, 20};

// Draws the six cursors once, in the registration order 1, 2, 3, 5, 4, 6. Needs a QGuiApplication.
void registerCursors();

// The cursor registered under `number`; the default arrow for 0 and unknown numbers.
QCursor painterCursor(int number);

}  // namespace painter
