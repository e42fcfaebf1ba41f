// Which reader translates which surface syntax.
#include "syntax/syntaxes.h"

#include "syntax/keyword_reader.h"
#include "syntax/structured_readers.h"

namespace zolt::syntax {

// Indices 0 to 4 map to their readers; -1 and every other value give nullptr, which callers must
// check before calling.
Reader readerForSyntax(int syntaxIndex) {
    switch (syntaxIndex) {
        case kZoltRussian: return ReadZoltRussian;
        case kZoltEnglish: return ReadZoltEnglish;
        case kBasic: return ReadBasic;
        case kPascal: return ReadPascal;
        case kCpp: return ReadCpp;
        default: return nullptr;
    }
}

}  // namespace zolt::syntax
