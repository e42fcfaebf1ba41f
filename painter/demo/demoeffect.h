// The library side of the demonstration: finding the records its commands name, and the effect
// record its typed program becomes.
#pragma once

#include <string_view>

#include "painter/library/programlibrary.h"

namespace painter {

// The index in the tool list of standard tool number t (0 the first record with StandardFlag
// '1', deleted ones counted too); -1 when there are fewer.
int standardToolIndex(const library::ProgramLibrary& library, int t);

// The first effect record named `name` with StandardFlag '1'; -1 when there is none.
int standardEffectIndex(const library::ProgramLibrary& library, std::string_view name);

// The record an earlier demonstration made of the same typed program: named `name`, in the mode
// and submenu of `current`, with the same internal text. -1 when there is none; a user's record
// of that name with another program is never it.
int earlierDemoEffect(const library::ProgramLibrary& library, const library::ProgramRecord& current,
                      std::string_view name, std::string_view internal);

// Appends the typed program as an effect record: StandardFlag '1' (so that the demonstration
// finds it to run it; it becomes the user's afterwards), alive, mode and submenu of `current`,
// its six texts stored. Returns its index, or -1 when the store step refused the texts.
int appendDemoEffect(library::ProgramLibrary& library, const library::ProgramRecord& current,
                     std::string_view name, zolt::Instruction* code, std::string_view internal,
                     std::string_view editorText, int syntaxIndex);

}  // namespace painter
