// The look and place of the painter's small borderless windows: a silver window on a raised
// panel, centred on the main window each time it is shown.
#pragma once

class QFrame;
class QWidget;

namespace painter {

// Gives the window the silver background and returns a raised panel that fills it; the window's
// controls go on the panel. Every showing puts the window in the middle of its parent's window
// (a borderless window has no frame to be dragged by, and some desktops place one shown again
// in the screen's corner).
QFrame* silverPanel(QWidget& window);

}  // namespace painter
