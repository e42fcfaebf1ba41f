// The library text format: the reading state machine, the text written on save, valid names.
#include "painter/library/librarytext.h"

#include "engine/engine.h"

#include <utility>
#include <vector>

namespace library {
namespace {

// States of the reader. Header fields 1..5, between the record's brackets 33, texts 9..14.
enum State : int {
    // Before the first header; here only a '[' or a record's opening character changes the state.
    kBetween = 0,
    kName = 1,
    kStandard = 2,
    kAlive = 3,
    kHint = 4,
    kKind = 5,
    // No case handles this state, so the line break after a header is passed over until a '[' or a
    // new header comes.
    kAfterHeader = 6,
    kFirstText = 9,
    // The six texts take states 9 to 14, and state_ - kFirstText is the span index, 0 to 5.
    kLastText = 14,
    // Reached by the ']' after the sixth text; endRecord takes only this state as a whole record.
    kAfterTexts = 15,
    kBrackets = 33,
};

// Reads one library text; holds the record being read and its open text.
class Reader {
public:
    // record_ starts at orphan_, so brackets and texts before the first header are read into a
    // record that no list holds.
    Reader(ProgramLibrary& library, const LibraryFormat& format, zolt::Engine* engine)
        : library_(library), format_(format), engine_(engine), record_(&orphan_) {}

    ReadReport read() {
        const std::string& text = library_.text;
        for (std::size_t i = 0; i < text.size(); ++i) step(text[i], i);
        // finish closes a text left open at the end, and endRecord then judges the last record,
        // since no later header will.
        finish(text.size());
        endRecord();
        ReadReport report;
        for (auto* list : {&library_.tools, &library_.effects}) {
            // Back to front, so the indexes still to erase stay valid.
            for (auto it = incomplete_.rbegin(); it != incomplete_.rend(); ++it) {
                if (it->first != list) continue;
                // Indexes for one list were noted in rising order. When tools 1 and 3 were cut
                // short, 3 is erased before 1; erasing 1 first would move the record at 3 to index
                // 2.
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(it->second));
                ++report.recordsLeftOut;
            }
            // Counted only over the records left after erasing, once for each record whether the
            // byte is in its name, its hint or both.
            for (const ProgramRecord& record : *list)
                if (hasControlByte(record.name) || hasControlByte(record.hint)) ++report.controlCharacterFields;
        }
        return report;
    }

private:
    // Header fields are read before any bracket or header check, so a '#', '@', '[' or ']' inside
    // a name or hint stays in it. Tracing "#F1.bmp,11Pencil,1": the name "F1.bmp" runs to the
    // first comma, then standard '1', alive '1', the hint "Pencil" to the next comma, and kind
    // '1'. In "@Negative,111,1" the third '1' is read as the hint.
    void step(char c, std::size_t position) {
        switch (state_) {
            case kName:
                if (c == ',') state_ = kStandard;
                else record_->name += c;
                return;
            case kKind:
                record_->kind = kindOf(c);
                state_ = kAfterHeader;
                return;
            case kHint:
                if (c == ',') state_ = kKind;
                else record_->hint += c;
                return;
            case kAlive:
                record_->alive = c == '1';
                state_ = kHint;
                return;
            case kStandard:
                // A comma where the standard flag is expected falls through and changes nothing,
                // so it is skipped.
                if (c != ',') {
                    record_->standard = c == '1';
                    state_ = kAlive;
                    return;
                }
                break;
            case kBrackets:
                // Between the two opening brackets each character is taken as the draw mode when
                // the format stores one, so the last one wins; otherwise they are ignored.
                if (c != '[') {
                    if (format_.drawModeInBlock) record_->drawMode = zolt::drawModeOf(c);
                    return;
                }
                break;
            default:
                break;
        }
        // Texts after the first have no opening '['; each starts just after the ']' that closed
        // the one before, as appendRecord writes them.
        if (c == ']' && state_ >= kFirstText && state_ <= kLastText) {
            closeText(position);
            if (state_ == kFirstText) finishCompile();
            ++state_;
            textStart_ = position + 1;
            return;
        }
        // Inside the first text everything but ']' goes to the compiler, so a '#', '@' or '['
        // there starts nothing. In texts two to six such characters reach the checks below: '['
        // leaves the texts for the bracket state, and '#' or '@' starts a new record, cutting the
        // current one short.
        if (state_ == kFirstText) {
            if (engine_) engine_->CompileChar(c);
            return;
        }
        if (c == '[') {
            if (state_ == kBrackets) {
                state_ = kFirstText;
                textStart_ = position + 1;
                beginCompile();
            } else {
                state_ = kBrackets;
            }
            return;
        }
        // '#' starts a tool only in formats with tool records; elsewhere it is passed over.
        if (c == '#' && format_.toolRecords) {
            startRecord(library_.tools);
        } else if (c == '@') {
            startRecord(library_.effects);
        }
    }

    void startRecord(std::deque<ProgramRecord>& list) {
        // The previous record is judged first, while list_ still names its list.
        endRecord();
        list.emplace_back();
        record_ = &list.back();
        list_ = &list;
        state_ = kName;
    }

    // A record is whole once its sixth text is closed; the next header or the end of the text
    // finds out whether it got that far.
    void endRecord() {
        // The record being read is the last of its list, so size() - 1 is its index. A record cut
        // short by the next header or by the end of the text is noted here; orphan_, which has no
        // list_, never is.
        if (list_ && state_ != kAfterTexts) incomplete_.emplace_back(list_, list_->size() - 1);
        list_ = nullptr;
    }

    static bool hasControlByte(std::string_view field) {
        for (char c : field)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
        return false;
    }

    // The text of the current state ends just before `end`.
    void closeText(std::size_t end) {
        // With '[' at offsets 10 and 11 the text starts at 12; "ab" followed by ']' at 14 gives
        // the span {12, 2}, and the next text starts at 15.
        record_->spans[state_ - kFirstText] = TextSpan{textStart_, end - textStart_};
    }

    void beginCompile() {
        // Brackets before the first header belong to no record: read past, not compiled.
        compiling_ = engine_ != nullptr && record_ != &orphan_;
        if (!compiling_) return;
        // The draw mode read between the brackets is set before compiling begins, so the program
        // is compiled for it.
        if (format_.drawModeInBlock) engine_->setDrawMode(record_->drawMode);
        engine_->BeginCompile();
    }

    void finishCompile() {
        // Also makes this do nothing for a first text whose compiling was never begun, such as the
        // orphan's.
        if (!compiling_) return;
        compiling_ = false;
        engine_->FinishCompile();
        // The engine's entry instruction after this program becomes the record's code; records
        // read without an engine are given none here.
        record_->code = engine_->entryInstruction();
    }

    // A text left open at the end of the input keeps what was read; the compiler is not left
    // half-way through a program.
    void finish(std::size_t end) {
        // state_ is not advanced, so endRecord still counts this record as cut short and read()
        // erases it; only the open text's span is set.
        if (state_ >= kFirstText && state_ <= kLastText) {
            closeText(end);
            if (state_ == kFirstText) finishCompile();
        }
    }

    ProgramLibrary& library_;
    const LibraryFormat& format_;
    zolt::Engine* engine_;
    ProgramRecord orphan_;
    ProgramRecord* record_;
    std::deque<ProgramRecord>* list_ = nullptr;  // the list of record_, while it is being read
    // List and index of each record cut short, in the order they were read.
    std::vector<std::pair<std::deque<ProgramRecord>*, std::size_t>> incomplete_;
    int state_ = kBetween;
    std::size_t textStart_ = 0;
    bool compiling_ = false;
};

void appendRecord(std::string& out, const ProgramLibrary& library, const ProgramRecord& record, bool tool,
                  const LibraryFormat& format) {
    // Without a draw mode the record is written as "@Name,111,1\r\n[[t1]t2]t3]t4]t5]t6]\r\n", the
    // shape Reader reads back.
    out += recordHeader(record, tool);
    out += "\r\n[";
    // A draw mode's stored character sits between the two '[', where the reader's bracket state
    // takes it.
    if (format.drawModeInBlock) out += storedChar(record.drawMode);
    out += '[';
    for (int span = 0; span < kSpanCount; ++span) {
        out += library.spanText(record, span);
        out += ']';
    }
    out += "\r\n";
}

// Lengths count bytes, one per character in Windows-1251. A comma would end a name or hint early
// when it is read back; the control bytes refused include CR and LF.
bool checkField(std::string_view field, std::string_view what, bool mayBeEmpty, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (field.empty()) {
        return mayBeEmpty ? true : refuse("The " + std::string(what) + " must not be empty.");
    }
    // A field of 39 bytes is accepted; one of 40 is refused.
    if (field.size() > 39) {
        return refuse("The " + std::string(what) + " must not be longer than 39 characters.");
    }
    for (char c : field) {
        if (c == ',' || kRecordDelimiters.find(c) != std::string_view::npos) {
            return refuse("The " + std::string(what) + " must not contain the characters  , # @ [ ]");
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return refuse("The " + std::string(what) + " must be one line without control characters.");
        }
    }
    return true;
}

}  // namespace

ReadReport readLibraryText(ProgramLibrary& library, std::string text, const LibraryFormat& format,
                           zolt::Engine* engine) {
    // The text is moved into the library first, because every span read is an offset into
    // library.text.
    library.clear();
    library.text = std::move(text);
    return Reader(library, format, engine).read();
}

std::string recordHeader(const ProgramRecord& record, bool tool) {
    std::string header;
    header += tool ? '#' : '@';
    header += record.name;
    header += ',';
    header += record.standard ? '1' : '0';
    header += record.alive ? '1' : '0';
    // An effect gets its group character in the hint's place only when it has one, and the reader
    // takes that character back as the hint.
    if (tool) header += record.hint;
    else if (record.groupChar() != '\0') header += record.groupChar();
    header += ',';
    header += storedChar(record.kind);
    return header;
}

std::string buildLibraryText(const ProgramLibrary& library, const LibraryFormat& format) {
    std::string out;
    // Tools come only in formats that have them, always before effects, and only records that are
    // kept are written.
    if (format.toolRecords) {
        for (const ProgramRecord& record : library.tools)
            if (record.kept()) appendRecord(out, library, record, true, format);
    }
    for (const ProgramRecord& record : library.effects)
        if (record.kept()) appendRecord(out, library, record, false, format);
    return out;
}

bool isValidProgramName(std::string_view name, std::string* why) {
    return checkField(name, "name", false, why);
}

bool isValidToolHint(std::string_view hint, std::string* why) {
    return checkField(hint, "hint", true, why);
}

}  // namespace library
