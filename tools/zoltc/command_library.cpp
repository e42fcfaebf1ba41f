// zoltc library: a program library file seen from the command line — its records and whether
// their programs compile, the text of one record, the library text, and the RTF container. With
// --default, pictor's built-in default library stands in for the file.
#include <iostream>
#include <optional>

#include "engine/engine.h"
#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/libraryfile.h"
#include "painter/library/librarytext.h"
#include "painter/library/richtext.h"
#include "text/cp1251.h"
#include "tools/zoltc/commands.h"

namespace zoltc {
namespace {

struct LibraryArguments {
    const library::LibraryFormat* format = &library::kPainterFormat;
    zolt::VocabularyKind vocabulary = zolt::VocabularyKind::Painter;
    bool boardGiven = false;
    std::optional<std::string> syntax;
    bool builtIn = false;            // --default: pictor's default library in place of a file
    std::vector<std::string> words;  // file and record name
};

// --board, --syntax N and the positional words; status 2 on a wrong command line.
int takeArguments(ArgumentList& args, LibraryArguments& out) {
    bool missing = false;
    while (!args.empty()) {
        if (args.peek() == "--board") {
            args.take();
            out.format = &library::kBoardFormat;
            out.vocabulary = zolt::VocabularyKind::Board;
            out.boardGiven = true;
        } else if (args.peek() == "--default") {
            args.take();
            out.builtIn = true;
        } else if (args.takeOption("--syntax", out.syntax, missing)) {
        } else if (missing || args.nextIsOption()) {
            return usageError("library: unexpected argument '" + args.peek() + "'");
        } else {
            out.words.push_back(args.take());
        }
    }
    return 0;
}

int listRecords(const library::ProgramLibrary& lib, const LibraryArguments& a) {
    zolt::Engine engine(a.vocabulary);
    int failing = 0;
    auto list = [&](const std::deque<library::ProgramRecord>& records, bool tool) {
        for (const library::ProgramRecord& record : records) {
            engine.setDrawMode(record.drawMode);
            const int code = engine.CompileProgram(lib.internalText(record));
            std::cout << (tool ? "tool   " : "effect ") << printableName(library::recordHeader(record, tool));
            if (a.format->drawModeInBlock) std::cout << "  drawmode " << storedChar(record.drawMode);
            std::cout << (record.kept() ? "" : "  (dropped on save)");
            if (code == 0) {
                std::cout << "  ok\n";
                continue;
            }
            ++failing;
            const zolt::ErrorText text = zolt::describeError(code, engine.errorDetails());
            std::cout << "  error " << code << ": " << mindloom::cp1251ToUtf8(text.message) << "\n";
        }
    };
    list(lib.tools, true);
    list(lib.effects, false);
    return failing == 0 ? 0 : 1;
}

// A quinto library holds only "@" records whose block opens "[[", with no DrawMode between the
// brackets; read as a painter library, every first text then starts right after "[[".
bool looksLikeBoardLibrary(const library::ProgramLibrary& lib) {
    if (!lib.tools.empty() || lib.effects.empty()) return false;
    for (const library::ProgramRecord& record : lib.effects) {
        const std::size_t start = record.spans[library::kInternalSpan].start;
        if (start < 2 || lib.text.compare(start - 2, 2, "[[") != 0) return false;
    }
    return true;
}

// The record named (tool records by Name or Hint, effects by Name).
const library::ProgramRecord* findRecord(const library::ProgramLibrary& lib, const std::string& name) {
    for (const library::ProgramRecord& r : lib.tools)
        if (r.name == name || r.hint == name) return &r;
    for (const library::ProgramRecord& r : lib.effects)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

int libraryCommand(ArgumentList& args) {
    if (args.empty()) return usageError("library: list, show, text or rtf expected");
    const std::string action = args.take();
    if (action != "list" && action != "show" && action != "text" && action != "rtf")
        return usageError("library: unknown action '" + action + "'");
    LibraryArguments a;
    if (const int status = takeArguments(args, a)) return status;
    if (a.builtIn && a.format != &library::kPainterFormat)
        return usageError("library: --default is pictor's library and takes no --board");
    // The built-in library takes the place of FILE, so the record name moves up one place.
    if (a.builtIn) a.words.insert(a.words.begin(), "");
    const std::size_t expected = action == "show" ? 2 : 1;
    if (a.words.size() > expected || (action == "show" && a.words.size() != 2))
        return usageError("library " + action + ": wrong number of arguments");
    const std::string path = a.words.empty() ? "" : a.words[0];
    std::string file;
    if (a.builtIn) file = painter::defaultLibraryText();
    else if (const int status = readInput(path, library::kLargestLibraryFile, file)) return status;

    if (action == "rtf") {
        // Plain library text (UTF-8 or Windows-1251) into the container the programs write.
        std::cout << library::toRichText(library::libraryTextFromFile(file));
        return 0;
    }
    if (action == "text") {
        writeText(library::libraryTextFromFile(file));
        return 0;
    }
    library::ProgramLibrary lib;
    library::ReadReport read = library::readLibraryText(lib, library::libraryTextFromFile(file), *a.format, nullptr);
    if (!a.boardGiven && looksLikeBoardLibrary(lib)) {
        a.format = &library::kBoardFormat;
        a.vocabulary = zolt::VocabularyKind::Board;
        read = library::readLibraryText(lib, std::move(lib.text), *a.format, nullptr);
    }
    const std::string shownPath = a.builtIn ? "the default library" : path.empty() || path == "-" ? "standard input" : path;
    if (read.recordsLeftOut > 0)
        std::cerr << "zoltc: " << shownPath << " is damaged: " << read.recordsLeftOut
                  << " record(s) cut short were left out\n";
    if (action == "show") {
        const std::optional<std::string> name = toEngineText(a.words[1], "record name");
        if (!name) return 1;
        const library::ProgramRecord* record = findRecord(lib, *name);
        if (!record) {
            std::cerr << "zoltc: no record '" << a.words[1] << "'\n";
            return 1;
        }
        int span = library::kInternalSpan;
        if (a.syntax) {
            const std::string& s = *a.syntax;
            if (s.size() != 1 || s[0] < '0' || s[0] > '4') return usageError("library show: --syntax takes 0 to 4");
            span = s[0] - '0' + 1;
        }
        writeText(lib.spanText(*record, span));
        std::cout << "\n";
        return 0;
    }
    if (lib.recordCount() == 0) {
        std::cerr << "zoltc: " << shownPath << " holds no records\n";
        return 1;
    }
    const int status = listRecords(lib, a);
    return read.recordsLeftOut > 0 ? 1 : status;
}

}  // namespace zoltc
