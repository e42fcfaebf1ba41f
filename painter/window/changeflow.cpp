// The change dialog's flow over the main window's palette, Effects menu and editor panel.
#include "painter/window/changeflow.h"

#include <QLabel>

#include <deque>

#include "painter/library/librarytext.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"

#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/toolpictures/toolpictures.h"
#include "painter/window/buttoneditor.h"
#include "painter/window/changedialog.h"
#include "painter/window/changeflowwindow.h"
#include "painter/window/deletequestion.h"
#include "painter/window/namewindows.h"
#include "painter/window/recordpresentation.h"
#include "painter/window/statementmenu.h"

namespace painter {
namespace {

// Matches by address, not by content, so two records with equal fields stay apart; -1 when the
// record is in neither place, including for null.
int indexOf(const std::deque<library::ProgramRecord>& records, const library::ProgramRecord* record) {
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        if (&records[i] == record) return i;
    return -1;
}

}  // namespace

ChangeFlow::ChangeFlow(std::unique_ptr<ChangeFlowWindow> window)
    : QObject(window->window()), window_(std::move(window)),
      showError_([this](int code, const zolt::ErrorDetails& details) { window_->showError(code, details); }) {
    QWidget* parent = window_->window();
    Form2 = new TForm2(parent);
    Form3 = new TForm3(parent);
    Form4 = new TForm4(parent);
    Form5 = new TForm5(parent);
    Form6 = new TForm6(parent);
    // The statement menu is tied to the panel's editor Ed.
    Form7 = new TForm7(window_->panel().Ed, parent);
}

ChangeFlow::~ChangeFlow() = default;

void ChangeFlow::run() {
    editor::ProgramPanel& panel = window_->panel();
    library::ProgramLibrary& library = window_->library();
    const bool tool = panel.currentKind() == editor::ProgramKind::Tool;
    std::deque<library::ProgramRecord>& records = tool ? library.tools : library.effects;
    const int index = indexOf(records, panel.currentRecord());
    // running_ stops a second run from starting inside the first; a current record that is not in
    // the list ends the run before any dialog.
    if (running_ || index < 0) return;
    running_ = true;
    library::ProgramRecord& record = records[index];

    // The marks are cleared and the canvas switched off before the dialog, so no mouse event edits
    // the picture while it is open.
    panel.Ed->setModifiedMark(false);
    window_->setCanvasEnabled(false);
    panel.Ed->setEditorChanged(false);
    Form2->prepare(tool, !record.standard);
    int choice = mindloom::showModal(*Form2);
    // A modal result outside 1 to 4, such as 0, counts as Cancel.
    if (choice < TForm2::Create || choice > TForm2::Cancel) choice = TForm2::Cancel;
    // The library is marked before the delete question, so answering No there still leaves it
    // marked.
    if (choice != TForm2::Cancel) window_->markLibraryModified();

    if (choice == TForm2::Delete) {
        panel.Ed->setModifiedMark(false);
        Form3->prepare(tool);
        // Answering No turns the choice into Cancel, so the stored text is shown again below.
        if (mindloom::showModal(*Form3) == TForm3::Yes) deleteCurrent(record, tool);
        else choice = TForm2::Cancel;
    } else if (choice == TForm2::Edit) {
        editCurrent(record, tool);
    } else if (choice == TForm2::Create) {
        if (tool) createTool(record);
        else createEffect(record);
    }
    // Cancel restores the record's text in the editor; for a tool its button is pressed again
    // without running clickTool.
    if (choice == TForm2::Cancel) {
        panel.ShowProgramText();
        if (tool) window_->checkToolButton(index);
    }
    // Reached on every path past the guard, so the canvas is never left off.
    window_->setCanvasEnabled(true);
    running_ = false;
}

std::optional<editor::CompiledText> ChangeFlow::compileEditorText() {
    const editor::ProgramPanel& panel = window_->panel();
    return editor::compileEditorText(window_->engine(), panel.Ed->text1251(), panel.Sintex->currentIndex(), showError_);
}

void ChangeFlow::deleteCurrent(library::ProgramRecord& record, bool tool) {
    library::ProgramLibrary& library = window_->library();
    // The record stays in its deque, only marked dead, so the indexes of every other record keep
    // their meaning.
    record.alive = false;
    if (!tool) {
        // The editor keeps showing the deleted effect's text.
        window_->hideEffectItem(indexOf(library.effects, &record));
        return;
    }
    window_->scrollPaletteToTop();
    window_->layOutPalette();
    // The first living tool from the top of the list becomes current.
    for (int i = 0; i < static_cast<int>(library.tools.size()); ++i)
        if (library.tools[i].alive) return window_->clickTool(i);
    // No tool is left: the Select tool becomes current, and its text cannot be edited.
    window_->selectSelectTool();
}

void ChangeFlow::editCurrent(library::ProgramRecord& record, bool tool) {
    const auto compiled = compileEditorText();
    // When compiling or storing fails the error has been shown and nothing else happens.
    if (!compiled || !editor::storeCompiledText(window_->library(), record, *compiled, showError_)) return;
    // clickTool makes the edited tool current again.
    if (tool) window_->clickTool(indexOf(window_->library().tools, &record));
}

library::ProgramRecord* ChangeFlow::appendUserRecord(std::deque<library::ProgramRecord>& records, const std::string& name,
                                                     const std::string& hint, library::ProgramKind kind,
                                                     const editor::CompiledText& compiled) {
    library::ProgramRecord record;
    record.name = name;
    record.hint = hint;
    record.standard = false;
    record.alive = true;
    record.kind = kind;
    // Returns the new record, or null when appendCompiledText refused the texts.
    return editor::appendCompiledText(window_->library(), records, std::move(record), compiled, showError_);
}

std::string ChangeFlow::nextToolName() const { return nextToolPictureName(window_->library().tools); }

void ChangeFlow::createTool(const library::ProgramRecord& model) {
    const auto compiled = compileEditorText();
    if (!compiled) return;
    // The kind is copied from the model before the modal windows open.
    const library::ProgramKind kind = model.kind;
    Form4->FormShow();
    mindloom::showModal(*Form4);  // closed in any way, it goes on with its picture
    // The picture name comes from the tools already in the library, before the new record is
    // added.
    const std::string name = nextToolName();
    Form5->FormShow();
    mindloom::showModal(*Form5);

    std::deque<library::ProgramRecord>& tools = window_->library().tools;
    if (!appendUserRecord(tools, name, Form5->hint1251(), kind, *compiled)) return;
    // The new record is the last one: with 12 tools after the append its index is 11.
    const int index = static_cast<int>(tools.size()) - 1;
    window_->addToolButton(index, Form4->image2());
    window_->scrollPaletteToTop();
    window_->panel().Ed->setModifiedMark(false);
    window_->clickTool(index);
    window_->showToolButton(index);
}

void ChangeFlow::createEffect(const library::ProgramRecord& model) {
    const auto compiled = compileEditorText();
    if (!compiled) return;
    Form6->FormShow();
    mindloom::showModal(*Form6);
    std::string name = Form6->text1251();
    // A name that fails isValidProgramName is replaced by Label3's text, converted to cp1251.
    if (!library::isValidProgramName(name)) name = mindloom::qStringToCp1251(Form6->Label3->text()).text;

    std::deque<library::ProgramRecord>& effects = window_->library().effects;
    const library::ProgramRecord* record =
        appendUserRecord(effects, name, std::string(1, model.groupChar()), model.kind, *compiled);
    if (!record) return;
    window_->addEffectItem(static_cast<int>(effects.size()) - 1);
    editor::ProgramPanel& panel = window_->panel();
    panel.Ed->setModifiedMark(false);
    // The new item is the current effect: its title, and the help for the user's programs. The
    // editor keeps its text and the constant part of the effect it was made from.
    const RecordPresentation shown = presentationOf(window_->library(), editor::ProgramKind::Effect, *record);
    panel.setCurrent(editor::ProgramKind::Effect, record);
    panel.showTitle(shown.titleStart, shown.name);
    panel.HelpTopic = shown.helpTopic;
}

}  // namespace painter
