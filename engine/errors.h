// The error table: for every code its category, message and hint lines and its help topic.
#pragma once

#include <string>

namespace zolt {

// What the message lines of some codes are built from.
struct ErrorDetails {
    std::string name;        // error name set by the compiler
    std::string label;       // pending label name
    std::string character;   // the character at which the intake stopped
    bool tooFew = false;     // kWrongArgumentCount: the function expects more arguments than it got
};

struct ErrorText {
    std::string category;  // L1
    std::string message;   // L2
    std::string hint;      // L3
    int helpTopic = 0;     // 0: the code is not in the table; the help topic stays as it was
};

// Every error code, by where it arises. The codes are what the help topics and stored habits of
// the users know, so their numbers never change.
enum ErrorCode : int {
    kNoError = 0,
    // The intake and the readers.
    kIllegalSymbol = 10,
    kClosingBracketNotOpened = 20,
    kClosingBracketMissing = 25,
    kIfWithoutThen = 30,
    kTooManyIfBlocks = 31,    // more than 9 nested if-blocks
    kConditionsTooDeep = 32,  // more than 12 nested if-conditions
    kThenWithoutIf = 40,
    kBlockIfWithoutEndIf = 41,   // Basic: THEN ends a line but no "End IF" closes the block
    kIncrementWithoutName = 42,  // C++: "++", "--", "+=" ... with no variable in front of it
    kIfBlockLeftOpen = 43,       // an if-block a reader could not close (a name holds a key word)
    kElseWithoutIfThen = 50,
    kLabelAfterOperator = 52,
    kMisusedAssignment = 54,
    kNothingBetweenBrackets = 56,
    // The compiler.
    kUndefinedLabel = 60,
    kNameTooLong = 61,
    kLabelTooLong = 62,
    kTooManyArguments = 63,
    kTooManyOpenConditionals = 64,
    kElseWithoutConditional = 65,
    kEndWithoutConditional = 66,
    kExpressionNotReducible = 67,
    kAssignmentToNothing = 68,
    kCommaOutsideCall = 69,
    kLabelDefinedTwice = 70,
    kConditionNotClosed = 71,
    kStatementNotEnded = 72,
    kUndefinedFunction = 80,          // called with at most one argument
    kUndefinedMultiArgumentFunction = 90,
    kWrongArgumentCount = 95,
    kConstantAssigned = 97,
    kExpressionTooDifficult = 98,
    kLockReadingTooLong = 99,  // the lock variant's compiler gave up on an expression
    // Runs.
    kDivisionByZero = 110,
    kNegativeSquareRoot = 120,
    kNegativeLogarithm = 130,
    kTangentPole = 140,
    kArcsinOutOfRange = 150,
    kArccosOutOfRange = 160,
    kRunStopped = 200,  // the Stop button during a run, or a bounded run at its limit
    kMoveOffBoard = 201,
    kMoveToBusySquare = 202,
    kCompileStopped = 210,
    kMoveMade = 222,  // a board move ends the run; never shown as an error
};

// Texts are Windows-1251 bytes, like every name they include.
ErrorText describeError(int code, const ErrorDetails& details);

// The board game's extra line above the category: which program failed.
std::string programLine(const std::string& programName);

}  // namespace zolt
