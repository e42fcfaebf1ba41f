// The zoltc quinto actions that live in files of their own.
#pragma once

#include "tools/zoltc/cli.h"

namespace zoltc {

// zoltc quinto brain: a player speaking the gomoku-AI line protocol on standard input and output.
int quintoBrainCommand(ArgumentList& args);
// zoltc quinto match: two players against each other over a set of openings.
int quintoMatchCommand(ArgumentList& args);

}  // namespace zoltc
