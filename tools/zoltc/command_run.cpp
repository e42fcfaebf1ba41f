// zoltc run: compiles a program, sets cells, runs it once and shows cells afterwards.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>

#include "tools/zoltc/commands.h"
#include "tools/zoltc/engine_options.h"
#include "tools/zoltc/trace_printer.h"
#ifdef HAVE_ZOLT_LOCK
#include "lockgame/lock_game.h"
#include "lockgame/lock_translator.h"
#include "lockgame/password.h"
#endif
#ifdef HAVE_ZOLT_SYNTAX
#include "syntax/statement_map.h"
#include "syntax/syntaxes.h"
#endif

namespace zoltc {
namespace {

// A --set request: the name already converted to the engine's text, with the value given on the
// command line.
struct Assignment {
    std::string name;  // Windows-1251
    double value;
};

bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    // The whole text must be a number: from_chars rejects leading spaces and a '+' sign, and ptr
    // == end rejects "1.5x".
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

int runCommand(ArgumentList& args) {
    EngineOptions options;
    std::vector<Assignment> assignments;
    std::vector<std::pair<std::string, std::string>> shown;  // (UTF-8 name, Windows-1251 name)
    // -1 means no --max-steps: the program runs through RunProgram without a step bound.
    long long maxSteps = -1;
    bool trace = false;
    long long traceLimit = TracePrinter::kDefaultLimit;
    std::string path;
    std::optional<int> syntax;  // the program's surface syntax; none: internal notation
    std::string password;       // what a lock's `ask` delivers, as typed in the game's field
    bool lock = false;          // --syntax lock: a lock text, run as one attempt of the game
    while (!args.empty()) {
        // A negative status is an engine option with a bad value, a positive one an engine option
        // consumed, and zero means the argument is for this command.
        const int status = options.take(args);
        if (status < 0) return 2;
        if (status > 0) continue;
        std::optional<std::string> value;
        bool missing = false;
        if (args.takeOption("--set", value, missing)) {
            // The split is at the first '=', so "x=a=b" asks for the number "a=b" and is refused;
            // "=5" yields an empty name, caught below.
            const auto eq = value->find('=');
            double number = 0;
            if (eq == std::string::npos || !parseNumber(value->substr(eq + 1), number))
                return usageError("--set takes NAME=VALUE with a number, not '" + *value + "'");
            const auto name = toEngineText(value->substr(0, eq), "the name");
            if (!name) return 2;
            assignments.push_back({*name, number});
        } else if (args.takeOption("--show", value, missing)) {
            const auto name = toEngineText(*value, "the name");
            if (!name) return 2;
            // Both forms are kept: the UTF-8 name for output and the engine's form for looking up
            // the cell.
            shown.emplace_back(*value, *name);
        } else if (!args.empty() && args.peek() == "--trace") {
            args.take();
            trace = true;
        } else if (args.takeOption("--trace-limit", value, missing)) {
            if (!parseCount(*value, traceLimit))
                return usageError("--trace-limit takes a count, not '" + *value + "'");
        } else if (args.takeOption("--max-steps", value, missing)) {
            if (!parseCount(*value, maxSteps))
                return usageError("--max-steps takes a count, not '" + *value + "'");
#ifdef HAVE_ZOLT_LOCK
        } else if (args.takeOption("--password", value, missing)) {
            password = *value;
#endif
#ifdef HAVE_ZOLT_SYNTAX
        } else if (args.takeOption("--syntax", value, missing)) {
#ifdef HAVE_ZOLT_LOCK
            // A lock program is shown with Zolt English statements, and any other syntax word must
            // also have a reader.
            lock = *value == "lock";
#endif
            // A lock's statements are shown as Zolt English writes them.
            syntax = lock ? std::optional<int>(zolt::syntax::kZoltEnglish) : zolt::syntax::syntaxNamed(*value);
            if (!syntax || !zolt::syntax::readerForSyntax(*syntax))
                return usageError("unknown syntax '" + *value + "' (russian, english, basic, pascal, cpp, lock or 0 to 4)");
#endif
        } else if (missing) {
            return usageError(args.peek() + " needs a value");
        } else if (path.empty() && !args.nextIsOption()) {
            path = args.take();
        } else {
            return usageError("run: unexpected argument '" + args.peek() + "'");
        }
    }

    if (lock) {
        // A lock attempt has its own bound, so an explicit step limit is refused.
        if (maxSteps >= 0) return usageError("--max-steps does not go with --syntax lock: an attempt stops after 1,000 instructions");
        options.vocabulary = zolt::VocabularyKind::Lock;
    }

    // Only variables can be set: the empty name is the engine's shared zero cell, and a
    // constant's cell is shared by every use of that constant.
    for (const auto& assignment : assignments) {
        if (assignment.name.empty()) return usageError("--set needs a name before '='");
        if (zolt::vocabularyOf(options.vocabulary).isConstant(assignment.name))
            return usageError("--set cannot change the constant '" + printableName(assignment.name) + "'");
    }

    std::string text;
    if (const int status = readProgramText(path, text)) return status;
    zolt::Engine engine(options.vocabulary);
    engine.setDrawMode(options.drawMode);
    // program starts as the text as read, and the lock translation or the syntax translation then
    // replaces it with internal notation.
    std::string program = text;
#ifdef HAVE_ZOLT_LOCK
    if (lock) {
        // The game's own reading of a lock, which compiles it too.
        lockgame::LockTranslation translation;
        if (const int code = lockgame::TranslateLock(engine, text, &translation))
            return reportError(code, translation.details);
        program = translation.notation;
    }
#endif
#ifdef HAVE_ZOLT_SYNTAX
    if (syntax && !lock) {
        zolt::ErrorDetails intakeDetails;
        const auto reader = zolt::syntax::readerForSyntax(*syntax);
        if (const int code = zolt::syntax::TranslateEditorText(program, text, reader, options.vocabulary, &intakeDetails))
            return reportError(code, intakeDetails);
    }
#endif
    // A lock text was compiled by TranslateLock already, so only the other kinds are compiled
    // here.
    if (!lock)
        if (const int code = engine.CompileProgram(program)) return reportError(code, engine.errorDetails());

    // The cells are set after compiling and before the run.
    for (const auto& assignment : assignments) engine.cell(assignment.name) = assignment.value;
#ifdef HAVE_ZOLT_LOCK
    // In builds with lock support, the password sets the entered value for every run, not only for
    // lock attempts.
    engine.enteredValue = lockgame::EnteredValueOf(password);
#endif
    engine.hooks.print = [](const std::string& text) { std::cout << text << "\n"; };
    std::optional<TracePrinter> tracer;
    if (trace) {
        // Positions in the text the program is shown in: the writer's output for its syntax.
        std::string shown = program;
        TracePrinter::Placement place;
#ifdef HAVE_ZOLT_SYNTAX
        if (syntax) {
            auto written = std::make_shared<zolt::syntax::WrittenProgram>(zolt::syntax::writeWithStatements(
                *syntax, program, engine.statementsFrom(engine.entryInstruction()), options.vocabulary));
            shown = written->text;
            // The lambda holds the shared_ptr, so the written program lives as long as the
            // tracer's placement function.
            place = [written](zolt::StatementSpan statement) { return written->surfaceOf(statement); };
        }
#endif
        tracer.emplace(std::move(shown), std::move(place), traceLimit, std::cout);
        // The observer points into tracer, which stays in scope until the function returns.
        engine.setStepObserver(&*tracer);
    }
    int failure = 0;
#ifdef HAVE_ZOLT_LOCK
    if (lock) {
        bool opened = false;
        engine.hooks.open = [&opened] { opened = true; };
        // A run error takes the engine's error code and hitting the limit becomes kRunStopped; any
        // other end of the attempt is not a failure.
        switch (lockgame::RunAttempt(engine, engine.entryInstruction(), password, opened)) {
        case lockgame::AttemptEnd::RunError: failure = engine.runError(); break;
        case lockgame::AttemptEnd::LimitHit: failure = zolt::kRunStopped; break;
        default: break;
        }
    } else
#endif
    if (maxSteps < 0) {
        // An unbounded run reports its errors through the showError hook instead of a return
        // value.
        engine.hooks.showError = [&](int code) { failure = code; };
        engine.RunProgram(engine.entryInstruction());
    } else if (engine.RunBounded(engine.entryInstruction(), maxSteps) != zolt::LockRunEnd::Finished) {
        failure = engine.runError();
    }
    if (failure == zolt::kMoveMade) failure = 0;  // a board move ends the run; it is not an error
    if (failure) return reportError(failure, {});
    for (const auto& [utf8, name] : shown) {
        const zolt::Cell* cell = engine.findCell(name);
        char buffer[64];
        // A name with no cell prints as 0; "%.17g" gives enough digits to read the double back
        // exactly.
        std::snprintf(buffer, sizeof buffer, "%.17g", cell ? *cell : 0.0);
        std::cout << utf8 << "=" << buffer << "\n";
    }
    return 0;
}

}  // namespace zoltc
