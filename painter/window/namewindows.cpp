/*
 * Builds the two text prompts on one frameless dialog base: NamePrompt lays out two caption lines,
 * a length-limited edit line, a hidden dark-red problem line and a default OK button, and TForm5
 * and TForm6 each connect OK to their own Button1Click. On OK the text is converted by text1251,
 * then checked by the library. Any reason found goes to refuse, which keeps the dialog open, and a
 * text with no reason closes it with done(1). FormShow is meant to run before each showing, so
 * that an earlier entry and refusal do not linger.
 */
#include "painter/window/namewindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "painter/library/librarytext.h"
#include "platform/qt/qcp1251.h"

#include "painter/window/silverpanel.h"

namespace painter {

NamePrompt::NamePrompt(const QString& caption, const QString& line1, const QString& line2, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(caption);
    QFrame* frame = silverPanel(*this);
    Label1 = new QLabel(line1, frame);
    Label2 = new QLabel(line2, frame);
    Edit1 = new QLineEdit(frame);
    Edit1->setMaxLength(kMaxLength);
    Problem = new QLabel(frame);
    Problem->setWordWrap(true);
    QPalette red = Problem->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    Problem->setPalette(red);
    Problem->hide();
    Button1 = new QPushButton("OK", frame);
    Button1->setDefault(true);
    // Only a user's edit hides a shown refusal; textEdited is not sent for the clear() and
    // setText() calls the code itself makes.
    connect(Edit1, &QLineEdit::textEdited, Problem, &QWidget::hide);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addWidget(Problem);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    setFixedWidth(300);
}

void NamePrompt::FormShow() {
    Edit1->clear();
    Problem->hide();
    Edit1->setFocus();
}

std::string NamePrompt::text1251(std::string* why) const {
    const mindloom::QStringConversion converted = mindloom::qStringToCp1251(Edit1->text());
    // A text that cannot be converted gives an empty result, and the reason is written only when
    // the caller gave a place for it.
    if (!converted.ok && why) *why = "Use Latin or Cyrillic letters, digits and punctuation only.";
    return converted.ok ? converted.text : std::string();
}

void NamePrompt::refuse(const std::string& why) {
    Problem->setText(QString::fromStdString(why));
    Problem->show();
    // The whole refused text is selected, so typing replaces it at once.
    Edit1->selectAll();
    Edit1->setFocus();
}

TForm5::TForm5(QWidget* parent)
    : NamePrompt("Text of the hint-help", "You can write the text of the brief help.",
                 QString::fromUtf8("For example: pencil, circle, rectangular, \u2026"), parent) {
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

void TForm5::Button1Click() {
    std::string why;
    const std::string hint = text1251(&why);
    // An empty hint skips the library check, so OK on an empty line closes with result 1.
    if (why.empty() && !hint.empty()) library::isValidToolHint(hint, &why);
    if (!why.empty()) return refuse(why);
    done(1);
}

std::string TForm5::hint1251() const {
    std::string why;
    const std::string hint = text1251(&why);
    // Both checks are repeated without keeping the reason, so a text that was never accepted
    // through OK still comes back empty if it fails them.
    return why.empty() && library::isValidToolHint(hint) ? hint : std::string();
}

TForm6::TForm6(QWidget* parent)
    : NamePrompt("Name of item of the menu", "The name of your item of the menu",
                 QString::fromUtf8("For example: Negative, Noise, \u2026"), parent) {
    Label3 = new QLabel("your item of the menu", this);
    Label3->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
}

void TForm6::Button1Click() {
    // The text is selected even when it is accepted or refused below.
    Edit1->selectAll();
    if (Edit1->text().isEmpty()) {
        // An empty line is filled with Label3's text instead of being accepted, so a second OK is
        // needed, and that OK checks the offered name like any other.
        Edit1->setText(Label3->text());
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    std::string why;
    const std::string name = text1251(&why);
    // Conversion failure already gives a reason, so the library check runs only on a converted
    // name.
    if (why.empty()) library::isValidProgramName(name, &why);
    if (!why.empty()) return refuse(why);
    done(1);
}

}  // namespace painter
