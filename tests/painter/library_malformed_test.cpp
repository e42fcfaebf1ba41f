// Library files that are damaged in every way a file can be: all of them load without a crash.
#include <gtest/gtest.h>

#include "engine/engine.h"

#include <random>
#include <vector>

#include "painter/library/librarytext.h"
#include "painter/library/richtext.h"
#include "tests/painter/library_samples.h"

using namespace library;

namespace {

// Every span of every record lies inside LibraryText.
void expectSpansInside(const ProgramLibrary& lib) {
    // Walks both record lists, tools and effects, and every span of each record.
    for (const auto* list : {&lib.tools, &lib.effects}) {
        for (const ProgramRecord& record : *list) {
            for (const TextSpan& span : record.spans) {
                ASSERT_LE(span.start, lib.text.size());
                // Written as length <= size - start rather than start + length <= size so the sum
                // cannot overflow; the check above keeps the subtraction from wrapping.
                ASSERT_LE(span.length, lib.text.size() - span.start);
            }
        }
    }
}

// Reads every prefix of the painter sample, from empty to whole, both as RTF and as plain text,
// compiling each one with an engine so that cut programs reach the compiler too.
TEST(MalformedLibrary, EveryTruncationOfAFileLoads) {
    const std::string full = library_test::painterSample();
    const std::string rtf = toRichText(full);
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    for (std::size_t cut = 0; cut <= rtf.size(); ++cut) {
        ProgramLibrary lib;
        // libraryTextFromFile takes the library text out of the RTF container before it is read.
        readLibraryText(lib, libraryTextFromFile(std::string_view(rtf).substr(0, cut)), kPainterFormat, &engine);
        expectSpansInside(lib);
    }
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        ProgramLibrary lib;
        readLibraryText(lib, full.substr(0, cut), kPainterFormat, &engine);
        expectSpansInside(lib);
    }
}

// Each case gives the names that must be read, how many records must be left out as cut short, and
// how many fields hold control characters.
TEST(MalformedLibrary, RecordsCutShortAreLeftOutAndCounted) {
    struct Case {
        const char* text;
        std::vector<std::string> offered;
        std::size_t leftOut;
        std::size_t controlFields;
    };
    // The third case loses its last texts when the next header starts; the fourth keeps both
    // records but counts two fields with control bytes.
    const Case cases[] = {
        {"@Cut,011,1\r\n[[k=1;\r\n]one]tw", {}, 1, 0},                                  // the file ends in a text
        {"@A,011,1\r\n[[k=1;]1]2]3]4]5]\r\n@Cut,01", {"A"}, 1, 0},                        // ... in a header
        {"@Cut,011,1\r\n[[k=1;]1]2]@B,011,1\r\n[[k=2;]1]2]3]4]5]", {"B"}, 1, 0},          // the next header cuts it
        {"@A\x1b[2J,011,1\r\n[[k=1;]1]2]3]4]5]\r\n@B,01\x07,1\r\n[[k=2;]1]2]3]4]5]", {"A\x1b[2J", "B"}, 0, 2},
        {"@A,011,1\r\n[[k=1;]1]2]3]4]5]\r\n", {"A"}, 0, 0},
    };
    for (const Case& c : cases) {
        ProgramLibrary lib;
        const ReadReport report = readLibraryText(lib, c.text, kBoardFormat, nullptr);
        std::vector<std::string> names;
        for (const ProgramRecord& r : lib.effects) names.push_back(r.name);
        EXPECT_EQ(names, c.offered) << c.text;
        EXPECT_EQ(report.recordsLeftOut, c.leftOut) << c.text;
        EXPECT_EQ(report.controlCharacterFields, c.controlFields) << c.text;
        // damaged() is true exactly when either count is above zero.
        EXPECT_EQ(report.damaged(), c.leftOut + c.controlFields > 0) << c.text;
    }
}

// A fixed seed makes the 50 rounds of 4000 random bytes the same on every run.
TEST(MalformedLibrary, BinaryBytesLoad) {
    std::mt19937 random(7);
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(4000, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        // Odd rounds start like RTF, so both the container reader and the plain reader get random
        // input.
        if (round % 2) bytes.insert(0, "{\\rtf1 ");
        // Sprinkle the format's own marks so that the state machine visits every state.
        for (std::size_t i = 0; i < bytes.size(); i += 37) bytes[i] = "#@[],"[i % 5];
        ProgramLibrary lib;
        readLibraryText(lib, libraryTextFromFile(bytes), kPainterFormat, &engine);
        expectSpansInside(lib);
        // No NUL byte of the input may reach the library text.
        EXPECT_EQ(lib.text.find('\0'), std::string::npos);
    }
}

// Each case gives text with missing or stray brackets and the number of effects that must still be
// read from it.
TEST(MalformedLibrary, RecordsWithoutTheirBracketsAreReadOn) {
    struct Case {
        const char* text;
        std::size_t records;
    };
    const Case cases[] = {
        {"@A,011,1\r\nk=1;]x]x]x]x]x]\r\n@B,011,1\r\n[[k=2;\r\n]1]2]3]4]5]\r\n", 1},  // B after A without texts
        {"[[k=1;]]]]]]@B,011,1\r\n[[k=2;\r\n]1]2]3]4]5]\r\n", 1},  // brackets before any header
        {"@A,011,1\r\n[k=1;]1]2]3]4]5]", 0},                    // one bracket only
        {"@A\r\n[[k=1;]]]]]]", 0},                              // header without commas
        {"]]]]]]][[[[[[", 0},
    };
    zolt::Engine engine(zolt::VocabularyKind::Board);
    for (const Case& c : cases) {
        ProgramLibrary lib;
        readLibraryText(lib, c.text, kBoardFormat, &engine);
        EXPECT_EQ(lib.effects.size(), c.records) << c.text;
        expectSpansInside(lib);
    }
}

// Each text is broken RTF: a group never closed, extra closing braces, deep nesting, or a control
// word cut off at the end of the file.
TEST(MalformedLibrary, UnbalancedRichTextGroupsLoad) {
    const std::string cases[] = {
        "{\\rtf1{\\fonttbl{\\f0 Arial;}@A,011,1\\par [[k=1;\\par ]1]2]3]4]5]",  // font table never closed
        "{\\rtf1 @A,011,1\\par [[k=1;\\par ]1]2]3]4]5]}}}}}",
        "{\\rtf1 {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{",
        "{\\rtf1 \\'",
        "{\\rtf1 \\'4",
        "{\\rtf1 \\u",
        "{\\rtf1 \\u-",
        "{\\rtf1 \\bin999999999 x",
        "{\\rtf1 \\",
    };
    for (const std::string& rtf : cases) {
        ProgramLibrary lib;
        readLibraryText(lib, libraryTextFromFile(rtf), kBoardFormat, nullptr);
        expectSpansInside(lib);
    }
    // With the extra closing braces ignored, the one record is read, and "k=1;\par " gives
    // "k=1;\r\n": \par becomes CR LF and the space after it only ends the control word.
    ProgramLibrary lib;
    readLibraryText(lib, libraryTextFromFile(cases[1]), kBoardFormat, nullptr);
    ASSERT_EQ(lib.effects.size(), 1u);
    EXPECT_EQ(lib.internalText(lib.effects[0]), "k=1;\r\n");
}

}  // namespace
