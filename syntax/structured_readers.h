// The readers of Basic, Pascal and C++: each turns a lower-cased WorkText of its syntax into the
// internal notation, ending with the reader steps all readers share. Each has the shape of an
// intake Reader.
#pragma once

#include "engine/errors.h"
#include "engine/vocabulary.h"
#include "syntax/text_utils.h"

namespace zolt::syntax {

// Each returns 0, a code of the keyword readers (keyword_reader.h), kBlockIfWithoutEndIf,
// kIncrementWithoutName or kIfBlockLeftOpen; Pascal and C++ also kClosingBracketNotOpened and
// kClosingBracketMissing for block markers that do not balance.
int ReadBasic(WorkText& text, zolt::VocabularyKind vocabulary);
int ReadPascal(WorkText& text, zolt::VocabularyKind vocabulary);
int ReadCpp(WorkText& text, zolt::VocabularyKind vocabulary);

}  // namespace zolt::syntax
