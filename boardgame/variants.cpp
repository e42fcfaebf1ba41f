// The computer-player programs: choosing one, and the change dialog that registers, edits or
// deletes a program when the user leaves an edited text.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "boardgame/changedialog.h"
#include "boardgame/deletewarning.h"
#include "boardgame/mainwindow.h"
#include "boardgame/namedialog.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programservice.h"
#include "platform/qt/elidedname.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"

namespace boardgame {

void TForm1::NNClick(QAction* sender) {
    // A choice refused (a turn or a compile runs, or the edited text goes to the change dialog
    // first) leaves the check mark on the program that stays current.
    if (engineBusy() || inChangeDialog_) return showCurrentProgramItem();
    if (Ed->textLeftEdited()) {
        ChangeProgram();  // the clicked program is not selected: the user chooses again
        return showCurrentProgramItem();
    }
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i] == sender) return selectRecord(i);
    showCurrentProgramItem();
}

void TForm1::selectRecord(int recordIndex) {
    Ed->setEditorChanged(false);
    STR1->setEnabled(false);
    Ed->setEnabled(false);
    current_ = &library_.effects[recordIndex];
    mindloom::showNameInLine(*TexZ, "Computer program <", mindloom::qStringFromCp1251(current_->name), ">:");
    items_[recordIndex]->setChecked(true);
    Ed->setReadOnly(false);
    QPalette palette = Ed->palette();
    palette.setColor(QPalette::Base, Qt::white);
    Ed->setPalette(palette);
    showStoredText();
    STR1->setEnabled(true);
    Ed->setEnabled(true);
}

void TForm1::showStoredText() {
    if (current_) editor::ShowProgramText(*Ed, *Sintex, library_, *current_);
}

void TForm1::SintexChange() {
    Ed->setSyntax(Sintex->currentIndex());
    showStoredText();  // the stored text of the new syntax; an unsaved change is dropped
}

void TForm1::STRChange(int index) {
    const int previous = lastPage_;
    lastPage_ = index;
    if (previous == STR->indexOf(STR2) && index != previous) STR2Exit();
    if (index == STR->indexOf(STR1)) STR1Enter();
}

void TForm1::STR1Enter() {
    if (Ed->textLeftEdited()) ChangeProgram();
}

void TForm1::STR2Exit() {
    if (Ed->textLeftEdited()) ChangeProgram();
}

void TForm1::SintexEnter() {
    if (Ed->textLeftEdited()) ChangeProgram();
}

void TForm1::ChangeProgram() {
    if (inChangeDialog_ || engineBusy() || !current_) return;
    inChangeDialog_ = true;
    Ed->setModifiedMark(false);
    Ed->setEditorChanged(false);
    STR1->setEnabled(false);
    Form2->prepare(current_->standard);
    int choice = mindloom::showModal(*Form2);
    if (choice < TForm2::Register || choice > TForm2::Cancel) choice = TForm2::Cancel;
    if (choice != TForm2::Cancel) LibraryModified_ = true;

    if (choice == TForm2::Delete) {
        if (mindloom::showModal(*Form3) == TForm3::Yes) {
            const int deleted = currentRecordIndex();
            items_[deleted]->setVisible(false);
            current_->alive = false;
            // The first program of the list becomes current; a first program deleted earlier is
            // passed over for the first one still alive. Deleting the first program keeps it current.
            int next = 0;
            if (deleted != 0 && !library_.effects[0].alive) {
                for (int i = 1; i < static_cast<int>(library_.effects.size()); ++i)
                    if (library_.effects[i].alive) {
                        next = i;
                        break;
                    }
            }
            selectRecord(next);
        } else {
            choice = TForm2::Cancel;
        }
    }

    if (choice == TForm2::Edit || choice == TForm2::Register) {
        const editor::ShowProgramError showError = [this](int code, const zolt::ErrorDetails& details) {
            showCompileError(code, details);
        };
        const auto compiled =
            editor::compileEditorText(engine_, Ed->text1251(), Sintex->currentIndex(), showError, &compiling_);
        if (compiled && choice == TForm2::Edit) {
            if (editor::storeCompiledText(library_, *current_, *compiled, showError)) {
                Ed->setModifiedMark(false);
                selectRecord(currentRecordIndex());
            }
        } else if (compiled) {
            registerProgram(*compiled);
        }
    }

    if (choice == TForm2::Cancel) showStoredText();
    STR1->setEnabled(true);
    inChangeDialog_ = false;
    if (closeAfterTurn_) QTimer::singleShot(0, this, &QWidget::close);
}

int TForm1::registerProgram(const editor::CompiledText& compiled) {
    QString name;
    for (;;) {
        Form6->prepare();
        if (mindloom::showModal(*Form6) != 1) return -1;  // closed without a name: nothing registered
        name = Form6->Edit1->text();
        if (name.isEmpty()) name = Form6->Label3->text();
        const QString problem = TForm6::nameProblem(name);
        if (problem.isEmpty()) break;
        mindloom::showWarning(this, Form6->windowTitle(), problem);
    }

    library::ProgramRecord record;
    record.name = mindloom::qStringToCp1251(name).text;
    record.standard = false;
    record.alive = true;
    record.hint = current_->hint;
    record.kind = current_->kind;
    const editor::ShowProgramError showError = [this](int code, const zolt::ErrorDetails& details) {
        showCompileError(code, details);
    };
    if (!editor::appendCompiledText(library_, library_.effects, std::move(record), compiled, showError)) return -1;
    const int index = static_cast<int>(library_.effects.size()) - 1;
    addProgramItem(index);
    Ed->setModifiedMark(false);
    selectRecord(index);
    return index;
}

}  // namespace boardgame
