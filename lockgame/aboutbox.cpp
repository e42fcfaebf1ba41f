/*
 * Builds the about dialog: a lock picture beside three name lines, the rules, a help link and a
 * centred OK button, all in nested box layouts that fix the dialog's size to its contents. The
 * link and F1 both raise helpRequested for the owner to handle, OK closes the dialog with result
 * 1, and each showing puts the focus back on OK.
 */
#include "lockgame/aboutbox.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "lockgame/caption_pictures.h"
#include "lockgame/stage_list.h"

namespace lockgame {

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About\u2026"));

    Picture = new QLabel(this);
    // The label is fixed at the same 48 pixels the picture is drawn at, so the layout never
    // stretches or crops it.
    Picture->setPixmap(lockPicture(48));
    Picture->setFixedSize(48, 48);

    QFont title = font();
    title.setBold(true);
    title.setPixelSize(18);
    ProductName = new QLabel(QStringLiteral("Zolt Game Vaultik"), this);
    ProductName->setFont(title);
    Series = new QLabel(QStringLiteral("A game of the Mindloom series"), this);
    // The count comes from kStageCount when the dialog is built, so the line follows the stage
    // list's constant.
    L = new QLabel(QStringLiteral("%1 locks, new ones at every start").arg(kStageCount), this);
    Rules = new QLabel(QStringLiteral("Each lock is a small program. Read it, find the number it "
                                      "waits for, type it and press Enter. Some locks remember "
                                      "what you tried before; CLEAR makes them forget."),
                       this);
    Rules->setWordWrap(true);
    HelpLink = new QLabel(QStringLiteral("<a href=\"lock\">How to read a lock</a> (F1)"), this);
    HelpLink->setTextFormat(Qt::RichText);
    // Keyboard access is added to mouse access, so Tab can reach the link and Return can activate
    // it.
    HelpLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    OKButton->setMinimumWidth(81);
    // done(1) makes exec() return 1, the value of QDialog::Accepted.
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    // The link and F1 open the help; Return keeps pressing OK afterwards, so the focus goes back
    // to OK (a focused link would take Return and open the help again).
    connect(HelpLink, &QLabel::linkActivated, this, [this] {
        OKButton->setFocus();
        emit helpRequested();
    });
    // Added to the dialog, the action's F1 shortcut works whenever the dialog window is active,
    // whichever child has the focus.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 goes straight to the signal and leaves the focus where it is; only the link moves it.
    connect(help, &QAction::triggered, this, &TForm12::helpRequested);
    addAction(help);

    // Laid out rather than placed, so every line of the rules shows whatever the font.
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(ProductName);
    names->addWidget(Series);
    names->addWidget(L);
    auto* head = new QHBoxLayout;
    head->setSpacing(16);
    head->addWidget(Picture, 0, Qt::AlignTop);
    head->addLayout(names, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addWidget(Rules);
    layout->addWidget(HelpLink);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // The rules wrap at no less than 329 pixels, and the fixed-size constraint then sizes the
    // dialog to its layout's hint, so the wrapped text sets the height and the user cannot resize
    // it.
    Rules->setMinimumWidth(329);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm12::showEvent(QShowEvent* event) {
    OKButton->setFocus();  // every opening starts on OK
    QDialog::showEvent(event);
}

}  // namespace lockgame
