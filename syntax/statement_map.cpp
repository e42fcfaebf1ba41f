// The statement map of a written program. The writers are chains of text rewrites with no
// notion of statements, so the map is read from their output: a statement put in at a boundary
// of the internal text shows up in the written text where that boundary stands.
#include "syntax/statement_map.h"

#include <algorithm>

#include "syntax/writers.h"

namespace zolt::syntax {
namespace {

size_t commonPrefix(std::string_view a, std::string_view b) {
    const size_t most = std::min(a.size(), b.size());
    size_t k = 0;
    while (k < most && a[k] == b[k]) ++k;
    return k;
}

// A statement no writer rewrites beyond its own spelling.
constexpr std::string_view kProbeStatement = "qzq=0;";

// What stands between statements in a written text rather than in one.
bool isGap(char c) { return c == ' ' || c == '\r' || c == '\n' || c == ';' || c == ':'; }
bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

}  // namespace

StatementSpan WrittenProgram::surfaceOf(StatementSpan statement) const {
    const auto found = std::find(internal.begin(), internal.end(), statement);
    return found == internal.end() ? StatementSpan{} : surface[found - internal.begin()];
}

WrittenProgram writeWithStatements(int syntaxIndex, std::string_view internal,
                                   std::span<const StatementSpan> statements, zolt::VocabularyKind vocabulary) {
    WrittenProgram written;
    written.text = writeSurface(syntaxIndex, internal, vocabulary);
    const std::string_view text = written.text;
    // Where a statement boundary of the internal text stands in the written one: where the text
    // written for the program with one more statement put in at the boundary departs from it.
    auto reach = [&](size_t boundary) {
        std::string probe(internal.substr(0, boundary));
        probe += kProbeStatement;
        probe += internal.substr(boundary);
        return commonPrefix(writeSurface(syntaxIndex, probe, vocabulary), text);
    };
    size_t previousEnd = 0;
    for (const StatementSpan& statement : statements) {
        size_t begin = std::max(reach(statement.begin), previousEnd);
        while (begin < text.size() && isGap(text[begin])) ++begin;
        size_t end = std::max(reach(statement.end), begin);
        while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == ':')) --end;  // Basic's separator
        if (end == begin) {
            // A rewrite that reaches across the boundary (a Pascal "; end"): take the
            // statement's first run up to a separator.
            while (end < text.size() && !isGap(text[end])) ++end;
        }
        written.internal.push_back(statement);
        written.surface.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
        previousEnd = end;
    }
    return written;
}

}  // namespace zolt::syntax
