/*
 * Builds a fixed-size confirmation dialog of three text lines and two buttons. Yes ends it with
 * the result Yes and No with the result No.
 */
#include "boardgame/deletewarning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace boardgame {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Warning");
    L1 = new QLabel(" After destruction this variant", this);
    L2 = new QLabel("it will be impossible to restore.", this);
    L3 = new QLabel("You want to delete it?", this);
    B2 = new QPushButton("Yes", this);
    B1 = new QPushButton("No", this);
    B1->setDefault(true);  // the safe answer
    connect(B2, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(B1, &QPushButton::clicked, this, [this] { done(No); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L1);
    layout->addWidget(L2);
    layout->addWidget(L3);
    auto* buttons = new QHBoxLayout;
    // Yes is laid out left of No, while No is the default button, so Enter picks No.
    buttons->addWidget(B2);
    buttons->addWidget(B1);
    layout->addLayout(buttons);
    // The size is fixed to the layout's hint, so the widest label sets the width.
    setFixedSize(sizeHint());
}

}  // namespace boardgame
