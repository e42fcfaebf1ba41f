// The parts of zoltc effect and zoltc tool that are not about effects or tools.
#include "tools/zoltc/painter_session.h"

#include <QGuiApplication>
#include <charconv>
#include <cstdio>
#include <iostream>

#include "engine/vocabulary.h"
#include "painter/canvas/imagefile.h"
#include "painter/canvas/picturereader.h"
#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/libraryfile.h"
#include "painter/library/librarytext.h"
#include "painter/library/programlibrary.h"
#include "painter/library/richtext.h"
#ifdef HAVE_ZOLT_SYNTAX
#include "syntax/highlighting.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#endif

namespace zoltc {
namespace {

// The whole text must be one number: "" fails, and "7.5" parses as a double but fails as an int
// because from_chars stops at the '.'.
template <typename Number>
bool parseWhole(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Empty parts are kept: "3,,4" gives "3", "" and "4", and "1,2," gives three parts, the last of
// them empty.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The first living record of that name: what the palette or the Effects menu shows.
const library::ProgramRecord* findLiving(const std::deque<library::ProgramRecord>& records, const std::string& name,
                                         bool byHint) {
    // Records that are not alive are skipped; tools are matched by their hint, effects by their
    // name.
    for (const library::ProgramRecord& r : records)
        if (r.alive && (byHint ? r.hint : r.name) == name) return &r;
    return nullptr;
}

int compileRecord(const library::ProgramLibrary& lib, const library::ProgramRecord& record, zolt::Engine& engine,
                  painter::Program& program) {
    // The record's draw mode is set before compiling, and the same mode goes into the Program.
    engine.setDrawMode(record.drawMode);
    if (const int code = engine.CompileProgram(lib.internalText(record)))
        return reportError(code, engine.errorDetails());
    program = {engine.entryInstruction(), record.kind, record.drawMode};
    return 0;
}

int loadRecord(const ProgramChoice& choice, const std::string& name, bool tool, zolt::Engine& engine,
               painter::Program& program) {
    std::string text;
    if (choice.library) {
        std::string bytes;
        // A --library file is read up to the library size limit; without --library the built-in
        // default library text is used.
        if (const int status = readInput(*choice.library, library::kLargestLibraryFile, bytes)) return status;
        text = library::libraryTextFromFile(bytes);
    } else {
        text = painter::defaultLibraryText();
    }
    library::ProgramLibrary lib;
    library::readLibraryText(lib, std::move(text), library::kPainterFormat, nullptr);
    // Only a library given with --library is checked for having records.
    if (choice.library && lib.recordCount() == 0)
        return usageError(*choice.library + " holds no program records (no line starting with # or @)");
    // The name is converted to engine text for the lookup; a failed conversion was already
    // reported, so only the status is returned.
    const auto wanted = toEngineText(name, "the name");
    if (!wanted) return 2;
    const library::ProgramRecord* record = findLiving(tool ? lib.tools : lib.effects, *wanted, tool);
    // The message shows the name as the user typed it, not the converted text.
    if (!record) return usageError(std::string("no ") + (tool ? "tool with the hint '" : "effect named '") + name + "'");
    return compileRecord(lib, *record, engine, program);
}

}  // namespace

// Returns 1 as soon as one of the four options is taken, so each call takes at most one option.
int ProgramChoice::take(ArgumentList& args) {
    bool missing = false;
    for (auto [option, slot] : {std::pair{"--library", &library}, std::pair{"--program", &programFile},
                                std::pair{"--syntax", &syntax}, std::pair{"--kind", &kind}}) {
        if (args.takeOption(option, *slot, missing)) return 1;
        if (missing) return usageError(std::string(option) + " needs a value"), -1;
    }
    return 0;
}

int ProgramChoice::takeWords(const std::vector<std::string>& words, const std::string& command, std::string& name,
                             std::string& in, std::string& out) const {
    // With --program the program is the file itself, so only IN OUT are expected: without
    // --program, {"Brush","a.png","b.png"} gives the name Brush, in a.png and out b.png.
    const size_t nameWords = programFile ? 0 : 1;
    if (words.size() != nameWords + 2)
        return usageError(command + (nameWords ? ": NAME IN OUT expected" : ": IN OUT expected"));
    if (nameWords) name = words[0];
    in = words[nameWords];
    out = words[nameWords + 1];
    // The output name is checked here, before anything is read, so a bad extension fails without
    // touching the input.
    return checkOutputName(out);
}

int loadProgram(const ProgramChoice& choice, const std::string& name, bool tool, zolt::Engine& engine,
                painter::Program& program) {
    if (choice.library && choice.programFile) return usageError("give --library or --program, not both");
    if (!choice.programFile) {
        if (choice.syntax || choice.kind) return usageError("--syntax and --kind go with --program");
        return loadRecord(choice, name, tool, engine, program);
    }
    library::ProgramKind kind = library::ProgramKind::Direct;
    if (choice.kind) {
        // Only "1" or "2" gets here, and the first character is handed to kindOf.
        if (*choice.kind != "1" && *choice.kind != "2") return usageError("--kind is 1 or 2, not '" + *choice.kind + "'");
        kind = library::kindOf((*choice.kind)[0]);
    }
    int syntaxIndex = 1;  // the internal notation's names are those of Zolt English
    std::string text;
    if (const int status = readProgramText(*choice.programFile, text)) return status;
    // Without --syntax the file is in the internal notation and is compiled as it is.
    std::string internal = text;
#ifdef HAVE_ZOLT_SYNTAX
    if (choice.syntax) {
        const auto index = zolt::syntax::syntaxNamed(*choice.syntax);
        // syntaxNamed may return an index that has no reader, and that index is rejected too.
        if (!index || !zolt::syntax::readerForSyntax(*index))
            return usageError("unknown syntax '" + *choice.syntax + "' (russian, english, basic, pascal, cpp or 0 to 4)");
        syntaxIndex = *index;
        zolt::ErrorDetails details;
        if (const int code = zolt::syntax::TranslateEditorText(internal, text, zolt::syntax::readerForSyntax(syntaxIndex),
                                                                zolt::VocabularyKind::Painter, &details))
            return reportError(code, details);
    }
    // As for an edited program: the highlighting of the text decides the DrawMode.
    const zolt::DrawMode drawMode = zolt::syntax::DrawModeOf(text, syntaxIndex);
#else
    // Without the syntax layer, --syntax is refused and the draw mode is always Canvas.
    if (choice.syntax) return usageError("--syntax needs the syntax layer");
    const zolt::DrawMode drawMode = zolt::DrawMode::Canvas;
#endif
    engine.setDrawMode(drawMode);
    if (const int code = engine.CompileProgram(internal)) return reportError(code, engine.errorDetails());
    program = {engine.entryInstruction(), kind, drawMode};
    return 0;
}

int ShownCells::take(ArgumentList& args) {
    std::optional<std::string> value;
    bool missing = false;
    if (args.takeOption("--show", value, missing)) {
        const auto name = toEngineText(*value, "the name");
        if (!name) return -1;
        // Keeps the user's UTF-8 spelling for printing and the engine text for looking up the
        // cell.
        names.emplace_back(*value, *name);
        return 1;
    }
    if (missing) return usageError("--show needs a value"), -1;
    return 0;
}

void ShownCells::print(zolt::Engine& engine) const {
    for (const auto& [utf8, name] : names) {
        const zolt::Cell* cell = engine.findCell(name);
        char buffer[64];
        // Printed with 17 significant digits; a name the engine has no cell for prints as 0.
        std::snprintf(buffer, sizeof buffer, "%.17g", cell ? *cell : 0.0);
        std::cout << utf8 << "=" << buffer << "\n";
    }
}

int takeMaxSteps(ArgumentList& args, long long& maxSteps) {
    std::optional<std::string> value;
    bool missing = false;
    if (args.takeOption("--max-steps", value, missing)) {
        if (!parseCount(*value, maxSteps)) return usageError("--max-steps takes a count, not '" + *value + "'"), -1;
        return 1;
    }
    if (missing) return usageError("--max-steps needs a value"), -1;
    return 0;
}

int readPicture(const std::string& path, painter::PixelBuffer& picture) {
    painter::PixelRead read = painter::readPicturePixelsFile(path);
    if (!read.ok()) return usageError("cannot read " + path + ": " + read.problem);
    picture = std::move(read.pixels);
    return 0;
}

int checkOutputName(const std::string& path) {
    // An empty format means the extension is not one the image writer knows.
    if (!painter::formatForName(QString::fromStdString(path)).isEmpty()) return 0;
    return usageError(path + ": the output name must end in .bmp, .png or .jpg");
}

int writePicture(const std::string& path, const painter::PixelBuffer& picture) {
    QString error;
    if (!painter::writeImageFile(QString::fromStdString(path), picture, &error)) return usageError(error.toStdString());
    return 0;
}

bool parsePoint(const std::string& text, QPointF& point) {
    const auto parts = splitCommas(text);
    double x = 0, y = 0;
    // Each part is a whole decimal: "10.5,3" is accepted, while "10,3,1" and "10," are rejected.
    if (parts.size() != 2 || !parseWhole(parts[0], x) || !parseWhole(parts[1], y)) return false;
    // Mouse positions are pixels of a picture no larger than the canvas allows, give or take.
    constexpr double kReach = 1e6;
    // Written with "!" so that a parsed NaN fails every comparison and is rejected; infinity is
    // outside the reach too.
    if (!(x > -kReach && x < kReach && y > -kReach && y < kReach)) return false;
    point = {x, y};
    return true;
}

bool parseBox(const std::string& text, int box[4]) {
    const auto parts = splitCommas(text);
    if (parts.size() != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (!parseWhole(parts[i], box[i]) || box[i] < -1000000 || box[i] > 1000000) return false;
    return true;
}

bool parseColor(const std::string& text, std::optional<int>& color) {
    if (text == "none") {
        color.reset();
        return true;
    }
    // Painter vocabulary constant names are tried before numbers and must match exactly.
    for (const zolt::NamedConstant& c : zolt::vocabularyOf(zolt::VocabularyKind::Painter).constants)
        if (text == c.name) {
            color = int(c.value);
            return true;
        }
    int value = 0;
    // Only decimal values from 0 to 0xFFFFFF pass: 16777215 is accepted, while 16777216 and "0xFF"
    // fail.
    if (!parseWhole(text, value) || value < 0 || value > 0xFFFFFF) return false;
    color = value;
    return true;
}

OffscreenGui::OffscreenGui() {
    // zoltc shows no window: the offscreen platform works with or without a display. Qt's own
    // notes (a missing runtime folder, say) would break the one-line error contract.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Critical and fatal messages are printed with the zoltc prefix; all other Qt messages are
    // dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "zoltc: " << message.toStdString() << "\n";
    });
}

OffscreenGui::~OffscreenGui() = default;

// The application is created only on first use, and later calls do nothing. argc and argv are
// static because QGuiApplication needs them to stay valid for as long as it lives.
void OffscreenGui::start() {
    if (application_) return;
    static int argc = 1;
    static char name[] = "zoltc";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zoltc
