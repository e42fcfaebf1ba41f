// Compiling an edited text and storing it in a record, for every window that edits programs.
#include "painter/editor/programservice.h"

#include <utility>

#include "engine/engine.h"
#include "painter/library/storestep.h"
#include "syntax/highlighting.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"

namespace editor {
namespace {

// Turns a store refusal into the error window's form: the offending byte becomes a one-character
// string; with no `showError` nothing is shown.
void showStoreRefusal(const library::StoreResult& stored, const ShowProgramError& showError) {
    if (!showError) return;
    zolt::ErrorDetails details;
    details.character = std::string(1, stored.offending);
    showError(stored.code, details);
}

}  // namespace

std::optional<CompiledText> compileEditorText(zolt::Engine& engine, std::string editorText, int syntax,
                                              const ShowProgramError& showError, bool* compiling) {
    CompiledText compiled;
    compiled.editorText = std::move(editorText);
    compiled.syntax = syntax;
    compiled.vocabulary = engine.vocabulary().kind;
    // Only a painter program gets a DrawMode from its text; for any other vocabulary the engine is
    // left as it was and `drawMode` keeps its Canvas default.
    if (compiled.vocabulary == zolt::VocabularyKind::Painter) {
        // Point and colour are compiled for the access the highlighting finds for the text.
        compiled.drawMode = zolt::syntax::DrawModeOf(compiled.editorText, syntax);
        engine.setDrawMode(compiled.drawMode);
    }
    zolt::syntax::WorkText work;
    zolt::ErrorDetails details;
    // The flag is true only while the text is read, whatever the result.
    if (compiling) *compiling = true;
    const int code = zolt::syntax::IntakeEditorText(work, compiled.editorText, zolt::syntax::readerForSyntax(syntax),
                                                    engine, &details);
    if (compiling) *compiling = false;
    // The Stop button is hidden after every reading, refused or not.
    if (engine.hooks.showCompileStop) engine.hooks.showCompileStop(false);
    if (code != 0) {
        if (showError) showError(code, details);
        return std::nullopt;
    }
    // The program is the engine's entry instruction after a successful reading; the work text read
    // becomes the internal text that is stored.
    compiled.code = engine.entryInstruction();
    compiled.internal = work;
    return compiled;
}

bool storeCompiledText(library::ProgramLibrary& library, library::ProgramRecord& record, const CompiledText& compiled,
                       const ShowProgramError& showError) {
    const library::StoreResult stored =
        library::storeProgramTexts(library, record, compiled.internal, compiled.editorText, compiled.syntax,
                                   library::syntaxWriters(compiled.vocabulary));
    if (stored.code != 0) {
        showStoreRefusal(stored, showError);
        return false;
    }
    // The record gets its program and DrawMode only after the store step accepts the texts, so a
    // refused store leaves them as they were.
    record.code = compiled.code;
    record.drawMode = compiled.drawMode;
    return true;
}

library::ProgramRecord* appendCompiledText(library::ProgramLibrary& library, std::deque<library::ProgramRecord>& records,
                                           library::ProgramRecord record, const CompiledText& compiled,
                                           const ShowProgramError& showError) {
    // Program and DrawMode go into the record before it is appended, because the record is moved
    // into the list.
    record.code = compiled.code;
    record.drawMode = compiled.drawMode;
    library::StoreResult stored;
    library::ProgramRecord* added =
        library::appendStoredRecord(library, records, std::move(record), compiled.internal, compiled.editorText,
                                    compiled.syntax, library::syntaxWriters(compiled.vocabulary), stored);
    // A null result means the store step refused; `stored` then holds the code and offending byte.
    if (!added) showStoreRefusal(stored, showError);
    return added;
}

}  // namespace editor
