// A computer-player program for the zoltc quinto commands: the standard player or a program file,
// compiled in an engine of its own with the board's names.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "tools/zoltc/cli.h"

namespace zoltc {

struct QuintoProgram {
    std::unique_ptr<zolt::Engine> engine;
    zolt::Instruction* program = nullptr;
    std::string name;  // "Standard", or the program file's name without its folder and extension
    std::string internal;  // the program in the internal notation (Windows-1251)
};

// The syntax index for a --syntax word; on failure prints the reason.
std::optional<int> syntaxForWord(const std::string& word);

// Compiles the program of `path` (standard input for "" or "-") in the syntax, or the standard
// player when there is no path. Returns 0, or the exit status after the reason was printed.
int loadQuintoProgram(const std::optional<std::string>& path, int syntaxIndex, QuintoProgram& player);

}  // namespace zoltc
