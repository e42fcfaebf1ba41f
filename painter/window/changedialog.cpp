/*
 * Builds the frameless change dialog on a silver panel: a bold heading, a prompt, four radio
 * buttons and OK in one column. prepare relabels the first three buttons for a tool or a menu item
 * and resets the choice before each use; choice turns the checked button into the modal result
 * that OK passes to done.
 */
#include "painter/window/changedialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "painter/window/silverpanel.h"

namespace painter {

TForm2::TForm2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Pictor");
    QFrame* frame = silverPanel(*this);
    Label1 = new QLabel("The text of the program was changed", frame);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel("You want:", frame);
    RB1 = new QRadioButton(frame);
    RB2 = new QRadioButton(frame);
    RB3 = new QRadioButton(frame);
    RB4 = new QRadioButton("Cancel changes to program", frame);
    Button1 = new QPushButton("OK", frame);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    auto* layout = new QVBoxLayout(frame);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, RB1, RB2, RB3, RB4}) layout->addWidget(w);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // Called once here so the texts and the fixed size exist before the first showing.
    prepare(true, false);
}

void TForm2::prepare(bool tool, bool userRecord) {
    if (tool) {
        RB1->setText("Create the new button (tool)   ");
        RB2->setText("Edit the program of the button (tool)      ");
        RB3->setText("Delete the button (tool)");
    } else {
        RB1->setText("Create new item of the menu");
        RB2->setText("Edit the program of item of the menu    ");
        RB3->setText("Delete item of the menu");
    }
    // RB2 is off for a standard record, so editing in place is never offered for it.
    RB2->setEnabled(userRecord);
    RB1->setChecked(true);
    // The tool texts are longer than the menu texts, so the fixed size is measured again after
    // each relabelling.
    setFixedSize(sizeHint());
}

int TForm2::choice() const {
    // Read from RB4 upward; with no button checked the result falls through to Create (1).
    if (RB4->isChecked()) return Cancel;
    if (RB3->isChecked()) return Delete;
    if (RB2->isChecked()) return Edit;
    return Create;
}

}  // namespace painter
