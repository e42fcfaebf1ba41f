/*
 * Builds the painter's small dialogs: an about window, a borderless start window with a
 * demonstration check box, a save-or-not question and a read-only invitation text. Each
 * constructor creates its widgets as children of the dialog, or of a frame inside it, and arranges
 * them in nested box layouts. All but the invitation then fix their size to the layout's size
 * hint, so they cannot be resized. Buttons end their dialog through QDialog::done with a fixed
 * number, which the caller reads back from exec().
 */
#include "painter/window/smallwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "painter/window/progressbrush.h"

namespace painter {
namespace {

// Plain text format keeps a string containing '<' or '&' from being read as rich text. Size and
// boldness are set on a copy of the label's own font, so the family stays the application's.
QLabel* textLabel(const QString& text, QWidget* parent, int pointSize = 8, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel* pictureLabel(const QImage& picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

}  // namespace

// Without autoFillBackground a child widget does not paint the palette's Window colour, and the
// silver would not show behind it.
void paintSilver(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QPushButton* resultButton(QDialog* dialog, const QString& text, int result) {
    auto* button = new QPushButton(text, dialog);
    // The dialog is also the connection's context, so the connection goes away with the dialog.
    // done(result) hides the dialog and makes exec() return that number: in TForm15 "Save" returns
    // 1 and "Not save" returns 2.
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
    return button;
}

QLabel* questionPicture(QWidget* parent) {
    auto* label = new QLabel(parent);
    // The style's question icon is drawn at 32 by 32 pixels, whatever sizes the platform's icon
    // comes in.
    label->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    return label;
}

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About\u2026"));
    paintSilver(this);
    // The picture is scaled to fit 120 by 90 while keeping its proportions: a 240 by 120 image
    // scales by min(0.5, 0.75) = 0.5 to 120 by 60.
    Image1 = pictureLabel(progressStage(5).scaled(120, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation), this);
    Label1 = new QLabel(QStringLiteral("Pictor"), this);
    QFont large(QStringLiteral("Times New Roman"));
    large.setPointSize(24);
    large.setBold(true);
    Label1->setFont(large);
    Label2 = textLabel(QStringLiteral("              Image editor"), this);
    Label3 = textLabel(QStringLiteral("           open architecture"), this);
    auto* line4 = textLabel(QStringLiteral("Every tool of the palette and every effect is a program"), this);
    auto* line5 = textLabel(QStringLiteral("that you can read, change and write yourself,"), this);
    auto* line6 = textLabel(QStringLiteral("in Zolt, Basic, Pascal or C++."), this);
    auto* line7 = textLabel(QStringLiteral("A program of the Mindloom series for learning to program."), this);
    L = textLabel(QStringLiteral("Version 1.0"), this);
    Button1 = resultButton(this, QStringLiteral("OK"), 1);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    auto* titles = new QVBoxLayout;
    titles->addWidget(Label1);
    titles->addWidget(Label2);
    titles->addWidget(Label3);
    top->addLayout(titles, 1);
    layout->addLayout(top);
    for (QLabel* line : {line4, line5, line6, line7, L}) layout->addWidget(line);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // The layout must be complete before this line, because the size hint is computed from it.
    // Fixing the size earlier would leave a window too small for its contents.
    setFixedSize(sizeHint());
}

// A frameless window has no title bar or border, so a raised box frame two pixels wide draws its
// edge.
TForm14::TForm14(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    paintSilver(this);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(2);
    Image1 = pictureLabel(progressStage(5), frame);
    Label1 = textLabel(QStringLiteral("       Programming"), frame, 14, true);
    Label2 = textLabel(QStringLiteral("                is"), frame, 14, true);
    Label3 = textLabel(QStringLiteral("most fascinating"), frame, 14, true);
    Label4 = textLabel(QStringLiteral("       logic game."), frame, 14, true);
    Label5 = textLabel(QStringLiteral("Draw, and read how your tools draw."), frame, 10, true);
    playAtStart = new QCheckBox(QStringLiteral("Play the demonstration at start"), frame);
    playAtStart->setChecked(true);
    Button1 = resultButton(this, QStringLiteral("OK"), 1);
    // resultButton gives the button the dialog as its parent. Moving it onto the frame keeps it
    // inside the box, and the connection still ends the dialog.
    Button1->setParent(frame);

    auto* inner = new QHBoxLayout(frame);
    inner->addWidget(Image1);
    auto* texts = new QVBoxLayout;
    for (QLabel* line : {Label1, Label2, Label3, Label4}) texts->addWidget(line);
    // The spacing sets the hint apart from the slogan. The stretch pushes the check box and the
    // button to the bottom of the column.
    texts->addSpacing(12);
    texts->addWidget(Label5);
    texts->addStretch(1);
    texts->addWidget(playAtStart);
    texts->addWidget(Button1, 0, Qt::AlignHCenter);
    inner->addLayout(texts);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setFixedSize(sizeHint());
}

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Confirm"));
    paintSilver(this);
    Image1 = questionPicture(this);
    Label1 = textLabel(QStringLiteral("Save changes to PROGRAMS?"), this);
    Button1 = resultButton(this, QStringLiteral("Save"), 1);
    Button2 = resultButton(this, QStringLiteral("Not save"), 2);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QHBoxLayout;
    question->addWidget(Image1);
    // A stretch factor of 1 gives the label all the spare width, so the icon stays at its own
    // size.
    question->addWidget(Label1, 1);
    layout->addLayout(question);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

TForm18::TForm18(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Invitation"));
    // This dialog's size is not fixed, so the user may resize it. The scroll bars stay visible
    // even when the text fits.
    resize(560, 380);
    EdPr = new QTextEdit(this);
    EdPr->setReadOnly(true);
    EdPr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EdPr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(19);
    EdPr->setFont(font);
    EdPr->setHtml(QStringLiteral(
        "<h3>Competition of tools and effects</h3>"
        "<p>Every button of the palette and every item of the menu <b>Effects</b> is a small program. "
        "Write one of your own: choose a tool, change its text in the panel below the canvas and press "
        "the mouse on the canvas; the painter asks whether to make a new button of it.</p>"
        "<p>Bring the most beautiful tool or the most surprising effect you have written. Your programs "
        "are kept in the folder <tt>System Pictor</tt> beside the painter, after <b>File &rarr; Save "
        "changes to programs</b>.</p>"
        "<p>Programs are judged by what they draw and by how short their text is.</p>"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EdPr);
}

}  // namespace painter
