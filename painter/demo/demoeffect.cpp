/*
 * Looks up library records by the rules the demonstration uses, and appends the effect record its
 * typed program becomes. Each lookup scans the tools or effects list in order and returns the
 * first matching index, or -1. appendDemoEffect builds a ProgramRecord and a CompiledText and
 * hands both to editor::appendCompiledText, which decides whether the record is stored.
 */
#include "painter/demo/demoeffect.h"

#include "painter/editor/programservice.h"
#include "syntax/highlighting.h"

namespace painter {

int standardToolIndex(const library::ProgramLibrary& library, int t) {
    int standard = 0;
    for (int i = 0; i < static_cast<int>(library.tools.size()); ++i) {
        if (!library.tools[i].standard) continue;
        // standard counts only the standard records passed so far. With standard flags at indices
        // 1, 4 and 7, t = 2 returns 7 and t = 3 returns -1.
        if (standard == t) return i;
        ++standard;
    }
    return -1;
}

int standardEffectIndex(const library::ProgramLibrary& library, std::string_view name) {
    for (int i = 0; i < static_cast<int>(library.effects.size()); ++i)
        if (library.effects[i].standard && library.effects[i].name == name) return i;
    return -1;
}

int earlierDemoEffect(const library::ProgramLibrary& library, const library::ProgramRecord& current,
                      std::string_view name, std::string_view internal) {
    for (int i = 0; i < static_cast<int>(library.effects.size()); ++i) {
        const library::ProgramRecord& r = library.effects[i];
        // The standard flag is not checked here. A record the demonstration has since handed back
        // to the user still matches, and is taken up again.
        if (r.name == name && r.kind == current.kind && r.groupChar() == current.groupChar() &&
            library.internalText(r) == internal)
            return i;
    }
    return -1;
}

int appendDemoEffect(library::ProgramLibrary& library, const library::ProgramRecord& current,
                     std::string_view name, zolt::Instruction* code, std::string_view internal,
                     std::string_view editorText, int syntaxIndex) {
    library::ProgramRecord record;
    record.name = std::string(name);
    record.standard = true;
    record.alive = true;
    record.hint = std::string(1, current.groupChar());
    record.kind = current.kind;
    editor::CompiledText compiled;
    compiled.code = code;
    compiled.internal = std::string(internal);
    compiled.editorText = std::string(editorText);
    compiled.syntax = syntaxIndex;
    compiled.drawMode = zolt::syntax::DrawModeOf(editorText, syntaxIndex);
    if (!editor::appendCompiledText(library, library.effects, std::move(record), compiled, {})) return -1;
    // On success the new record is taken to be the last entry of library.effects.
    return static_cast<int>(library.effects.size()) - 1;
}

}  // namespace painter
