// The store step: six texts of a newly compiled program appended to LibraryText.
#include "painter/library/storestep.h"

#include "engine/vocabulary.h"
#include "syntax/writers.h"

#include <array>

#include "painter/library/librarytext.h"

namespace library {
namespace {

// The first record delimiter in the text, or '\0' when there is none, so the caller can test the
// result directly.
char firstDelimiter(std::string_view text) {
    const std::size_t at = text.find_first_of(kRecordDelimiters);
    return at == std::string_view::npos ? '\0' : text[at];
}

}  // namespace

SurfaceWriter syntaxWriters(zolt::VocabularyKind vocabulary) {
    // The vocabulary is captured by value, so the writer can outlive the caller's variable.
    return [vocabulary](int syntaxIndex, std::string_view internal) {
        return zolt::syntax::writeSurface(syntaxIndex, internal, vocabulary);
    };
}

StoreResult storeProgramTexts(ProgramLibrary& library, ProgramRecord& record, std::string_view internal,
                              std::string_view editorText, int selectedSyntax, const SurfaceWriter& writer) {
    std::array<std::string, kSpanCount> texts;
    texts[kInternalSpan] = internal;
    for (int k = 0; k < kSyntaxCount; ++k) {
        texts[k + 1] = k == selectedSyntax ? std::string(editorText) : writer(k, internal);
    }
    // Every text is checked before any is appended, so a refusal leaves LibraryText and the
    // record's spans untouched.
    for (const std::string& text : texts) {
        if (const char c = firstDelimiter(text)) return StoreResult{10, c};
    }
    for (int span = 0; span < kSpanCount; ++span) {
        // With LibraryText 100 characters long and an internal text of 12, span 0 is {100, 12} and
        // span 1 starts at 112.
        record.spans[span] = TextSpan{library.text.size(), texts[span].size()};
        library.text += texts[span];
    }
    return {};
}

ProgramRecord* appendStoredRecord(ProgramLibrary& library, std::deque<ProgramRecord>& records, ProgramRecord record,
                                  std::string_view internal, std::string_view editorText, int selectedSyntax,
                                  const SurfaceWriter& writer, StoreResult& result) {
    ProgramRecord& added = records.emplace_back(std::move(record));
    result = storeProgramTexts(library, added, internal, editorText, selectedSyntax, writer);
    if (result.code == 0) return &added;
    // The record just emplaced is the back, so this drops only that one.
    records.pop_back();
    return nullptr;
}

}  // namespace library
