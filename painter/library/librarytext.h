// The library text format: reading records with the state machine (compiling each program while
// it is read), writing the records that are kept, and the names the format can carry.
#pragma once

#include <string>
#include <string_view>

#include "painter/library/programlibrary.h"

namespace zolt {
class Engine;
}

namespace library {

// What reading a library text found wrong with it. Reading never fails; a damaged file is
// still read as far as it goes, and the user is told.
struct ReadReport {
    std::size_t recordsLeftOut = 0;          // header or six texts cut short: not offered
    std::size_t controlCharacterFields = 0;  // records kept whose name or hint holds a control byte
    bool damaged() const { return recordsLeftOut > 0 || controlCharacterFields > 0; }
};

// Replaces the library's records and LibraryText with those read from `text` (Windows-1251).
// With an engine, every record's internal text is compiled while it is read and the program's
// EntryInstruction becomes the record's Code; compile errors are not reported. Any input is read
// without failing. A record is offered only when its header and all six texts were read: one
// cut short (by the end of the file or by the next header) is left out and counted.
ReadReport readLibraryText(ProgramLibrary& library, std::string text, const LibraryFormat& format,
                           zolt::Engine* engine);

// The text written on save: every record that is kept, tools first, each texts taken by its spans.
std::string buildLibraryText(const ProgramLibrary& library, const LibraryFormat& format);

// The header line of one record without its line break, "#F1.bmp,11Pencil,1" or "@Negative,111,1".
std::string recordHeader(const ProgramRecord& record, bool tool);

// Names the format can carry: not empty, at most 39 characters, none of  , # @ [ ]  and no
// control character (line breaks included). On refusal `why` gets a sentence for the user.
bool isValidProgramName(std::string_view name, std::string* why = nullptr);
// A tool's hint: may be empty, otherwise the same rules as a name.
bool isValidToolHint(std::string_view hint, std::string* why = nullptr);

// Characters that delimit records; program texts never contain them.
inline constexpr std::string_view kRecordDelimiters = "#@[]";

}  // namespace library
