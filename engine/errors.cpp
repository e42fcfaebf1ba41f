// The error table: category, message and hint lines, the help topic of every code and the title
// of its help page.
#include "engine/errors.h"

#include "engine/errortitles.h"

namespace zolt {
namespace {

// The hint line every code gets; describeError replaces it only for kUndefinedLabel, whose hint
// names the label instead.
constexpr const char* kUseHelp = "Use help";
// Category line shared by most reader and compiler rows, and set directly for kNameTooLong, the
// one name-built code whose category is not "Error".
constexpr const char* kSyntactic = "Syntactic mistake";
constexpr const char* kIllegal = "illegal operation";

// One row per code whose lines need no ErrorDetails: describeError copies category, message and
// helpTopic from it, and errorTitle uses its title or, without one, its trimmed message.
struct FixedRow {
    int code;
    int helpTopic;
    const char* category;
    const char* message;
    // Left out by most rows through this default, so errorTitle falls back to the message, e.g.
    // kDivisionByZero gets the title "Division by zero".
    const char* title = nullptr;  // of the help page; none: the message without its blanks
};

// Rows whose texts do not depend on names.
constexpr FixedRow kFixedRows[] = {
    {kClosingBracketNotOpened, 1020, kSyntactic, "Closing bracket ) without opening it ("},
    {kClosingBracketMissing, 1025, kSyntactic, "There is no closing bracket )"},
    {kIfWithoutThen, 1003, "Error", "Word IF without THEN"},
    {kThenWithoutIf, 1004, "Error", "Before a word THEN is not present IF"},
    {kElseWithoutIfThen, 1005, "Error", "Before a word ELSE is not present IF THEN"},
    {kLabelAfterOperator, 1052, kSyntactic, "The name of a label mustn't include operator"},
    {kMisusedAssignment, 1054, kSyntactic, "Misuse ="},
    {kNothingBetweenBrackets, 1056, kSyntactic, "symbol between brackets is missed )("},
    {kExpressionTooDifficult, 1098, kSyntactic, "Too difficult expression"},
    {kDivisionByZero, 1110, kIllegal, "Division by zero"},
    {kNegativeSquareRoot, 1120, kIllegal, " Square root of a negative number"},
    {kNegativeLogarithm, 1130, kIllegal, "The logarithm of a negative number"},
    {kTangentPole, 1140, kIllegal, "tg of the inadmissible angle"},
    {kArcsinOutOfRange, 1150, kIllegal, "Arcsin Error!"},
    {kArccosOutOfRange, 1160, kIllegal, "Arccos Error!"},
    {kRunStopped, 2000, "Performance of the order", "  was interrupted.", "The program was interrupted (STOP)"},
    {kCompileStopped, 2100, "Performance of reading of the program", "  was interrupted.",
     "Reading of the program was interrupted (STOP)"},
    {kMoveOffBoard, 1201, "Out field", "  ", "Out field"},
    {kMoveToBusySquare, 1202, "Move to busy square", " ", "Move to busy square"},
    // Limits of the notation that a text can go beyond.
    {kLabelTooLong, 1062, kSyntactic, "The name of a label is longer than 35 characters"},
    {kTooManyOpenConditionals, 1064, kSyntactic, "More than 10 conditions are open at once"},
    {kElseWithoutConditional, 1065, kSyntactic, "ELSE without an open condition"},
    {kEndWithoutConditional, 1066, kSyntactic, "End of a condition without an open condition"},
    {kExpressionNotReducible, 1067, kSyntactic, "The expression cannot be read: check the brackets"},
    {kAssignmentToNothing, 1068, kSyntactic, "Assignment without a name before ="},
    {kCommaOutsideCall, 1069, kSyntactic, "Comma outside the brackets of a function call"},
    {kConditionNotClosed, 1071, kSyntactic, "A condition is not closed at the end of the program"},
    {kStatementNotEnded, 1072, kSyntactic, "The last statement of the program is not ended with ;"},
    // Limits of the syntax readers.
    {kTooManyIfBlocks, 1031, kSyntactic, "More than 9 IF blocks are nested in each other"},
    {kConditionsTooDeep, 1032, kSyntactic, "More than 12 conditions of IF are nested in each other"},
    {kBlockIfWithoutEndIf, 1041, kSyntactic, "IF ... THEN block without End IF"},
    {kIncrementWithoutName, 1042, kSyntactic, "++, --, +=, -=, *= or /= without a variable before it"},
    {kIfBlockLeftOpen, 1043, kSyntactic, "IF block is not closed: does a name contain a key word?"},
    {kLockReadingTooLong, 1099, "Performance of reading of the program", "  was interrupted.",
     "Reading of the program was interrupted"},
};

// The page titles of the codes whose message lines hold a name.
struct NamedTitle {
    int code;
    const char* title;
};
// Titles for the codes that the switch in describeError builds from ErrorDetails; errorTitle
// searches here before kFixedRows, so these codes need no fixed row.
constexpr NamedTitle kNamedTitles[] = {
    {kIllegalSymbol, "Illegal symbol in the text of the program"},
    {kUndefinedLabel, "Go to Undefined label"},
    {kLabelDefinedTwice, "Multiple declaration for the label"},
    {kUndefinedFunction, "Undefined function of one argument"},
    {kUndefinedMultiArgumentFunction, "Undefined function of several arguments"},
    {kWrongArgumentCount, "Too few or extra parameters in a call"},
    {kConstantAssigned, "A constant cannot be changed"},
    {kNameTooLong, "A name longer than 39 characters"},
    {kTooManyArguments, "More than 9 parameters in a call"},
};

}  // namespace

// Starts from category "Error", an empty message, the "Use help" hint and topic 0, then looks the
// code up in kFixedRows with a linear scan that returns at the first match. Only codes missing
// there reach the switch. A code in neither place keeps the empty message and topic 0.
ErrorText describeError(int code, const ErrorDetails& d) {
    // Example: kDivisionByZero matches a fixed row and returns with category "illegal operation",
    // message "Division by zero", hint "Use help" and topic 1110.
    ErrorText t{"Error", "", kUseHelp, 0};
    for (const FixedRow& row : kFixedRows) {
        if (row.code == code) {
            t.category = row.category;
            t.message = row.message;
            t.helpTopic = row.helpTopic;
            return t;
        }
    }
    switch (code) {
        case kIllegalSymbol:
            t.message = "illegal symbol  " + d.character + "   in the text of the program";
            t.helpTopic = 1001;
            break;
        case kUndefinedLabel:
            t.message = "Go to Undefined label";
            t.hint = "Look at Go to  " + d.label;
            t.helpTopic = 1006;
            break;
        case kLabelDefinedTwice:
            t.message = "Multiple declaration for the label - " + d.label;
            t.helpTopic = 1007;
            break;
        // Both codes share one message; the topic alone tells them apart: 1080 for
        // kUndefinedFunction, 1090 for the several-argument code.
        case kUndefinedFunction:
        case kUndefinedMultiArgumentFunction:
            t.message = "undefined function  <" + d.name + ">";
            t.helpTopic = code == kUndefinedFunction ? 1080 : 1090;
            break;
        // The text is chosen by details.tooFew; with name "f" and tooFew set, the message is
        // "Error f>  Too few parameters in call to function".
        case kWrongArgumentCount:
            t.message = "Error " + d.name +
                        (d.tooFew ? ">  Too few parameters in call to function" : ">  Extra parameter in call to function");
            t.helpTopic = 1095;
            break;
        case kConstantAssigned:
            t.message = "Constant  <" + d.name + "> have tried to change";
            t.helpTopic = 1097;
            break;
        case kNameTooLong:
            t.category = kSyntactic;
            t.message = "The name <" + d.name + "> is longer than 39 characters";
            t.helpTopic = 1061;
            break;
        case kTooManyArguments:
            t.message = "Error " + d.name + ">  More than 9 parameters in call to function";
            t.helpTopic = 1063;
            break;
        default:
            break;
    }
    return t;
}

// Looks in kNamedTitles first, then in kFixedRows, and returns an empty string for a code in
// neither.
std::string errorTitle(int code) {
    for (const NamedTitle& row : kNamedTitles)
        if (row.code == code) return row.title;
    for (const FixedRow& row : kFixedRows) {
        if (row.code != code) continue;
        // Rows whose message is only blanks or a fragment, such as kMoveOffBoard or kRunStopped,
        // carry an explicit title, so trimming never has to build one from them.
        if (row.title) return row.title;
        std::string title = row.message;
        // Trims blanks at both ends, e.g. " Square root of a negative number" becomes "Square root
        // of a negative number". An all-blank message ends up empty, because erase(0, npos) clears
        // it and npos + 1 wraps to 0.
        title.erase(0, title.find_first_not_of(' '));
        title.erase(title.find_last_not_of(' ') + 1);
        return title;
    }
    return {};
}

// The name is appended right after the fixed text with no separator, and then ">" is added.
std::string programLine(const std::string& programName) { return "Error in the program" + programName + ">"; }

}  // namespace zolt
