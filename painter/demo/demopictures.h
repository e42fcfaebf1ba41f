// The demonstration's pictures, drawn rather than stored so that they stay crisp and editable:
// the pointers that follow the scripted mouse, the mouse itself and the typing window's picture.
// Transparent where the canvas shows through.
#pragma once

#include <QImage>

namespace painter {

inline constexpr int kPointerWidth = 24, kPointerHeight = 21;
inline constexpr int kMouseWidth = 36, kMouseHeight = 32;

// "UK1" ... "UK5": 0 arrow, 1 pencil, 2 eraser, 3 paint pot (its drop at (10, 20), where the
// filling tool fills), 4 the hand that drags a selection. Null outside 0..4.
QImage pointerPicture(int p);

// "MOUS1" (released) and "MOUS2" (left button pressed).
QImage mousePicture(bool pressed);

// The typing window's 36 x 50 picture: a hand on a keyboard.
QImage typingPicture();

}  // namespace painter
