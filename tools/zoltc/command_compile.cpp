// zoltc compile: the disassembler — shows the instruction chain a text compiles into and, with
// --lowered, the fast form it runs as.
#include <iostream>

#include "engine/disassembler.h"
#include "tools/zoltc/commands.h"
#include "tools/zoltc/engine_options.h"

namespace zoltc {

int compileCommand(ArgumentList& args) {
    EngineOptions options;
    std::string path;
    bool lowered = false;
    while (!args.empty()) {
        const int status = options.take(args);
        if (status < 0) return 2;
        if (status > 0) continue;
        if (args.peek() == "--lowered") {
            args.take();
            lowered = true;
            continue;
        }
        if (!path.empty() || args.nextIsOption())
            return usageError("compile: unexpected argument '" + args.peek() + "'");
        path = args.take();
    }
    std::string text;
    if (const int status = readProgramText(path, text)) return status;
    zolt::Engine engine(options.vocabulary);
    engine.setDrawMode(options.drawMode);
    if (const int code = engine.CompileProgram(text)) return reportError(code, engine.errorDetails());
    std::cout << zolt::disassemble(engine, engine.entryInstruction());
    // The fast form RunProgram runs, beside the chain: which chain instructions each one does.
    if (lowered) std::cout << "lowered:\n" << zolt::disassembleLowered(engine, engine.entryInstruction());
    return 0;
}

}  // namespace zoltc
