// TForm2, the change dialog: what to do with an edited tool or effect program.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace painter {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The modal results, one per radio button.
    enum Choice { Create = 1, Edit = 2, Delete = 3, Cancel = 4 };

    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Label1;  // "The text of the program was changed"
    QLabel* Label2;  // "You want:"
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QRadioButton* RB4;  // "Cancel changes to program"
    QPushButton* Button1;  // "OK"

    // Fresh state for one use: the texts for a tool or an effect, RB1 checked, editing in place
    // only for a record the user made.
    void prepare(bool tool, bool userRecord);
    // The choice of the checked button.
    int choice() const;
    void Button1Click() { done(choice()); }

    // The dialog ends only through "OK": Escape does not leave the choice open.
    void reject() override {}
};

}  // namespace painter
