// The window beside the board where the learner steps through one square's run of the computer's
// last turn: which square it is, and the shared stepping panel.
#pragma once

#include <QWidget>

class QLabel;

namespace editor {
class StepPanel;
}  // namespace editor

namespace boardgame {

class SquareStepWindow : public QWidget {
    Q_OBJECT
public:
    explicit SquareStepWindow(QWidget* owner);

    QLabel* About;
    editor::StepPanel* Panel;

    // Shown beside the owner, where the screen has room, and raised.
    void showBesideOwner();

signals:
    void helpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace boardgame
