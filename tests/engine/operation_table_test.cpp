// The operation table names every operation the compiler can emit, each with a name of its own,
// and folding computes what the run computes.
#include <set>
#include <string>

#include "engine/operation_table.h"
#include "engine/operations.h"
#include "tests/engine/engine_test_support.h"

namespace zolt {
namespace {

// Checks the operation table against what the compiler emits and what the run computes. The first
// test collects the fixed operator and statement handlers. To these it adds, for each vocabulary,
// its one-argument functions, both handlers of each multi-argument function and each assigned
// name's assign handler. The set drops repeats; each handler must then have a row, with all names
// distinct. The second test runs "r = a op b" with a=7 and b 2 or 0, then compares fold's result
// with the r the run stored.
TEST(OperationTable, HasARowOfItsOwnForEveryHandlerTheCompilerEmits) {
    std::set<Handler> handlers{op::power, op::multiply, op::divide, op::add, op::subtract, op::greater,
                               op::less, op::greaterOrEqual, op::lessOrEqual, op::equal, op::notEqual,
                               op::logicalAnd, op::logicalOr, op::assign, op::nothing, op::conditional,
                               op::jump, op::print};
    for (const VocabularyKind kind : {VocabularyKind::Painter, VocabularyKind::Board, VocabularyKind::Lock}) {
        const Vocabulary& vocabulary = vocabularyOf(kind);
        for (const auto& function : vocabulary.oneArgumentFunctions) handlers.insert(function.handler);
        for (const auto& function : vocabulary.multiArgumentFunctions) {
            handlers.insert(function.canvasHandler);
            handlers.insert(function.bufferHandler);
        }
        for (const auto& assigned : vocabulary.assignedNames) handlers.insert(assigned.assign);
    }
    std::set<std::string> names;
    for (const Handler handler : handlers) {
        const Operation* operation = operationOf(handler);
        ASSERT_NE(operation, nullptr);
        EXPECT_TRUE(names.insert(operation->name).second) << operation->name << " names two operations";
    }
}

TEST(OperationTable, FoldsAsTheRunComputesAndNotWhatWouldStopTheRun) {
    struct Case {
        const char* program;  // r = a <op> b, with a = 7 and b = 2 or 0
        Handler handler;
    };
    for (const Case& c : {Case{"r=a/b;", op::divide}, Case{"r=a^b;", op::power}, Case{"r=a-b;", op::subtract},
                          Case{"r=(a&b);", op::logicalAnd}, Case{"r=a{b;", op::lessOrEqual}}) {
        for (const double b : {2.0, 0.0}) {
            Engine engine(VocabularyKind::Painter);
            // The cells are set before compiling, and the programs assign only r, so the run reads
            // these values of a and b.
            engine.cell("a") = 7;
            engine.cell("b") = b;
            testing::compileAndRun(engine, c.program);
            double folded = 0;
            // A fold that succeeds must match the run's r exactly. A refused fold is only accepted
            // when the run is no longer running.
            if (fold(c.handler, 7, b, folded))
                EXPECT_EQ(folded, engine.cell("r")) << c.program << " b=" << b;
            else
                EXPECT_FALSE(engine.running()) << c.program << " b=" << b << " was refused but runs";
        }
    }
}

}  // namespace
}  // namespace zolt
