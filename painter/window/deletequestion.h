// TForm3, the warning before a tool or an effect is deleted.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace painter {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    enum Answer { Yes = 1, No = 2 };

    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Image1;  // the warning picture
    QLabel* L1;
    QLabel* L2;
    QLabel* L3;
    QPushButton* B2;  // "Yes"
    QPushButton* B1;  // "No"

    // The three lines for a tool or an effect.
    void prepare(bool tool);
    // Escape and the close box answer "No": nothing is deleted without a "Yes".
    void reject() override { done(No); }
};

}  // namespace painter
