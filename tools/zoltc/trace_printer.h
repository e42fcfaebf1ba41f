// zoltc run --trace: one line per statement a run entered, "LINE:COL<TAB>STATEMENT<TAB>WRITES",
// printed once the statement ran, so its writes are complete and the output of its "?" comes first.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/step_observer.h"

namespace zoltc {

class TracePrinter : public zolt::StepObserver {
public:
    // Where a statement of the internal text stands in the text shown; the identity when the
    // shown text is the internal text.
    using Placement = std::function<zolt::StatementSpan(zolt::StatementSpan)>;
    static constexpr long long kDefaultLimit = 10000;

    // `shown` is the Windows-1251 text whose lines and columns the trace gives.
    TracePrinter(std::string shown, Placement place, long long limit, std::ostream& out);

    zolt::StepAction enter(zolt::StatementSpan statement, std::span<const zolt::CellWrite> writes) override;
    void ended(std::span<const zolt::CellWrite> writes) override;

private:
    void printEntered(std::span<const zolt::CellWrite> writes);

    std::string shown_;
    Placement place_;
    long long limit_;
    std::ostream& out_;
    std::vector<size_t> lineStarts_;
    std::optional<zolt::StatementSpan> entered_;  // the statement running, printed at the next
    long long statements_ = 0;
};

}  // namespace zoltc
