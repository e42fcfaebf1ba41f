// The library text format: reading records, compiling while reading, the store step, save rules.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/engine.h"

#include "painter/library/librarytext.h"
#include "painter/library/storestep.h"
#include "tests/painter/library_samples.h"

using namespace library;
using library_test::cp1251;

namespace {

// Turns a view into an owning string so that comparisons with literals and failure messages work
// on plain std::string values.
std::string str(std::string_view v) { return std::string(v); }

// Pencil's header "#F1.bmp,11Pencil,1" gives the name, the standard and alive flags ('1', '1'),
// the hint, and kind '1' (Direct); "[n[" gives Canvas. Span 0 is the internal text and
// surfaceText(record, k) reads the k-th of the other five texts.
TEST(LibraryFormat, ReadsHeadersAndSixTextsOfEveryRecord) {
    ProgramLibrary lib;
    // A null engine reads the records without compiling them.
    readLibraryText(lib, library_test::painterSample(), kPainterFormat, nullptr);
    ASSERT_EQ(lib.tools.size(), 2u);
    ASSERT_EQ(lib.effects.size(), 1u);

    const ProgramRecord& pencil = lib.tools[0];
    EXPECT_EQ(pencil.name, "F1.bmp");
    EXPECT_TRUE(pencil.standard);
    EXPECT_TRUE(pencil.alive);
    EXPECT_EQ(pencil.hint, "Pencil");
    EXPECT_EQ(pencil.kind, library::ProgramKind::Direct);
    EXPECT_EQ(pencil.drawMode, zolt::DrawMode::Canvas);
    // The closing ']' starts the next line of the sample, so the text keeps that line's CR LF.
    EXPECT_EQ(str(lib.internalText(pencil)), "lineto(a,b);\r\n");
    // The library holds Windows-1251 bytes, so the expected text is converted the same way before
    // comparing.
    EXPECT_EQ(str(lib.surfaceText(pencil, 0)), cp1251(" Линия до(a,b); "));
    EXPECT_EQ(str(lib.surfaceText(pencil, 1)), " LineTo(A,B);");
    // This text spans three lines of the sample: two CR LF inside, none at the end because ']'
    // follows "End." on the same line.
    EXPECT_EQ(str(lib.surfaceText(pencil, 3)), "Begin\r\n LineTo(a,b); \r\nEnd.");
    EXPECT_EQ(str(lib.surfaceText(pencil, 4)), " LineTo(a,b); ");

    const ProgramRecord& square = lib.tools[1];
    EXPECT_EQ(square.hint, "Square");
    // Kind character '2' in "#F8.bmp,11Square,2" reads as Duplicate, while Pencil's '1' reads as
    // Direct.
    EXPECT_EQ(square.kind, library::ProgramKind::Duplicate);
    EXPECT_EQ(str(lib.internalText(square)), "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\r\nrectangle(0,0,m,m);\r\n");
    EXPECT_EQ(str(lib.surfaceText(square, 2)), "IF (a<b) THEN \r\nm=a\r\n ELSE \r\nm=b\r\nEnd IF\r\n Rectangle(0,0,m,m)");

    const ProgramRecord& negative = lib.effects[0];
    EXPECT_EQ(negative.name, "Negative");
    // In "@Negative,111,1" the three flag characters are standard, alive and group, so the group
    // is the third one, '1'.
    EXPECT_EQ(negative.groupChar(), '1');
    EXPECT_EQ(negative.kind, library::ProgramKind::Direct);
    EXPECT_EQ(negative.drawMode, zolt::DrawMode::PixelBuffer);
    // Spans are 0-based positions in LibraryText with CR LF counted as two characters.
    EXPECT_EQ(lib.text.substr(negative.spans[0].start, 5), "point");
    // "point(x,y,white-color(x,y));" is 28 characters; with CR LF the span is 30 long.
    EXPECT_EQ(negative.spans[0].length, std::string("point(x,y,white-color(x,y));\r\n").size());
}

// Reading then building must give back every input byte, so reader and writer agree on headers,
// brackets and CR LF placement for both formats.
TEST(LibraryFormat, WritingTheRecordsReadGivesTheSameText) {
    for (const auto& [text, format] : {std::pair{library_test::painterSample(), kPainterFormat},
                                       std::pair{library_test::boardSample(), kBoardFormat}}) {
        ProgramLibrary lib;
        readLibraryText(lib, text, format, nullptr);
        EXPECT_EQ(buildLibraryText(lib, format), text);
    }
}

TEST(LibraryFormat, BoardFormatKnowsOnlyEffectRecordsAndNoDrawMode) {
    ProgramLibrary lib;
    // The '#' tool record in front is skipped in the board format, and the effect after it is
    // still read.
    readLibraryText(lib, "#Tool,11x,1\r\n[b[a;]]]]]]\r\n" + library_test::boardSample(), kBoardFormat, nullptr);
    EXPECT_TRUE(lib.tools.empty());
    ASSERT_EQ(lib.effects.size(), 1u);
    EXPECT_EQ(lib.effects[0].name, "Standard");
    // The flags "015" give standard '0' (false), alive '1' and group '5'.
    EXPECT_FALSE(lib.effects[0].standard);
    EXPECT_EQ(lib.effects[0].groupChar(), '5');
    // The second argument says whether the record is written as a tool; false gives the '@' effect
    // form.
    EXPECT_EQ(recordHeader(lib.effects[0], false), "@Standard,015,2");

    ProgramLibrary withMode;
    // The board format reads past a draw-mode character it does not keep.
    readLibraryText(withMode, "@P,011,1\r\n[b[k=1;\r\n]1]2]3]4]5]\r\n", kBoardFormat, nullptr);
    ASSERT_EQ(withMode.effects.size(), 1u);
    EXPECT_EQ(str(withMode.internalText(withMode.effects[0])), "k=1;\r\n");
    // The 'b' read between the brackets is not written back: the board format always writes "[[".
    EXPECT_EQ(buildLibraryText(withMode, kBoardFormat), "@P,011,1\r\n[[k=1;\r\n]1]2]3]4]5]\r\n");
}

TEST(LibraryFormat, DrawModeIsTheLastCharacterBetweenTheBrackets) {
    ProgramLibrary lib;
    // "[nxb[" holds three characters and only the last, 'b', counts; "[[" holds none and falls
    // back to Canvas.
    readLibraryText(lib, "@E,011,1\r\n[nxb[t]1]2]3]4]5]\r\n@F,011,1\r\n[[t]1]2]3]4]5]\r\n", kPainterFormat, nullptr);
    ASSERT_EQ(lib.effects.size(), 2u);
    EXPECT_EQ(lib.effects[0].drawMode, zolt::DrawMode::PixelBuffer);
    EXPECT_EQ(lib.effects[1].drawMode, zolt::DrawMode::Canvas);  // none given
}

// A kind the program does not know is kept as it stood (quinto gives the kind no meaning) and
// runs as Direct; flags other than '1' are off and written as '0', a DrawMode other than 'b' as 'n'.
TEST(LibraryFormat, UnknownCharactersOfTheHeaderAndBlock) {
    // Each case is input, format and expected output. "@Q,x19,7" has flag 'x' written as '0',
    // keeps group '9' and kind '7'; "#F1.bmp,1xHint,z" has alive 'x' written as '0', keeps kind
    // 'z', and draw mode 'q' written as 'n'.
    for (const auto& [text, format, written] : {
             std::tuple{"@Q,x19,7\r\n[[t]1]2]3]4]5]\r\n", kBoardFormat, "@Q,019,7\r\n[[t]1]2]3]4]5]\r\n"},
             std::tuple{"#F1.bmp,1xHint,z\r\n[q[t]1]2]3]4]5]\r\n", kPainterFormat,
                        "#F1.bmp,10Hint,z\r\n[n[t]1]2]3]4]5]\r\n"},
         }) {
        SCOPED_TRACE(text);
        ProgramLibrary lib;
        readLibraryText(lib, text, format, nullptr);
        ASSERT_EQ(lib.recordCount(), 1u);
        // The format's toolRecords switch decides which list the single record landed in.
        const ProgramRecord& record = format.toolRecords ? lib.tools[0] : lib.effects[0];
        EXPECT_NE(record.kind, ProgramKind::Direct);
        EXPECT_NE(record.kind, ProgramKind::Duplicate);
        // 'q' is not 'b', so both cases run on the Canvas.
        EXPECT_EQ(record.drawMode, zolt::DrawMode::Canvas);
        EXPECT_EQ(buildLibraryText(lib, format), written);
    }
}

// Copies Negative twice as user records; one stays alive and one is deleted, to check which
// records a save keeps.
TEST(LibraryFormat, SaveKeepsStandardRecordsAndDropsDeletedOnesOfTheUser) {
    ProgramLibrary lib;
    readLibraryText(lib, library_test::painterSample(), kPainterFormat, nullptr);
    // Deleting a standard record only clears its flag; the record stays in the list.
    lib.tools[0].alive = false;  // standard tool deleted: written with AliveFlag '0'
    // Mine is a user copy (standard false, still alive), so it is written with "011".
    lib.effects.push_back(lib.effects[0]);
    lib.effects[1].name = "Mine";
    lib.effects[1].standard = false;
    lib.effects.push_back(lib.effects[1]);
    lib.effects[2].name = "Gone";
    // Gone is a user record with alive false, the one combination the build leaves out.
    lib.effects[2].alive = false;  // the user's effect deleted: dropped

    const std::string saved = buildLibraryText(lib, kPainterFormat);
    // The header of Pencil now reads "10": standard kept, alive '0'.
    EXPECT_EQ(saved.find("#F1.bmp,10Pencil,1\r\n[n[lineto(a,b);"), 0u);
    EXPECT_NE(saved.find("@Mine,011,1\r\n[b[point("), std::string::npos);
    EXPECT_EQ(saved.find("Gone"), std::string::npos);
    // Tools come first even when an effect was read before them.
    EXPECT_LT(saved.find("#F8.bmp"), saved.find("@Negative"));

    // Reading the saved text back shows the deleted standard tool still present but dead and the
    // dropped user record gone for good.
    ProgramLibrary again;
    readLibraryText(again, saved, kPainterFormat, nullptr);
    ASSERT_EQ(again.tools.size(), 2u);
    EXPECT_FALSE(again.tools[0].alive);
    ASSERT_EQ(again.effects.size(), 2u);
    EXPECT_EQ(again.effects[1].name, "Mine");
    // Mine was copied from Negative with its spans, so both name the same internal text.
    EXPECT_EQ(str(again.internalText(again.effects[1])), str(lib.internalText(lib.effects[0])));
}

// Builds the board sample plus a second effect, compiling each program as it is read so that a
// jump may name a label defined later in the same program.
TEST(LibraryFormat, CompilesEveryProgramWhileReadingWithJumpsToLaterLabels) {
    zolt::Engine engine(zolt::VocabularyKind::Board);
    ProgramLibrary lib;
    readLibraryText(lib, library_test::boardSample() + "@Second,011,1\r\n[[k=k+5;\r\n]1]2]3]4]5]\r\n", kBoardFormat,
                    &engine);
    ASSERT_EQ(lib.effects.size(), 2u);
    ASSERT_NE(lib.effects[0].code, nullptr);
    ASSERT_NE(lib.effects[1].code, nullptr);
    // Each record gets a separate compiled program.
    EXPECT_NE(lib.effects[0].code, lib.effects[1].code);

    engine.RunProgram(lib.effects[0].code);
    EXPECT_EQ(engine.runError(), 0);
    EXPECT_EQ(engine.cell("k"), 0.0);  // jumped over
    // Only the instruction after the label ran, giving n the value 2.
    EXPECT_EQ(engine.cell("n"), 2.0);
    engine.RunProgram(lib.effects[1].code);
    // Cells persist across runs of the engine: k was still 0, so k=k+5 gives 5.
    EXPECT_EQ(engine.cell("k"), 5.0);
}

// Each record's program is compiled under that record's draw mode, which the reader hands to the
// engine first.
TEST(LibraryFormat, DrawModeOfTheRecordIsTheOneItsProgramIsCompiledUnder) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    ProgramLibrary lib;
    readLibraryText(lib, library_test::painterSample(), kPainterFormat, &engine);
    // The hint names the tool in a failure message.
    for (const ProgramRecord& record : lib.tools) EXPECT_NE(record.code, nullptr) << record.hint;
    ASSERT_NE(lib.effects[0].code, nullptr);
    // The last program read was compiled in buffer mode: the engine was told so.
    EXPECT_EQ(engine.drawMode(), zolt::DrawMode::PixelBuffer);
}

// storeProgramTexts puts the internal text into span 0, the typed text into the surface whose
// index is given, and writer(k, internal) into each other surface, all appended to the end of the
// library text.
TEST(StoreStep, AppendsSixTextsAndKeepsTheOldOnes) {
    ProgramLibrary lib;
    readLibraryText(lib, library_test::painterSample(), kPainterFormat, nullptr);
    const std::string before = lib.text;
    ProgramRecord& pencil = lib.tools[0];
    // The stub tags each text with its index, so the checks can see which surface each call
    // filled.
    const SurfaceWriter writer = [](int k, std::string_view internal) {
        return "w" + std::to_string(k) + ":" + std::string(internal);
    };
    // Index 1 is the surface that was typed, so it alone skips the writer.
    const StoreResult result = storeProgramTexts(lib, pencil, "line(0,0,a,b);\r\n", "Line(0,0,a,b)", 1, writer);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(lib.text.substr(0, before.size()), before);  // only grows
    // The new internal text begins right where the old library text ended.
    EXPECT_EQ(pencil.spans[0].start, before.size());
    EXPECT_EQ(str(lib.internalText(pencil)), "line(0,0,a,b);\r\n");
    EXPECT_EQ(str(lib.surfaceText(pencil, 0)), "w0:line(0,0,a,b);\r\n");
    EXPECT_EQ(str(lib.surfaceText(pencil, 1)), "Line(0,0,a,b)");  // as typed
    EXPECT_EQ(str(lib.surfaceText(pencil, 4)), "w4:line(0,0,a,b);\r\n");
    // The six new spans lie back to back in order: each starts at the end of the one before.
    for (int span = 1; span < kSpanCount; ++span)
        EXPECT_EQ(pencil.spans[span].start, pencil.spans[span - 1].start + pencil.spans[span - 1].length);

    // Saving writes the new texts only.
    const std::string saved = buildLibraryText(lib, kPainterFormat);
    // The build writes only the texts the spans name, so the old bytes left in the library text
    // are not saved.
    EXPECT_NE(saved.find("[n[line(0,0,a,b);\r\n]w0:"), std::string::npos);
    EXPECT_EQ(saved.find("lineto(a,b)"), std::string::npos);
}

// The writer returns a text holding ']', the character that closes a text in the file; the store
// must refuse before changing anything.
TEST(StoreStep, RefusesATextThatWouldBreakTheFile) {
    ProgramLibrary lib;
    readLibraryText(lib, library_test::boardSample(), kBoardFormat, nullptr);
    const std::string before = lib.text;
    // A copy of the spans, to prove the refused store leaves them as they were.
    const auto spans = lib.effects[0].spans;
    const SurfaceWriter broken = [](int, std::string_view) { return std::string("a]b"); };
    const StoreResult result = storeProgramTexts(lib, lib.effects[0], "k=1;\r\n", "k=1", 1, broken);
    // Code 10 is the refusal; offending names the character that caused it.
    EXPECT_EQ(result.code, 10);
    EXPECT_EQ(result.offending, ']');
    EXPECT_EQ(lib.text, before);
    EXPECT_EQ(lib.effects[0].spans, spans);
}

// A record added to an empty library, filled through the writers the Painter vocabulary provides.
TEST(StoreStep, TheSyntaxLayersWritersGiveTheOtherFourTexts) {
    ProgramLibrary lib;
    ProgramRecord& record = lib.effects.emplace_back();
    const std::string internal = "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\r\nrectangle(0,0,m,m);\r\n";
    const SurfaceWriter writers = syntaxWriters(zolt::VocabularyKind::Painter);
    // Surface 3 is the typed one here, so it is kept as given and the writers make the other four.
    ASSERT_EQ(storeProgramTexts(lib, record, internal, "typed text", 3, writers).code, 0);
    EXPECT_EQ(str(lib.surfaceText(record, 3)), "typed text");
    for (int k : {0, 1, 2, 4}) {
        EXPECT_EQ(str(lib.surfaceText(record, k)), writers(k, internal)) << k;
        // Every generated surface differs from the internal text, so the writers do change it.
        EXPECT_NE(str(lib.surfaceText(record, k)), internal) << k;
    }
}

struct NameCase {
    const char* name;
    bool valid;
};

// A rejected name must come with a reason in why and an accepted one with none. Commas, '#', '@',
// brackets, line breaks, tabs, an empty name and the 40-character name are all refused.
TEST(ProgramNames, OnlyNamesTheFormatCanCarryAreAccepted) {
    const NameCase cases[] = {
        {"Ivanov", true},       {"Мой вариант 2", true}, {"", false},         {"a,b", false},
        {"a#b", false},         {"@home", false},        {"x[1]", false},     {"end]", false},
        {"two\r\nlines", false}, {"tab\there", false},    {"1234567890123456789012345678901234567890", false},
    };
    for (const NameCase& c : cases) {
        std::string why;
        // Names are tested in the library's Windows-1251 encoding, as they would be stored.
        EXPECT_EQ(isValidProgramName(cp1251(c.name), &why), c.valid) << c.name;
        EXPECT_EQ(why.empty(), c.valid) << c.name;
    }
    // An empty hint is accepted, while a comma is refused since in "#F1.bmp,11Pencil,1" a comma
    // ends the hint.
    EXPECT_TRUE(isValidToolHint("", nullptr));
    EXPECT_FALSE(isValidToolHint("Big, round", nullptr));
}

}  // namespace
