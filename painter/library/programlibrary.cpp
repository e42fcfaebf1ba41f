// Span lookups of the library in memory.
#include "painter/library/programlibrary.h"

namespace library {

// Length is compared with the room left after start, so start + length never overflows; a span
// reaching past LibraryText gives an empty view instead.
std::string_view ProgramLibrary::spanText(const ProgramRecord& record, int span) const {
    if (span < 0 || span >= kSpanCount) return {};
    const TextSpan& s = record.spans[span];
    if (s.start > text.size() || s.length > text.size() - s.start) return {};
    return std::string_view(text).substr(s.start, s.length);
}

std::string_view ProgramLibrary::surfaceText(const ProgramRecord& record, int syntaxIndex) const {
    if (syntaxIndex < 0 || syntaxIndex >= kSyntaxCount) return {};
    // Syntax k is span k + 1, after the internal span.
    return spanText(record, syntaxIndex + 1);
}

void ProgramLibrary::clear() {
    tools.clear();
    effects.clear();
    text.clear();
}

}  // namespace library
