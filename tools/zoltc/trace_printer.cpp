// zoltc run --trace: the trace lines of a run.
#include "tools/zoltc/trace_printer.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "text/cp1251.h"
#include "tools/zoltc/cli.h"

namespace zoltc {

TracePrinter::TracePrinter(std::string shown, Placement place, long long limit, std::ostream& out)
    : shown_(std::move(shown)), place_(std::move(place)), limit_(limit), out_(out) {
    // lineStarts_ holds the offset of each line's first byte: "ab\ncd" gives {0, 3}.
    lineStarts_.push_back(0);
    for (size_t k = 0; k < shown_.size(); ++k)
        if (shown_[k] == '\n') lineStarts_.push_back(k + 1);
}

// Printing lags one step: the writes passed now belong to the previous statement, which is printed
// before this one is remembered.
zolt::StepAction TracePrinter::enter(zolt::StatementSpan statement, std::span<const zolt::CellWrite> writes) {
    printEntered(writes);
    entered_ = statement;
    ++statements_;
    return zolt::StepAction::Continue;
}

void TracePrinter::ended(std::span<const zolt::CellWrite> writes) {
    printEntered(writes);
    entered_.reset();
    // Lines stop after the first limit_ statements, and only the total is given, once, at the end.
    if (statements_ > limit_) out_ << "... " << statements_ << " statements\n";
    out_.flush();
}

void TracePrinter::printEntered(std::span<const zolt::CellWrite> writes) {
    // At this point statements_ counts the statement being printed, so statements 1 to limit_ are
    // printed.
    if (!entered_ || statements_ > limit_) return;
    const zolt::StatementSpan at = place_ ? place_(*entered_) : *entered_;
    // Both ends are clamped so that begin ≤ end ≤ the shown size.
    const size_t begin = std::min<size_t>(at.begin, shown_.size());
    const size_t end = std::clamp<size_t>(at.end, begin, shown_.size());
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), begin) - lineStarts_.begin();
    const size_t column = begin - lineStarts_[line - 1] + 1;

    // The statement on one line: each line break (CR LF, CR or LF) becomes one blank.
    std::string text;
    for (size_t k = begin; k < end; ++k) {
        const char c = shown_[k];
        // The CR of a CR LF is dropped, so the LF alone becomes the one blank.
        if (c == '\r' && k + 1 < end && shown_[k + 1] == '\n') continue;
        text += c == '\r' || c == '\n' ? ' ' : c;
    }
    out_ << line << ':' << column << '\t' << mindloom::cp1251ToUtf8(text) << '\t';
    const char* separator = "";
    for (const zolt::CellWrite& write : writes) {
        char value[40];
        // %.17g gives enough digits to read the same double back.
        std::snprintf(value, sizeof value, "%.17g", write.after);
        out_ << separator << printableName(write.name) << '=' << value;
        separator = " ";
    }
    out_ << '\n';
}

}  // namespace zoltc
