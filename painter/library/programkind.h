// How a tool or an effect runs, as its record's kind says.
#pragma once

namespace library {

// Tools: Direct runs at every mouse position, Duplicate draws from the press point to the
// release point on the work image. Effects: Direct recolours on the canvas, Duplicate recolours
// from a duplicate of the picture. The enumerators are the characters a library file stores.
// Another character in a file is kept as it stood and written back unchanged (quinto gives the
// kind no meaning); it runs as Direct.
enum class ProgramKind : char { Direct = '1', Duplicate = '2' };

constexpr ProgramKind kindOf(char stored) { return static_cast<ProgramKind>(stored); }
constexpr char storedChar(ProgramKind kind) { return static_cast<char>(kind); }

}  // namespace library
