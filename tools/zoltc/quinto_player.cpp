/*
 * Builds a QuintoProgram in a new board-vocabulary engine. The engine holds either the built-in
 * standard player or a program file taken in through the editor intake in the chosen syntax. The
 * entry instruction, display name and internal text are then recorded. syntaxForWord maps a
 * --syntax word to the index that loadQuintoProgram takes.
 */
#include "tools/zoltc/quinto_player.h"

#include <filesystem>

#include "boardgame/core/standardprogram.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"

namespace zoltc {

std::optional<int> syntaxForWord(const std::string& word) {
    const auto index = zolt::syntax::syntaxNamed(word);
    // The reason is printed here, and the empty optional is still returned for the caller to
    // check.
    if (!index) usageError("unknown syntax '" + word + "' (russian, english, basic, pascal, cpp)");
    return index;
}

int loadQuintoProgram(const std::optional<std::string>& path, int syntaxIndex, QuintoProgram& player) {
    // Each call replaces the player's engine, dropping any program compiled earlier.
    player.engine = std::make_unique<zolt::Engine>(zolt::VocabularyKind::Board);
    zolt::Engine& engine = *player.engine;
    if (!path) {
        if (const int code = engine.CompileProgram(boardgame::standardText(0)))
            return reportError(code, engine.errorDetails());
        player.program = engine.entryInstruction();
        player.name = boardgame::kStandardName;
        player.internal = boardgame::standardText(0);
        return 0;
    }
    std::string text;
    // A failed read passes its status through unchanged.
    if (const int status = readProgramText(*path, text)) return status;
    zolt::syntax::WorkText work;
    zolt::ErrorDetails details;
    const zolt::syntax::Reader reader = zolt::syntax::readerForSyntax(syntaxIndex);
    if (const int code = zolt::syntax::IntakeEditorText(work, text, reader, engine, &details))
        return reportError(code, details);
    player.program = engine.entryInstruction();
    player.internal = work;
    // "" or "-" read standard input. Otherwise the file's stem is used, e.g. "bots/sharp.zlt"
    // gives "sharp".
    player.name = path->empty() || *path == "-" ? std::string("standard input")
                                                 : std::filesystem::path(*path).stem().string();
    return 0;
}

}  // namespace zoltc
