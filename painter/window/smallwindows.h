// The painter's small windows: the about window TForm12, the start window TForm14, the question
// before saving the programs TForm15 and the invitation TForm18.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace painter {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    QLabel* Image1;
    QLabel* Label1;  // the program's name
    QLabel* Label2;
    QLabel* Label3;
    QLabel* L;
    QPushButton* Button1;  // "OK", result 1
};

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    // "Play the demonstration at start": shown from the second start on.
    QCheckBox* playAtStart;
    QPushButton* Button1;  // "OK", result 1
};

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
    QLabel* Image1;
    QLabel* Label1;        // "Save changes to PROGRAMS?"
    QPushButton* Button1;  // "Save", result 1
    QPushButton* Button2;  // "Not save", result 2
};

class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
    QTextEdit* EdPr;
};

// The painter's windows are silver.
void paintSilver(QWidget* window);
// A button that ends `dialog` with `result`.
QPushButton* resultButton(QDialog* dialog, const QString& text, int result);
// The question symbol of the confirm windows.
QLabel* questionPicture(QWidget* parent);

}  // namespace painter
