// The predefined names and built-in functions of each program, as data the compiler looks names up in.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/instruction.h"

namespace zolt {

enum class VocabularyKind { Painter, Board, Lock };

// Where "point" and "color" work: on the canvas through the host, or on the pixel buffer of a
// running effect. The enumerators are the characters a library file stores for them.
enum class DrawMode : char { Canvas = 'n', PixelBuffer = 'b' };

// A stored character other than 'b' has always meant the canvas.
constexpr DrawMode drawModeOf(char stored) { return stored == 'b' ? DrawMode::PixelBuffer : DrawMode::Canvas; }
constexpr char storedChar(DrawMode mode) { return static_cast<char>(mode); }

struct NamedConstant {
    const char* name;
    double value;
};

// A name whose assignment has a side effect (the painter's pen and brush cells).
struct AssignedName {
    const char* name;
    Handler assign;
};

struct OneArgumentFunction {
    const char* name;
    Handler handler;
};

struct MultiArgumentFunction {
    const char* name;
    int arity;
    Handler canvasHandler;  // DrawMode::Canvas
    Handler bufferHandler;  // DrawMode::PixelBuffer; the same as canvasHandler for most functions
    bool returnsValue;
};

struct Vocabulary {
    VocabularyKind kind;
    const char* title;
    std::span<const char* const> hostNames;  // cells the host writes before each run
    std::span<const AssignedName> assignedNames;
    std::span<const NamedConstant> constants;
    std::span<const OneArgumentFunction> oneArgumentFunctions;
    std::span<const MultiArgumentFunction> multiArgumentFunctions;

    const OneArgumentFunction* findOneArgument(std::string_view name) const;
    const MultiArgumentFunction* findMultiArgument(std::string_view name) const;
    const AssignedName* findAssigned(std::string_view name) const;
    bool isConstant(std::string_view name) const;
};

const Vocabulary& vocabularyOf(VocabularyKind kind);
// "painter", "board" or "lock".
std::optional<VocabularyKind> vocabularyNamed(std::string_view name);

}  // namespace zolt
