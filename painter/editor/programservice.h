// What the painter and quinto do with an edited program text: compile it, showing a refusal, and
// put the compiled program with its texts into a record of the library, a new one or the current.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/errors.h"
#include "engine/vocabulary.h"
#include "painter/library/programlibrary.h"

namespace zolt {
class Engine;
struct Instruction;
}  // namespace zolt

namespace editor {

// Shows a refused text: the painter's error window, or quinto's with the program's name.
using ShowProgramError = std::function<void(int code, const zolt::ErrorDetails& details)>;

// An editor text compiled into a program.
struct CompiledText {
    zolt::Instruction* code = nullptr;  // the engine's EntryInstruction
    std::string internal;
    std::string editorText;             // Windows-1251, as typed
    int syntax = 1;
    zolt::DrawMode drawMode = zolt::DrawMode::Canvas;
    zolt::VocabularyKind vocabulary = zolt::VocabularyKind::Painter;
};

// Reads `editorText` in syntax `syntax` and compiles it with `engine`; a painter program is
// compiled for the DrawMode its highlighting finds. The reading's Stop button is hidden after
// (the engine's showCompileStop hook), and a refusal is shown through `showError`. `compiling`,
// when given, is set while the text is read. Nothing when refused.
std::optional<CompiledText> compileEditorText(zolt::Engine& engine, std::string editorText, int syntax,
                                              const ShowProgramError& showError, bool* compiling = nullptr);

// Stores the compiled texts in `record` and gives it the program and its DrawMode; false (shown)
// when the store step refused the texts, the record then as it was.
bool storeCompiledText(library::ProgramLibrary& library, library::ProgramRecord& record, const CompiledText& compiled,
                       const ShowProgramError& showError);

// Appends `record` (its name, hint, flags and kind filled in) to `records` with the compiled
// program and its texts. Null (shown) when the store step refused the texts; the list is then as
// it was. `showError` may be empty.
library::ProgramRecord* appendCompiledText(library::ProgramLibrary& library, std::deque<library::ProgramRecord>& records,
                                           library::ProgramRecord record, const CompiledText& compiled,
                                           const ShowProgramError& showError);

}  // namespace editor
