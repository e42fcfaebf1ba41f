// The demonstration's two small windows: the typing window `TForm13` and the callout `TForm16`.
// Borderless; both stay on top of the main window.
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

}  // namespace painter
