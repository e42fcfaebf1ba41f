// The change dialog's flow over the main window's palette, Effects menu and editor panel.
#include "changeflow.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <deque>

#include <errorwindow.h>
#include <librarytext.h>
#include <modal.h>
#include <qcp1251.h>

#include "buttoneditor.h"
#include "canvaswidget.h"
#include "changedialog.h"
#include "deletequestion.h"
#include "mainwindow.h"
#include "namewindows.h"
#include "programedit.h"
#include "programpanel.h"
#include "statementmenu.h"
#include "toolpictures.h"

namespace painter {
namespace {

constexpr int kUsersProgramHelpTopic = 200;

int indexOf(const std::deque<library::ProgramRecord>& records, const library::ProgramRecord* record) {
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        if (&records[i] == record) return i;
    return -1;
}

}  // namespace

ChangeFlow::ChangeFlow(TForm1& window)
    : QObject(&window), window_(window), showError_([&window](int code, const zolt::ErrorDetails& details) {
          mindloom::ShowError(*window.Form8, code, details);
      }) {
    Form2 = new TForm2(&window);
    Form3 = new TForm3(&window);
    Form4 = new TForm4(&window);
    Form5 = new TForm5(&window);
    Form6 = new TForm6(&window);
    Form7 = new TForm7(window.panel->Ed, &window);
    window.openChangeDialog = [this] { run(); };
    window.showStatementMenu = [this] {
        if (Form7->isHidden()) Form7->showBesideEditor();
    };
    window.hideStatementMenu = [this] { Form7->hide(); };
}

void ChangeFlow::run() {
    editor::ProgramPanel& panel = *window_.panel;
    library::ProgramLibrary& library = window_.programLibrary();
    const bool tool = panel.currentKind() == editor::ProgramKind::Tool;
    std::deque<library::ProgramRecord>& records = tool ? library.tools : library.effects;
    const int index = indexOf(records, panel.currentRecord());
    if (running_ || index < 0) return;
    running_ = true;
    library::ProgramRecord& record = records[index];

    panel.Ed->setModifiedMark(false);
    window_.Im->setEnabled(false);
    panel.Ed->setEditorChanged(false);
    Form2->prepare(tool, !record.standard());
    int choice = mindloom::showModal(*Form2);
    if (choice < TForm2::Create || choice > TForm2::Cancel) choice = TForm2::Cancel;
    if (choice != TForm2::Cancel) window_.LibraryModified = true;

    if (choice == TForm2::Delete) {
        panel.Ed->setModifiedMark(false);
        Form3->prepare(tool);
        if (mindloom::showModal(*Form3) == TForm3::Yes) deleteCurrent(record, tool);
        else choice = TForm2::Cancel;
    } else if (choice == TForm2::Edit) {
        editCurrent(record, tool);
    } else if (choice == TForm2::Create) {
        if (tool) createTool(record);
        else createEffect(record);
    }
    if (choice == TForm2::Cancel) {
        panel.ShowProgramText();
        if (tool) window_.toolButton(index)->setChecked(true);
    }
    window_.Im->setEnabled(true);
    running_ = false;
}

std::optional<editor::CompiledText> ChangeFlow::compileEditorText() {
    const editor::ProgramPanel& panel = *window_.panel;
    return editor::compileEditorText(window_.engine(), panel.Ed->text1251(), panel.Sintex->currentIndex(), showError_);
}

void ChangeFlow::deleteCurrent(library::ProgramRecord& record, bool tool) {
    library::ProgramLibrary& library = window_.programLibrary();
    record.aliveFlag = '0';
    if (!tool) {
        // The editor keeps showing the deleted effect's text.
        window_.effectItem(indexOf(library.effects, &record))->setVisible(false);
        return;
    }
    window_.Pa->verticalScrollBar()->setValue(0);
    window_.layoutPalette();
    for (int i = 0; i < static_cast<int>(library.tools.size()); ++i)
        if (library.tools[i].alive()) return clickTool(i);
    // No tool is left: the Select tool becomes current, and its text cannot be edited.
    window_.SpeedButton1Click();
}

void ChangeFlow::editCurrent(library::ProgramRecord& record, bool tool) {
    const auto compiled = compileEditorText();
    if (!compiled || !editor::storeCompiledText(window_.programLibrary(), record, *compiled, showError_)) return;
    if (tool) clickTool(indexOf(window_.programLibrary().tools, &record));
}

library::ProgramRecord* ChangeFlow::appendUserRecord(std::deque<library::ProgramRecord>& records, const std::string& name,
                                                     const std::string& hint, char kind,
                                                     const editor::CompiledText& compiled) {
    library::ProgramRecord record;
    record.name = name;
    record.hint = hint;
    record.standardFlag = '0';
    record.aliveFlag = '1';
    record.kindChar = kind;
    return editor::appendCompiledText(window_.programLibrary(), records, std::move(record), compiled, showError_);
}

std::string ChangeFlow::nextToolName() const { return nextToolPictureName(window_.programLibrary().tools); }

void ChangeFlow::createTool(const library::ProgramRecord& model) {
    const auto compiled = compileEditorText();
    if (!compiled) return;
    const char kind = model.kindChar;
    Form4->FormShow();
    mindloom::showModal(*Form4);  // closed in any way, it goes on with its picture
    const std::string name = nextToolName();
    Form5->FormShow();
    mindloom::showModal(*Form5);

    std::deque<library::ProgramRecord>& tools = window_.programLibrary().tools;
    if (!appendUserRecord(tools, name, Form5->hint1251(), kind, *compiled)) return;
    const int index = static_cast<int>(tools.size()) - 1;
    QToolButton* button = window_.addToolButton(index, Form4->image2());
    window_.Pa->verticalScrollBar()->setValue(0);
    window_.panel->Ed->setModifiedMark(false);
    clickTool(index);
    window_.Pa->ensureWidgetVisible(button);
}

void ChangeFlow::createEffect(const library::ProgramRecord& model) {
    const auto compiled = compileEditorText();
    if (!compiled) return;
    Form6->FormShow();
    mindloom::showModal(*Form6);
    std::string name = Form6->text1251();
    if (!library::isValidProgramName(name)) name = mindloom::qStringToCp1251(Form6->Label3->text()).text;

    std::deque<library::ProgramRecord>& effects = window_.programLibrary().effects;
    const library::ProgramRecord* record =
        appendUserRecord(effects, name, std::string(1, model.groupChar()), model.kindChar, *compiled);
    if (!record) return;
    window_.addEffectItem(static_cast<int>(effects.size()) - 1);
    editor::ProgramPanel& panel = *window_.panel;
    panel.Ed->setModifiedMark(false);
    // The new item is the current effect: its title, and the help for the user's programs.
    panel.setCurrent(editor::ProgramKind::Effect, record);
    panel.showTitle(QStringLiteral("The text of the program <item of menu: "), mindloom::qStringFromCp1251(record->name));
    panel.HelpTopic = kUsersProgramHelpTopic;
}

void ChangeFlow::clickTool(int toolIndex) {
    QToolButton* button = window_.toolButton(toolIndex);
    button->setChecked(true);
    window_.BBClick(button);
}

}  // namespace painter
