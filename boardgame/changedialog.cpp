/*
 * A dialog asking what to do with a program whose text was changed: four radio choices and an OK
 * button that closes the dialog with the checked choice as its result. prepare is meant to run
 * before each showing, resetting the choice to Register and, for a protected program, greying out
 * Edit and Delete.
 */
#include "boardgame/changedialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace boardgame {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Quinto");
    Label1 = new QLabel("The text of the program was changed", this);
    Label2 = new QLabel("You want:", this);
    RB1 = new QRadioButton("Register your program", this);
    RB2 = new QRadioButton("Edit program", this);
    RB3 = new QRadioButton("Delete program", this);
    RB4 = new QRadioButton("Cancel changes to program", this);
    QFont bold = RB4->font();
    bold.setBold(true);
    RB4->setFont(bold);
    OK = new QPushButton("OK", this);
    OK->setDefault(true);
    // done takes choice()'s value, so exec() returns one of Register, Edit, Delete or Cancel.
    connect(OK, &QPushButton::clicked, this, [this] { done(choice()); });

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(RB1), static_cast<QWidget*>(RB2), static_cast<QWidget*>(RB3),
                       static_cast<QWidget*>(RB4)})
        layout->addWidget(w);
    layout->addWidget(OK, 0, Qt::AlignHCenter);
    // The size is fixed to what the layout asks for, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void TForm2::prepare(bool protectedProgram) {
    RB1->setChecked(true);
    RB2->setEnabled(!protectedProgram);
    RB3->setEnabled(!protectedProgram);
}

// With none of the last three checked, the answer is Register, the choice prepare checks.
int TForm2::choice() const {
    if (RB2->isChecked()) return Edit;
    if (RB3->isChecked()) return Delete;
    if (RB4->isChecked()) return Cancel;
    return Register;
}

}  // namespace boardgame
