#include "boardgame/squarestepwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "painter/editor/steppanel.h"

namespace boardgame {

SquareStepWindow::SquareStepWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("Quinto - the run of one square");
    About = new QLabel(this);
    About->setWordWrap(true);
    About->setTextFormat(Qt::PlainText);
    Panel = new editor::StepPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(About);
    layout->addWidget(Panel, 1);
    resize(660, 460);
    connect(Panel, &editor::StepPanel::helpRequested, this, &SquareStepWindow::helpRequested);  // F1
}

void SquareStepWindow::showBesideOwner() {
    if (!placed_) {
        placed_ = true;  // later showings keep where the learner put it
        const QRect owner = parentWidget()->frameGeometry();
        const QScreen* screen = parentWidget()->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(owner.topLeft(), size());
        constexpr int kGap = 8;
        QPoint at(owner.right() + kGap, owner.top());
        if (at.x() + width() > room.right()) at.setX(owner.left() - width() - kGap);
        if (at.x() < room.left()) {
            // No room on either side: the owner moves aside if the two fit the screen side by side,
            // so no square of the board is hidden.
            const int both = owner.width() + kGap + width();
            if (both <= room.width()) {
                const int left = room.left() + (room.width() - both) / 2;
                parentWidget()->move(parentWidget()->pos() + QPoint(left - owner.left(), 0));
                at.setX(left + owner.width() + kGap);
            } else {
                at.setX(room.right() - width());
            }
        }
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void SquareStepWindow::closeEvent(QCloseEvent* event) {
    Panel->stop();  // a run nobody watches any more ends as a stop does
    QWidget::closeEvent(event);
}

}  // namespace boardgame
