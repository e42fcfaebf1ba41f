// Builds the default library text once, at first use: the internal and "Zolt English" texts come
// from the program table, the other four surface texts from the writers through the same store
// step that keeps an edited program, so they are exactly what the editor would store.
#include "painter/defaultlibrary/defaulttext.h"

#include "painter/library/libraryfile.h"
#include "painter/library/librarytext.h"
#include "painter/library/storestep.h"
#include "syntax/syntaxes.h"

#include <string_view>

#include "painter/defaultlibrary/defaultprograms.h"

namespace painter {
namespace {

std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

library::ProgramRecord storedRecord(library::ProgramLibrary& lib, const DefaultProgram& program) {
    library::ProgramRecord record;
    record.name = program.name;
    record.standard = true;
    record.alive = true;
    record.hint = program.hintOrGroup;
    record.kind = program.kind;
    record.drawMode = program.drawMode;
    // The store step refuses a text holding a record delimiter and leaves the record's texts
    // empty; the tests read every text of the table back, so that cannot pass unnoticed.
    library::storeProgramTexts(lib, record, withCrLf(program.internal), withCrLf(program.english),
                               zolt::syntax::kZoltEnglish, library::syntaxWriters(zolt::VocabularyKind::Painter));
    return record;
}

}  // namespace

std::string buildDefaultLibraryText() {
    library::ProgramLibrary lib;
    for (const DefaultProgram& tool : defaultTools()) lib.tools.push_back(storedRecord(lib, tool));
    for (const DefaultProgram& effect : defaultEffects()) lib.effects.push_back(storedRecord(lib, effect));
    return library::buildLibraryText(lib, library::kPainterFormat);
}

const std::string& defaultLibraryText() {
    static const std::string text = buildDefaultLibraryText();
    return text;
}

}  // namespace painter
