// zoltc lock: the lock game's translator, its templates and attempts at a lock, without a window.
#include <iostream>

#include "lockgame/lock_game.h"
#include "lockgame/lock_templates.h"
#include "lockgame/lock_translator.h"
#include "lockgame/ranges.h"
#include "tools/zoltc/commands.h"

namespace zoltc {
namespace {

// More draws than this would keep the command busy for more than a few seconds.
constexpr long long kMaxDraws = 1000000000;

// Takes the optional FILE that ends every lock subcommand; false after a usage error.
bool takePath(ArgumentList& args, std::string& path, int& status) {
    // Only one positional word is accepted. A second word, or any option, is a usage error, and
    // callers pass every leftover word through here.
    if (path.empty() && !args.nextIsOption()) {
        path = args.take();
        return true;
    }
    status = usageError("lock: unexpected argument '" + args.peek() + "'");
    return false;
}

// Reads the lock text of FILE and translates it into `engine`: 0, or the exit status of the failure.
int translateFile(const std::string& path, zolt::Engine& engine, lockgame::LockTranslation& translation) {
    std::string text;
    if (const int status = readProgramText(path, text)) return status;
    // The translation's details feed the error report when translating fails.
    if (const int code = lockgame::TranslateLock(engine, text, &translation))
        return reportError(code, translation.details);
    return 0;
}

int translate(ArgumentList& args) {
    std::string path;
    int status = 0;
    // translate takes no options, only the optional FILE. An empty path reads standard input.
    while (!args.empty())
        if (!takePath(args, path, status)) return status;
    zolt::Engine engine(zolt::VocabularyKind::Lock);
    lockgame::LockTranslation translation;
    if (const int failed = translateFile(path, engine, translation)) return failed;
    writeText(translation.notation);
    return 0;
}

int showTemplate(ArgumentList& args) {
    long long number = -1;
    long long draws = 0;
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        if (args.takeOption("--draws", value, missing)) {
            // The count must be whole and non-negative, and at most kMaxDraws.
            if (!parseCount(*value, draws) || draws > kMaxDraws)
                return usageError("--draws takes a count up to 1000000000, not '" + *value + "'");
        } else if (missing) {
            return usageError("--draws needs a value");
        } else if (number < 0 && parseCount(args.peek(), number)) {
            args.take();
        } else {
            return usageError("lock template: unexpected argument '" + args.peek() + "'");
        }
    }
    if (number < 0 || number >= lockgame::kTemplateCount)
        return usageError("lock template takes a template number from 0 to 15");
    zolt::Random random;
    // Discards `draws` values from a fresh generator before ResolveRanges uses it, so the ranges
    // are resolved from a later point of its sequence. kMaxDraws bounds this loop.
    for (long long i = 0; i < draws; ++i) random.next();
    writeText(lockgame::ResolveRanges(lockgame::lockTemplate(static_cast<int>(number)), random));
    std::cout << "\n";
    return 0;
}

// One word per attempt end. The empty string is returned only for a value outside the listed
// cases.
const char* describe(lockgame::AttemptEnd end) {
    switch (end) {
    case lockgame::AttemptEnd::Opened: return "open";
    case lockgame::AttemptEnd::AskedAgain: return "asked again";
    case lockgame::AttemptEnd::LimitHit: return "limit";
    case lockgame::AttemptEnd::RunError: return "error";
    case lockgame::AttemptEnd::Ended: return "ended";
    }
    return "";
}

int tryPasswords(ArgumentList& args) {
    std::vector<std::string> passwords;
    std::string path;
    int status = 0;
    while (!args.empty()) {
        std::optional<std::string> value;
        bool missing = false;
        // --password may repeat, and the attempts are made in the order given.
        if (args.takeOption("--password", value, missing)) {
            passwords.push_back(*value);
        } else if (missing) {
            return usageError("--password needs a value");
        } else if (!takePath(args, path, status)) {
            return status;
        }
    }
    zolt::Engine engine(zolt::VocabularyKind::Lock);
    lockgame::LockTranslation translation;
    if (const int failed = translateFile(path, engine, translation)) return failed;
    zolt::Instruction* entry = engine.entryInstruction();
    bool opened = false;
    // The open hook and RunAttempt share `opened` by reference. This is how an attempt that opened
    // the lock is seen.
    engine.hooks.open = [&opened] { opened = true; };
    // Every attempt runs on the same engine and entry instruction, and the loop stops after the
    // first that opens. With no passwords, the lock is only translated and 0 is returned.
    for (const std::string& password : passwords) {
        const lockgame::AttemptEnd end = lockgame::RunAttempt(engine, entry, password, opened);
        std::cout << describe(end);
        // A run error is followed by the engine's own text for it.
        if (end == lockgame::AttemptEnd::RunError) std::cout << " " << engine.runError();
        std::cout << "\n";
        if (opened) break;
    }
    return 0;
}

}  // namespace

// Dispatches on the first word. Each action then scans the remaining arguments itself.
int lockCommand(ArgumentList& args) {
    if (args.empty()) return usageError("lock needs translate, template or try");
    const std::string action = args.take();
    if (action == "translate") return translate(args);
    if (action == "template") return showTemplate(args);
    if (action == "try") return tryPasswords(args);
    return usageError("lock: unknown action '" + action + "' (translate, template or try)");
}

}  // namespace zoltc
