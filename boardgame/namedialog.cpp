/*
 * Asks for the name under which a program is registered. The learner types it into one line, and
 * OK accepts it only once it converts to the CP1251 encoding and passes the library's name check.
 * prepare clears the field before each showing. An empty field on OK is filled with the hidden
 * label's text rather than accepted, so a second OK is needed.
 */
#include "boardgame/namedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "painter/library/librarytext.h"
#include "platform/qt/modal.h"
#include "text/cp1251.h"

namespace boardgame {

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setWindowTitle("The name of your program");
    Label1 = new QLabel("The name of your program", this);
    Label2 = new QLabel("For example: Your Surname", this);
    // Never shown: it only holds the default name that OKClick puts into an empty field.
    Label3 = new QLabel("Non name", this);
    Label3->hide();
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(kMaxNameLength);
    OK = new QPushButton("OK", this);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TForm6::OKClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addWidget(OK, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

void TForm6::prepare() {
    Edit1->clear();
    Edit1->setFocus();
}

// Returns an empty string when the name is fine, otherwise the message to show. The conversion is
// checked first because the library check works on the converted bytes.
QString TForm6::nameProblem(const QString& name) {
    const auto converted = mindloom::utf8ToCp1251(name.toStdString());
    if (!converted.ok) return "The name may use Latin and Cyrillic letters, digits and punctuation only.";
    std::string why;
    if (!library::isValidProgramName(converted.text, &why)) return QString::fromStdString(why);
    return {};
}

void TForm6::OKClick() {
    // The default name is put in and selected, so one more OK accepts it or typing replaces it.
    if (Edit1->text().isEmpty()) {
        Edit1->setText(Label3->text());
        Edit1->selectAll();
        Edit1->setFocus();
        return;
    }
    const QString problem = nameProblem(Edit1->text());
    if (!problem.isEmpty()) {
        mindloom::showWarning(this, windowTitle(), problem);
        Edit1->selectAll();
        Edit1->setFocus();
        return;
    }
    // Closes the dialog with the result 1.
    done(1);
}

}  // namespace boardgame
