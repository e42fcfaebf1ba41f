/*
 * Builds the demonstration's two small windows as frameless tool windows that stay on top and take
 * no focus. The typing window is a fixed white strip showing the typing picture at a fixed screen
 * point. The callout window only gets its size here.
 */
#include "painter/demo/demowindows.h"

#include <QLabel>

#include "painter/demo/demopictures.h"

namespace painter {

namespace {
constexpr Qt::WindowFlags kBorderless = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kOnTop = kBorderless | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}  // namespace

TForm13::TForm13(QWidget* parent) : QWidget(parent, kOnTop) {
    setObjectName(QStringLiteral("Form13"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(104, 50);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    Im = new QLabel(this);
    Im->setPixmap(QPixmap::fromImage(typingPicture()));
    // With the window 104 wide, x 34 and width 36 leave 34 pixels on each side, so the picture is
    // centred.
    Im->setGeometry(34, 0, 36, 50);
    move(502, 420);
}

TForm16::TForm16(QWidget* parent) : QWidget(parent, kOnTop) {
    setObjectName(QStringLiteral("Form16"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(112, 78);
}

}  // namespace painter
