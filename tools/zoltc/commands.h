// The subcommands of zoltc. Each takes the arguments after its name and returns the exit status.
#pragma once

#include "tools/zoltc/cli.h"

namespace zoltc {

int compileCommand(ArgumentList& args);
int runCommand(ArgumentList& args);
#ifdef HAVE_ZOLT_SYNTAX
int translateCommand(ArgumentList& args);
#endif
#ifdef HAVE_ZOLT_LOCK
int lockCommand(ArgumentList& args);
#endif
#ifdef HAVE_QUINTO_CORE
int quintoCommand(ArgumentList& args);
#endif
#ifdef HAVE_MINDLOOM_LIBRARY
int libraryCommand(ArgumentList& args);
#endif
#ifdef HAVE_PAINTER_WORKBENCH
// In zoltc-pictures; zoltc hands these two over to it.
int effectCommand(ArgumentList& args);
int toolCommand(ArgumentList& args);
// Replaces zoltc by zoltc-pictures with the same arguments (argv as main got it), so the exit
// status and every message are that program's. Returns only when it cannot be started: status 2,
// after one line that says where it was looked for.
int handOverToPictures(char** argv);
#endif

}  // namespace zoltc
