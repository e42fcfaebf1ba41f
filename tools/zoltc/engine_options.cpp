/*
 * Parses --vocabulary and --drawmode into the EngineOptions fields, returning 1 after storing a
 * value, 0 when the next argument is neither option, and -1 after reporting a bad or missing
 * value.
 */
#include "tools/zoltc/engine_options.h"

namespace zoltc {

int EngineOptions::take(ArgumentList& args) {
    std::optional<std::string> value;
    bool missing = false;
    if (args.takeOption("--vocabulary", value, missing)) {
        const auto kind = zolt::vocabularyNamed(*value);
        if (!kind) return usageError("unknown vocabulary '" + *value + "' (painter, board or lock)"), -1;
        vocabulary = *kind;
        return 1;
    }
    if (missing) return usageError("--vocabulary needs a value"), -1;
    if (args.takeOption("--drawmode", value, missing)) {
        if (*value != "n" && *value != "b") return usageError("--drawmode is n or b"), -1;
        // Only "n" or "b" gets here, so the first character alone picks the mode.
        drawMode = zolt::drawModeOf((*value)[0]);
        return 1;
    }
    if (missing) return usageError("--drawmode needs a value"), -1;
    return 0;
}

}  // namespace zoltc
