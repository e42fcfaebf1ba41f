// Options that choose how the engine is set up: --vocabulary and --drawmode.
#pragma once

#include "engine/engine.h"
#include "tools/zoltc/cli.h"

namespace zoltc {

struct EngineOptions {
    zolt::VocabularyKind vocabulary = zolt::VocabularyKind::Painter;
    zolt::DrawMode drawMode = zolt::DrawMode::Canvas;

    // Takes one of its options if it is next: 1 taken, 0 not ours, -1 bad value (already reported).
    int take(ArgumentList& args);
};

}  // namespace zoltc
