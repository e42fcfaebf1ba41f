// zoltc: the command-line face of the Zolt engine, for teachers and for the suite's own checks.
#include <iostream>
#include <string_view>

#include "mindloom_version.h"
#include "tools/zoltc/commands.h"

namespace {

// One row of the subcommand table; its usage text appears both in the full listing and for "zoltc
// SUB --help".
struct Subcommand {
    std::string_view name;
    int (*run)(zoltc::ArgumentList&);  // null: the command is zoltc-pictures'
    std::string_view usage;
};

// Build flags decide which rows exist, so the usage lists only the subcommands built into this
// zoltc.
constexpr Subcommand kSubcommands[] = {
    {"compile", zoltc::compileCommand, "compile [--vocabulary painter|board|lock] [--drawmode n|b] [--lowered] [FILE]"},
    {"run", zoltc::runCommand,
     "run [--vocabulary V] [--syntax S|lock] [--set NAME=VALUE]... [--show NAME]... [--max-steps N]\n"
     "    [--password P] [--trace [--trace-limit N]] [FILE]"},
#ifdef HAVE_ZOLT_SYNTAX
    {"translate", zoltc::translateCommand,
     "translate --from S --to T [--vocabulary painter|board] [--no-compile] [FILE]"},
#endif
#ifdef HAVE_ZOLT_LOCK
    {"lock", zoltc::lockCommand, "lock translate [FILE] | lock template N [--draws K] | lock try [--password P]... [FILE]"},
#endif
#ifdef HAVE_QUINTO_CORE
    {"quinto", zoltc::quintoCommand,
     "quinto move [--program FILE --syntax S] [--max-steps N] [POSITION] | quinto check [POSITION]\n"
     "       quinto trace [--program FILE --syntax S] [--max-steps N] --square X,Y [POSITION]\n"
     "       quinto values [--program FILE --syntax S] [--max-steps N] --show NAME [POSITION]\n"
     "       quinto brain [--program FILE --syntax S] [--max-steps N]\n"
     "       quinto match A B [--games N] [--openings FILE] [--swap] [--max-steps N] [--record FILE] [--turn-ms N]\n"
     "         (a player: standard, [--syntax S] FILE, or --brain \"COMMAND\")"},
#endif
#ifdef HAVE_MINDLOOM_LIBRARY
    {"library", zoltc::libraryCommand,
     "library list|text|rtf [--board] [FILE | --default] | library show [--board] [--syntax 0-4] FILE|--default NAME"},
#endif
#ifdef HAVE_PAINTER_WORKBENCH
    {"effect", nullptr,
     "effect [--library FILE] NAME | --program FILE [--syntax S] [--kind 1|2]  IN OUT [--select X,Y,W,H] [--max-steps N]\n"
     "       [--show NAME]..."},
    {"tool", nullptr,
     "tool [--library FILE] NAME | --program FILE [--syntax S] [--kind 1|2]  IN OUT [--pen COLOR|none] [--brush COLOR|none]\n"
     "       (--press X,Y [--move X,Y]... [--release X,Y])... [--max-steps N] [--show NAME]..."},
#endif
};

// Returns the status it is given, so a caller can print the usage and exit in a single return.
int printUsage(std::ostream& out, int status) {
    out << "usage: zoltc SUBCOMMAND ...\n";
    for (const auto& sub : kSubcommands) out << "  zoltc " << sub.usage << "\n";
    out << "  zoltc --version | --help\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a subcommand, the usage goes to stderr with status 2.
    if (argc < 2) return printUsage(std::cerr, 2);
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") return printUsage(std::cout, 0);
    if (name == "--version") {
        std::cout << "zoltc (Mindloom) " << mindloom::kVersion << "\n";
        return 0;
    }
    for (const auto& sub : kSubcommands) {
        if (sub.name == name) {
            // A --help or -h anywhere after the subcommand wins, even where it would be an
            // option's value, so "zoltc run --password -h" prints the usage of run.
            for (int i = 2; i < argc; ++i)
                if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
                    std::cout << "usage: zoltc " << sub.usage << "\n";
                    return 0;
                }
#ifdef HAVE_PAINTER_WORKBENCH
            // Rows without a run function hand over the whole argv, subcommand name included.
            if (!sub.run) return zoltc::handOverToPictures(argv);
#endif
            // The subcommand name is dropped; the command sees only the words after it.
            zoltc::ArgumentList args(std::vector<std::string>(argv + 2, argv + argc));
            return sub.run(args);
        }
    }
    std::cerr << "zoltc: unknown subcommand '" << name << "'\n";
    return printUsage(std::cerr, 2);
}
