/*
 * Builds the frameless warning shown before a tool or an effect is deleted: a silver panel holding
 * the warning icon, three lines of text and Yes and No buttons in a grid. The constructor lays out
 * the widgets and fills in the wording for a tool. Callers call prepare again to switch to the
 * effect wording before showing it. The window's result is Yes or No, set through done by the
 * buttons and by reject.
 */
#include "painter/window/deletequestion.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "painter/window/silverpanel.h"

namespace painter {

TForm3::TForm3(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Warning");
    QFrame* frame = silverPanel(*this);
    Image1 = new QLabel(frame);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    L1 = new QLabel(frame);
    L2 = new QLabel(frame);
    L3 = new QLabel(frame);
    B2 = new QPushButton("Yes", frame);
    B1 = new QPushButton("No", frame);
    B1->setDefault(true);  // the safe answer
    connect(B2, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(B1, &QPushButton::clicked, this, [this] { done(No); });

    auto* layout = new QGridLayout(frame);
    layout->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(L1, 0, 1);
    layout->addWidget(L2, 1, 1);
    layout->addWidget(L3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B2);
    buttons->addWidget(B1);
    buttons->addStretch();
    layout->addLayout(buttons, 3, 0, 1, 2);
    prepare(true);
}

void TForm3::prepare(bool tool) {
    L1->setText(tool ? "After destruction the button (tool)" : "After destruction item of the menu");
    L2->setText("it will be impossible to restore.");
    L3->setText("You want to delete it?");
    // The size is fixed to the size hint after every change of wording, so the window fits the
    // longer or shorter first line.
    setFixedSize(sizeHint());
}

}  // namespace painter
