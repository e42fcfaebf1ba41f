// The painter's program editor panel: what it shows, the syntax switch and the help button.
#include "painter/editor/programpanel.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <QFontMetrics>

#include <algorithm>

#include "painter/library/programlibrary.h"
#include "platform/qt/elidedname.h"
#include "platform/qt/helpwindow.h"

#include "painter/editor/programedit.h"

namespace editor {
namespace {

// The size TexP starts at; showConstantPart tries each size from here down to
// kSmallestConstantPartPoints before it shortens the text.
constexpr int kConstantPartPoints = 10;
constexpr int kSmallestConstantPartPoints = 7;

// Makes a plain-text label at (x, y) that is 400 pixels wide and twice the point size high, so 8
// points gives 16 pixels; the constructor narrows or widens it later.
QLabel* label(QWidget* parent, int x, int y, int pointSize, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);  // hints such as "<button (tool): ...>" are text
    QFont font = l->font();
    font.setPointSize(pointSize);
    l->setFont(font);
    l->move(x, y);
    l->resize(400, pointSize * 2);
    return l;
}

}  // namespace

// The places are fixed pixel positions inside `panel`; TexZ and TexP get their final sizes only
// after Sintex and Ed exist, because their widths and heights are measured from those two.
ProgramPanel::ProgramPanel(QWidget* panel, zolt::VocabularyKind vocabulary) : QObject(panel) {
    TexZ = label(panel, 128, 3, 8, QStringLiteral("The text of the program"));
    TexP = label(panel, 131, 20, kConstantPartPoints, QStringLiteral("Constant part of the program"));
    Ed = new ProgramEdit(vocabulary, panel);
    Ed->setGeometry(128, 40, 505, 73);
    Sintex = new SyntaxSelector(panel);
    Sintex->setGeometry(528, 0, 73, Sintex->sizeHint().height());
    // The title ends before the syntax list; the constant part, below the list, runs as far as
    // the editor.
    TexZ->resize(Sintex->x() - 4 - TexZ->x(), TexZ->height());
    // TexP starts no higher than two pixels above the bottom of Sintex and reaches down to Ed's
    // top, e.g. with Sintex ending at y 21 its top stays at max(20, 19) = 20.
    TexP->setGeometry(TexP->x(), std::max(TexP->y(), Sintex->geometry().bottom() - 2),
                      Ed->geometry().right() - TexP->x(), Ed->y() - TexP->y());
    ButtS = new QPushButton(QStringLiteral("?"), panel);
    ButtS->setGeometry(608, 8, 25, 25);
    ButtS->setFont(QFont(QStringLiteral("Times New Roman")));
    // The editor's highlighting syntax follows the selector from the start, before any text is
    // shown.
    Ed->setSyntax(Sintex->currentIndex());

    connect(Sintex, &QComboBox::currentIndexChanged, this, &ProgramPanel::SintexChange);
    // Focus on Sintex alone is not enough: the dialog is asked for only when both the modified
    // mark and EditorChanged are set.
    connect(Sintex, &SyntaxSelector::entered, this, [this] {
        if (textLeftEdited()) emit changeDialogWanted();
    });
    connect(Ed, &ProgramEdit::keyReleased, this, &ProgramPanel::editorKeyUp);
    connect(ButtS, &QPushButton::clicked, this, &ProgramPanel::ButtSClick);
}

void ProgramPanel::setCurrent(ProgramKind kind, const library::ProgramRecord* record) {
    kind_ = kind;
    record_ = record;
}

void ProgramPanel::ShowProgramText() {
    // The syntax is passed on even when there is nothing to show, so the editor's old text is
    // highlighted in the new syntax.
    Ed->setSyntax(Sintex->currentIndex());
    // Without a library or a current record the editor keeps whatever text it had.
    if (!library_ || !record_) return;
    Ed->showText(library_->surfaceText(*record_, Sintex->currentIndex()));
}

void ProgramPanel::setEditorWritable(bool writable) {
    Ed->setReadOnly(!writable);
    QPalette palette = Ed->palette();
    // Silver marks the read-only editor, white the writable one.
    palette.setColor(QPalette::Base, writable ? QColor(Qt::white) : QColor(192, 192, 192));
    Ed->setPalette(palette);
}

void ProgramPanel::showTitle(const QString& titleStart, const QString& name) {
    mindloom::showNameInLine(*TexZ, titleStart, name, QStringLiteral(">"));
}

void ProgramPanel::showConstantPart(const QString& text) {
    QFont font = TexP->font();
    // Takes the largest size from 10 down to 7 at which the whole text fits; if none fits, the
    // loop ends with 7, and the text is then cut with an ellipsis.
    for (int points = kConstantPartPoints; points >= kSmallestConstantPartPoints; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(text) <= TexP->width()) break;
    }
    TexP->setFont(font);
    const QString shown = TexP->fontMetrics().elidedText(text, Qt::ElideRight, TexP->width());
    TexP->setText(shown);
    // The tooltip is set only when the text was shortened, and cleared otherwise.
    TexP->setToolTip(shown == text ? QString() : text);
}

QString ProgramPanel::titleStart(ProgramKind kind) {
    return kind == ProgramKind::Tool ? QStringLiteral("The text of the program <button (tool): ")
                                     : QStringLiteral("The text of the program <item of menu: ");
}

void ProgramPanel::showSelectText() {
    showTitle(QStringLiteral("The text of the program <"), QStringLiteral("Select"));
    showConstantPart(QString());
    setEditorWritable(false);
    Ed->setSyntax(Sintex->currentIndex());
    Ed->showText(" The access to the text of the program is forbidden.");
    // showText clears only the modified mark, so EditorChanged is cleared here as well, and the
    // notice never counts as an edit.
    Ed->setEditorChanged(false);
}

void ProgramPanel::showProgram(ProgramKind kind, const library::ProgramRecord* record, const QString& titleStart,
                               const QString& name, const QString& constantPart) {
    setCurrent(kind, record);
    showTitle(titleStart, name);
    showConstantPart(constantPart);
    setEditorWritable(true);
    // Runs after setCurrent, so the text comes from the record just made current.
    ShowProgramText();
}

bool ProgramPanel::textLeftEdited() const { return Ed->textLeftEdited(); }

void ProgramPanel::SintexChange() {
    // The stored text of the new syntax; an unsaved change in the editor is dropped.
    ShowProgramText();
}

void ProgramPanel::ButtSClick() {
    if (beforeHelp) beforeHelp();
    // beforeHelp runs even when no help window is set.
    if (help_) help_->openTopic(HelpTopic);
}

}  // namespace editor
