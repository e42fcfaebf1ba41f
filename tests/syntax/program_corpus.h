// The corpus of program texts (program_corpus.txt beside this file), shared by the round-trip
// test, the syntax benchmark and the fuzzer's seeds. Texts come back in Windows-1251 with CR LF.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/vocabulary.h"
#include "syntax/syntaxes.h"
#include "text/cp1251.h"

namespace zolt::syntax::corpus {

struct Program {
    std::string header;             // the record's header without the "== " and the syntax tag
    zolt::VocabularyKind vocabulary = zolt::VocabularyKind::Painter;
    zolt::DrawMode drawMode = zolt::DrawMode::Canvas;
    int syntax = -1;                // -1: the internal notation; 0 to 4: a surface text
    std::string text;               // Windows-1251, every line ended by CR LF
};

// The build gives the file's absolute place: __FILE__ can be relative to the build folder (a
// compiler cache may shorten it), and ctest runs each test in a folder of its own.
inline std::string defaultPath() {
#ifdef SYNTAX_CORPUS_FILE
    return SYNTAX_CORPUS_FILE;
#else
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "program_corpus.txt";
#endif
}

// Every record of the corpus file, in file order; empty if the file cannot be read.
inline std::vector<Program> load(const std::string& path = defaultPath()) {
    std::ifstream in(path, std::ios::binary);
    std::vector<Program> programs;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("== ", 0) == 0) {
            Program p;
            std::string header = line.substr(3);
            const size_t tag = header.rfind(" @");
            if (tag != std::string::npos) {
                p.syntax = syntaxNamed(header.substr(tag + 2)).value_or(-1);
                header.resize(tag);
            }
            std::istringstream fields(header);
            std::string vocabulary, mode;
            fields >> vocabulary >> mode;
            p.vocabulary = vocabularyNamed(vocabulary).value_or(zolt::VocabularyKind::Painter);
            p.drawMode = mode == "b" ? zolt::DrawMode::PixelBuffer : zolt::DrawMode::Canvas;
            p.header = header;
            programs.push_back(std::move(p));
        } else if (!programs.empty()) {
            programs.back().text += mindloom::utf8ToCp1251(line).text + "\r\n";
        }
    }
    return programs;
}

}  // namespace zolt::syntax::corpus
