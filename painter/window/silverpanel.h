// The look of the painter's small borderless windows: a silver window on a raised panel.
#pragma once

class QFrame;
class QWidget;

namespace painter {

// Gives the window the silver background and returns a raised panel that fills it; the window's
// controls go on the panel.
QFrame* silverPanel(QWidget& window);

}  // namespace painter
