// The demonstration's three small windows: the typing window `TForm13`, the callout `TForm16`
// and the hidden strip `TForm20`. Borderless; the first two stay on top of the main window.
#pragma once

#include <QWidget>

class QLabel;

namespace painter {

// Shown while the demonstration types a program: a white strip with a hand on a keyboard.
class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    QLabel* Im;
};

// Shows a picture of the button being clicked. Its two images exist only while the
// demonstration plays (the player makes and frees them).
class TForm16 : public QWidget {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
};

// A hidden 104 x 3 strip. The snapshots it once read from the screen are taken by grabbing the
// window's own controls instead, which works on every platform; it stays for the window list.
class TForm20 : public QWidget {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};

}  // namespace painter
