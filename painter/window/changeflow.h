// The change dialog's flow: what becomes of an edited tool or effect program when the user turns
// to something else. It makes a new tool or menu item from the text, puts the text into the
// user's own record, deletes the current tool or item, or throws the change away, and keeps the
// palette and the Effects menu in step with the library.
#pragma once

#include <QObject>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "painter/editor/programservice.h"
#include "painter/library/programlibrary.h"

namespace painter {

class ChangeFlowWindow;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

class ChangeFlow : public QObject {
    Q_OBJECT
public:
    // Makes the windows of the flow and the statement menu as children of window->window().
    explicit ChangeFlow(std::unique_ptr<ChangeFlowWindow> window);
    ~ChangeFlow() override;

    TForm2* Form2;  // the change question
    TForm3* Form3;  // the delete question
    TForm4* Form4;  // the button image editor
    TForm5* Form5;  // the hint of a new tool
    TForm6* Form6;  // the name of a new menu item
    TForm7* Form7;  // the statement menu

    // The change dialog, on the current record and the editor's text.
    void run();

    // "F%d.bmp" for a new tool (nextToolPictureName).
    std::string nextToolName() const;

private:
    // The compiled editor text, or nothing when the intake or the compiler refused it (shown).
    std::optional<editor::CompiledText> compileEditorText();
    // Appends a record of the user's with the compiled program and its texts; none when the texts
    // were refused (shown; the list is then as it was).
    library::ProgramRecord* appendUserRecord(std::deque<library::ProgramRecord>& records, const std::string& name,
                                             const std::string& hint, library::ProgramKind kind, const editor::CompiledText& compiled);

    void deleteCurrent(library::ProgramRecord& record, bool tool);
    void editCurrent(library::ProgramRecord& record, bool tool);
    void createTool(const library::ProgramRecord& model);
    void createEffect(const library::ProgramRecord& model);

    std::unique_ptr<ChangeFlowWindow> window_;
    editor::ShowProgramError showError_;  // the error window
    bool running_ = false;
};

}  // namespace painter
