#include "painter/window/silverpanel.h"

#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace painter {
namespace {

// Moves the window it watches to the middle of its parent's window as it is about to show.
class CentredOnParent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QWidget* parent = window->parentWidget())
                window->move(parent->window()->frameGeometry().center() - window->rect().center());
        }
        return false;
    }
};

}  // namespace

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
    window.installEventFilter(new CentredOnParent(&window));
    return panel;
}

}  // namespace painter
