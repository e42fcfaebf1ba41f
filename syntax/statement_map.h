// Where the statements of a program stand in the text a writer makes of it, so a window (or
// zoltc run --trace) can point at the running statement in the syntax the learner reads.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/step_observer.h"
#include "engine/vocabulary.h"

namespace zolt::syntax {

struct WrittenProgram {
    std::string text;  // the writer's output, exactly as writeSurface gives it
    // For each statement of the internal text, in the order given, its span in `text`.
    std::vector<StatementSpan> internal, surface;

    // The surface span of an internal statement; empty for one that was not given.
    StatementSpan surfaceOf(StatementSpan statement) const;
};

// The writer's text of `internal` in syntax 0 to 4 and the span there of each of `statements`
// (spans of `internal` in text order, as Engine::statementsFrom lists them). A statement's span
// runs from where its boundaries with the statements before and after it stand in the written
// text, blanks and separators left out; where the writer turns one statement into several lines
// (a Basic IF head and its then-statement) the span covers them all. Spans come in the order
// given, never overlap and are never empty.
WrittenProgram writeWithStatements(int syntaxIndex, std::string_view internal,
                                   std::span<const StatementSpan> statements, zolt::VocabularyKind vocabulary);

}  // namespace zolt::syntax
