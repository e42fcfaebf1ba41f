#include "silverpanel.h"

#include <QFrame>
#include <QVBoxLayout>

namespace painter {

QFrame* silverPanel(QWidget& window) {
    window.setAutoFillBackground(true);
    QPalette silver = window.palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    // Disabled texts in gray, as they are on a silver window; the default is lost on silver.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        silver.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    window.setPalette(silver);
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

}  // namespace painter
