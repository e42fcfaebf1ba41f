// zoltc effect and zoltc tool, run as processes on picture files.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "painter/canvas/imagefile.h"
#include "tests/painter/library_samples.h"
#include "tests/painter/picture_art.h"
#include "tests/support/zoltc_process.h"

namespace painter {
namespace {

using mindloom::testing::runProgram;
using mindloom::testing::runZoltc;
using mindloom::testing::uniqueTempPath;
using mindloom::testing::writeTempFile;
using testing::art;
using testing::pictureFromArt;

// A picture file written for one test and removed after it.
struct TempPicture {
    std::string path;
    // Each instance gets its own path from uniqueTempPath built on the given name, so files from
    // different tests do not collide.
    TempPicture(const std::string& name, const QImage& picture) : path(uniqueTempPath(name)) {
        // A failed write is recorded as a test failure but construction still finishes, so a later
        // read of this path fails too.
        EXPECT_TRUE(writeImageFile(QString::fromStdString(path), picture));
    }
    // Used for outputs: any file left at the path is removed first, so read() returns a null image
    // until zoltc writes one. The failure tests rely on this to prove nothing was written.
    explicit TempPicture(const std::string& name) : path(uniqueTempPath(name)) { std::remove(path.c_str()); }
    // Removes the file whether or not anything was ever written to it.
    ~TempPicture() { std::remove(path.c_str()); }
    // Tests compare the result through art() or check isNull() to see whether zoltc wrote an
    // output at all.
    QImage read() const { return readImageFile(QString::fromStdString(path)); }
};

// Holds any file content given as a string: program texts, libraries, a truncated BMP, and an
// empty file that is later grown to a huge size. The file is removed when the object goes out of
// scope.
struct TempText {
    std::string path;
    explicit TempText(const std::string& text, const std::string& name = "program.txt")
        : path(writeTempFile(name, text)) {}
    ~TempText() { std::remove(path.c_str()); }
};

// The command reaches runZoltc as one string, so each path is wrapped in single quotes to stay one
// argument.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Five pixels wide and three rows high. Several tests use it as input, and the --show values below
// are checked against these sizes.
const QImage kStart = pictureFromArt("RBG.K\n"
                                     "K.GBR\n"
                                     "..R..\n");

// The second argument of runZoltc is the text given as input. It is empty here because the effect
// reads only picture files.
TEST(EffectCommand, RunsALibraryEffectOverThePictureOrTheSelection) {
    const TempText lib(library_test::painterSample(), "lib.lmo");
    const TempPicture in("in.bmp", kStart), out("out.bmp");
    const auto whole = runZoltc("effect --library " + quoted(lib.path) + " Negative " + quoted(in.path) + " " +
                                    quoted(out.path) + " --show a --show b",
                                "");
    ASSERT_EQ(whole.status, 0) << whole.err;
    // Without --select the effect covers the whole 5 by 3 picture, so a and b print as 5 and 3.
    EXPECT_EQ(whole.out, "a=5\nb=3\n");
    // The expected picture is made with Qt's own invertPixels on a copy, so the effect is checked
    // against Qt and not against a second hand-written picture.
    QImage expected = kStart;
    expected.invertPixels();
    EXPECT_EQ(art(out.read()), art(expected));

    // The same input is used again; only out is overwritten. --select takes X,Y,W,H, so this asks
    // for 3 columns and 5 rows starting at (1,1).
    const auto part = runZoltc("effect --library " + quoted(lib.path) + " Negative --select 1,1,3,5 " +
                                   quoted(in.path) + " " + quoted(out.path) + " --show a --show b",
                               "");
    ASSERT_EQ(part.status, 0) << part.err;
    // The width stays 3 (columns 1 to 3 fit), but the height is cut from 5 to 3-1=2 rows, so a=3
    // and b=2.
    EXPECT_EQ(part.out, "a=3\nb=2\n");  // the selection clipped to the picture
    // Only the selected part changed, and no frame was written.
    EXPECT_EQ(art(out.read()), "RBG.K\n"
                               "KK??R\n"
                               ".K?K.\n");
}

// Each visit copies a pixel's colour one step to the right. With kind 1 the copies are read back
// as the run goes, so the single R spreads along the whole row. With kind 2 reads come from the
// unchanged duplicate, so only x=1 gains an R.
TEST(EffectCommand, ProgramFileWithKindTwoReadsTheDuplicateAndReadsIndexedPictures) {
    const TempText program("point(x+1,y,color(x,y));\n");
    QImage indexed = pictureFromArt("R....\n").convertToFormat(QImage::Format_Indexed8);
    // The input is written with QImage::save as an 8-bit indexed BMP rather than through
    // writeImageFile, so the reading of indexed files is what gets exercised.
    const TempPicture in("in8.bmp"), out("out.png");
    ASSERT_TRUE(indexed.save(QString::fromStdString(in.path), "BMP"));
    // Both kinds write to the same out.png, and each iteration replaces the result of the one
    // before.
    for (const auto& [kind, expected] : {std::pair{"1", "RRRRR\n"}, std::pair{"2", "RR...\n"}}) {
        const auto result = runZoltc("effect --program " + quoted(program.path) + " --kind " + kind + " " +
                                         quoted(in.path) + " " + quoted(out.path),
                                     "");
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(art(out.read()), expected) << "kind " << kind;
    }
}

// The input is 5 by 3. Because of the rectangle call, the counter visits one more column and one
// more row, so n counts 6*4=24 visits instead of 15.
TEST(EffectCommand, SurfaceSyntaxAndCanvasAccessFollowTheHighlighting) {
    // A drawing call puts the program on the canvas: one row and one column more are visited.
    const TempText program("n=n+1;\nrectangle(0,0,0,0);\n");
    const TempPicture in("in.png", kStart), out("out.png");
    const auto result = runZoltc("effect --program " + quoted(program.path) + " --syntax english " + quoted(in.path) +
                                     " " + quoted(out.path) + " --show n",
                                 "");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "n=24\n");
}

// The first drag from (0,0) to (2,2) selects the 2 by 2 block. The second drag grabs it at (1,1)
// and ends at (5,2), an offset of (+4,+1), so a copy lands at columns 4 and 5 of rows 1 and 2. The
// original stays in place, the middle position (3,2) leaves no trace, and the selection frame is
// not part of the output.
TEST(ToolCommand, SelectStrokeThenDragMovesACopyAndWritesNoFrame) {
    const TempPicture in("in.bmp", pictureFromArt("RR....\n"
                                                  "RR....\n"
                                                  "......\n")),
        out("out.bmp");
    const auto result = runZoltc("tool Select " + quoted(in.path) + " " + quoted(out.path) +
                                     " --press 0,0 --move 2,2 --release 2,2 --press 1,1 --move 3,2 --move 5,2",
                                 "");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(art(out.read()), "RR....\n"
                               "RR..RR\n"
                               "....RR\n");
}

// The earlier and larger square at (5,5) leaves nothing behind, the outline uses the pen, and with
// --brush none the inside keeps the background G.
TEST(ToolCommand, LibraryToolWithPenAndNoBrushAndStrokesReplayedInOrder) {
    const TempText lib(library_test::painterSample(), "lib.lmo");
    const TempPicture in("in.bmp", pictureFromArt("GGGGGG\n"
                                                  "GGGGGG\n"
                                                  "GGGGGG\n"
                                                  "GGGGGG\n")),
        out("out.bmp");
    // "Square" spans a rubber band: only the last square of a stroke stays.
    const auto result = runZoltc("tool --library " + quoted(lib.path) + " Square " + quoted(in.path) + " " +
                                     quoted(out.path) + " --pen red --brush none --press 1,0 --move 5,5 --move 4,4",
                                 "");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(art(out.read()), "GRRRGG\n"
                               "GRGRGG\n"
                               "GRRRGG\n"
                               "GGGGGG\n");
}

// In all four directions the pressed point is drawn and the release point is not. For example,
// press 0,1 to release 5,1 fills columns 0 to 4, and press 5,2 to release 1,2 fills columns 2 to
// 5.
TEST(ToolCommand, LineDrawsHorizontalAndVerticalLines) {
    const TempPicture in("in.bmp", pictureFromArt("......\n......\n......\n......\n")), out("out.bmp");
    struct Case {
        const char* drag;
        const char* picture;
    } const cases[] = {
        {"--press 0,1 --move 5,1 --release 5,1", "......\nKKKKK.\n......\n......\n"},
        {"--press 5,2 --move 1,2 --release 1,2", "......\n......\n..KKKK\n......\n"},
        {"--press 3,0 --move 3,3 --release 3,3", "...K..\n...K..\n...K..\n......\n"},
        {"--press 4,3 --move 4,0 --release 4,0", "......\n....K.\n....K.\n....K.\n"},
    };
    // All cases read the same blank input and overwrite out, so each expected picture holds a
    // single line.
    for (const Case& c : cases) {
        const auto result = runZoltc("tool Line " + quoted(in.path) + " " + quoted(out.path) + " " + c.drag, "");
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(art(out.read()), c.picture) << c.drag;
    }
}

// --press, --move and --release give three events, and the test expects the counter to reach 3,
// one run per event.
TEST(ToolCommand, KindOneProgramRunsAtThePressAndEveryMove) {
    const TempText program("n=n+1;lineto(a,b);\n");
    const TempPicture in("in.bmp", pictureFromArt("......\n......\n")), out("out.bmp");
    const auto result = runZoltc("tool --program " + quoted(program.path) + " " + quoted(in.path) + " " +
                                     quoted(out.path) + " --pen 16711680 --press 0,0 --move 3,0 --release 5,1 --show n",
                                 "");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "n=3\n");
    EXPECT_EQ(art(out.read()), "BBBB..\n....B.\n");
}

// With no --library, zoltc falls back on its built-in library, which also supplies Negative and
// Rectangle.
TEST(PainterCommands, WithoutLibraryTheBuiltInDefaultLibraryServes) {
    const TempPicture in("in.bmp", kStart), out("out.bmp");
    const auto effect = runZoltc("effect Negative " + quoted(in.path) + " " + quoted(out.path), "");
    ASSERT_EQ(effect.status, 0) << effect.err;
    QImage expected = kStart;
    expected.invertPixels();
    EXPECT_EQ(art(out.read()), art(expected));

    // A fresh blank input is needed because out now holds the inverted picture from the effect run
    // above.
    const TempPicture blank("blank.bmp", pictureFromArt(".....\n.....\n.....\n"));
    // The drag goes backwards, from (4,2) up to (1,0). The filled area is columns 1 to 3 and rows
    // 0 and 1, so the corner with the larger coordinates is left out even though it was the
    // pressed point.
    const auto tool = runZoltc("tool Rectangle " + quoted(blank.path) + " " + quoted(out.path) + " --press 4,2 --move 1,0", "");
    ASSERT_EQ(tool.status, 0) << tool.err;
    EXPECT_EQ(art(out.read()), ".KKK.\n.KKK.\n.....\n");
}

struct Failure {
    const char* name;
    std::string args;  // IN and OUT are appended unless the case names them
    // The expected exit status. 2 marks a one-line command error from zoltc, and 1 marks an error
    // reported by the program that was run.
    int status;
    // Stderr only has to begin with this text. Where it ends in a newline, as for the missing
    // picture, the whole message is pinned down.
    const char* errStart;
};

TEST(PainterCommands, FailuresExitWithOneClearLineOrTheErrorAndWriteNothing) {
    const TempText lib(library_test::painterSample(), "lib.lmo");
    const TempText negative("point(x,y,white-color(x,y));\n", "negative.txt");
    const TempText badSyntax("point(x,y;\n", "bad.txt");
    const TempText dividing("k=1/0;\n", "divide.txt");
    const TempText endless("k=0;begin:k=k+1;gotodopol(begin);\n", "endless.txt");
    const TempText noRecords("no records here\n", "empty.lmo");
    const TempPicture in("in.bmp", kStart), out("out.bmp");
    // The BMP just written is read back so that cutShort can hold the same bytes minus the last
    // five.
    const std::string whole = mindloom::testing::readWholeFile(in.path);
    const TempText cutShort(whole.substr(0, whole.size() - 5), "cut.bmp");
    // Past the 512 MB a picture file may hold, without writing it: a file with a hole.
    const TempText huge("", "huge.bmp");
    ASSERT_EQ(::truncate(huge.path.c_str(), off_t(600) << 20), 0);
    const std::string inOut = " " + quoted(in.path) + " " + quoted(out.path);
    const std::string useLib = "--library " + quoted(lib.path) + " ";
    // The "output of another kind" case names out.gif as a relative path, not out.path, so the
    // isNull check below is about out.path only.
    const Failure cases[] = {
        {"unknown effect", "effect " + useLib + "Nothing" + inOut, 2, "zoltc: no effect named 'Nothing'"},
        {"unknown tool", "tool " + useLib + "Nothing" + inOut + " --press 1,1", 2, "zoltc: no tool"},
        {"zero-width selection", "effect --program " + quoted(negative.path) + inOut + " --select 0,0,0,2", 2, "zoltc: --select"},
        {"selection beside the picture", "effect --program " + quoted(negative.path) + inOut + " --select 5,0,2,2", 2, "zoltc: --select"},
        {"bad number", "tool --program " + quoted(negative.path) + inOut + " --press 1,x", 2, "zoltc: --press"},
        {"move before press", "tool --program " + quoted(negative.path) + inOut + " --move 1,1", 2, "zoltc: --move"},
        {"bad colour", "tool --program " + quoted(negative.path) + inOut + " --pen pink --press 1,1", 2, "zoltc: --pen"},
        {"missing picture", "effect --program " + quoted(negative.path) + " /nonexistent.bmp " + quoted(out.path), 2,
         "zoltc: cannot read /nonexistent.bmp: No such file or directory\n"},
        {"picture cut short", "effect --program " + quoted(negative.path) + " " + quoted(cutShort.path) + " " + quoted(out.path),
         2, "zoltc: cannot read"},
        {"picture past the file limit", "effect --program " + quoted(negative.path) + " " + quoted(huge.path) + " " + quoted(out.path),
         2, "zoltc: cannot read"},
        {"library without records", "effect --library " + quoted(noRecords.path) + " Negative" + inOut, 2, "zoltc: "},
        {"endless effect", "effect --program " + quoted(endless.path) + " --max-steps 1000" + inOut, 1, "error 200\n"},
        {"endless tool", "tool --program " + quoted(endless.path) + " --max-steps 1000" + inOut + " --press 1,1", 1, "error 200\n"},
        {"bad step count", "tool --program " + quoted(endless.path) + " --max-steps many" + inOut, 2, "zoltc: --max-steps"},
        {"output of another kind", "effect --program " + quoted(negative.path) + " " + quoted(in.path) + " out.gif", 2, "zoltc: out.gif"},
        {"compile error", "effect --program " + quoted(badSyntax.path) + inOut, 1, "error "},
        {"run error in an effect", "effect --program " + quoted(dividing.path) + inOut, 1, "error 110\n"},
        {"run error in a tool", "tool --program " + quoted(dividing.path) + inOut + " --press 1,1", 1, "error 110\n"},
    };
    for (const Failure& c : cases) {
        const auto result = runZoltc(c.args, "");
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
        // rfind with position 0 can only match at the start, so this is a starts-with test on
        // stderr.
        EXPECT_EQ(result.err.rfind(c.errStart, 0), 0u) << c.name << ": " << result.err;
        // A status 2 error must be exactly one line. A program error (status 1) must span exactly
        // four lines, as with "error 200" when --max-steps stops an endless loop.
        if (c.status == 2) EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.name << ": " << result.err;
        else EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 4) << c.name << ": " << result.err;
        // out was removed when it was created and no case may write it, so it must still be
        // unreadable after every case.
        EXPECT_TRUE(out.read().isNull()) << c.name << ": an output was written";
    }
}

// The exact wording for an oversized picture and for a library with no # or @ lines; the test
// above only checks how these messages start.
TEST(PainterCommands, FailureLinesSayWhatIsWrongWithThePictureOrTheLibrary) {
    const TempText noRecords("no records here\n", "empty.lmo");
    const TempText huge("", "huge.bmp");
    ASSERT_EQ(::truncate(huge.path.c_str(), off_t(600) << 20), 0);
    const TempPicture in("in.bmp", kStart), out("out.bmp");
    // No --library is given, so only the picture's size can cause the failure.
    auto result = runZoltc("effect Negative " + quoted(huge.path) + " " + quoted(out.path), "");
    EXPECT_EQ(result.err, "zoltc: cannot read " + huge.path + ": it holds more than 512 MB\n");
    result = runZoltc("effect --library " + quoted(noRecords.path) + " Negative " + quoted(in.path) + " " + quoted(out.path), "");
    EXPECT_EQ(result.err, "zoltc: " + noRecords.path + " holds no program records (no line starting with # or @)\n");
}

// The picture is 64 by 64 and the selection starts at (60,-5). X 60 leaves 64-60=4 columns. Y is
// raised to 0, and the huge height is cut back to all 64 rows. That gives a=4 and b=64.
TEST(EffectCommand, TheSelectionIsClippedToThePictureBeforeTheRun) {
    QImage start(64, 64, QImage::Format_RGB32);
    start.fill(Qt::white);
    const TempPicture in("in.png", start), out("out.png");
    const auto result = runZoltc("effect Negative " + quoted(in.path) + " " + quoted(out.path) +
                                     " --select 60,-5,1000000,1000000 --show a --show b",
                                 "");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "a=4\nb=64\n");
    const QImage written = out.read();
    // Column 59 lies just left of the clipped selection and stays white; columns 60 to 63 are
    // inverted to black down to the last row.
    EXPECT_EQ(written.pixel(59, 0), qRgb(255, 255, 255));
    EXPECT_EQ(written.pixel(60, 0), qRgb(0, 0, 0));
    EXPECT_EQ(written.pixel(63, 63), qRgb(0, 0, 0));
}

// effect and tool are zoltc-pictures', which zoltc finds beside its own file; the other commands
// are zoltc's own and run without it.
TEST(ZoltcParts, AZoltcWithoutItsPictureProgramRunsItsOwnCommandsAndSaysWhatIsMissing) {
    // A copy of zoltc in an empty folder has no zoltc-pictures beside it or in ../lib/mindloom, so
    // it cannot find the picture program.
    const std::filesystem::path folder = uniqueTempPath("zoltc_alone");
    std::filesystem::create_directories(folder);
    const std::string alone = folder / "zoltc";
    // ZOLTC_PATH is the zoltc the tests were built with. Overwriting lets the copy replace a file
    // from an earlier run at the same path.
    std::filesystem::copy_file(ZOLTC_PATH, alone, std::filesystem::copy_options::overwrite_existing);
    const TempPicture in("alone_in.bmp", kStart), out("alone_out.bmp");

    const auto effect = runProgram(alone, "effect Negative " + quoted(in.path) + " " + quoted(out.path), "");
    EXPECT_EQ(effect.status, 2);
    // The message names both places that were searched, in order, followed by the system's reason.
    EXPECT_EQ(effect.err, "zoltc: effect needs zoltc-pictures, which cannot be started (looked for " + folder.string() +
                              "/zoltc-pictures and " + folder.string() +
                              "/../lib/mindloom/zoltc-pictures: No such file or directory)\n");
    EXPECT_FALSE(std::filesystem::exists(out.path));
    // run is zoltc's own command: it reads the program from the input text and prints x as 42.
    const auto run = runProgram(alone, "run --show x", "x=6*7;");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "x=42\n");
    EXPECT_EQ(runProgram(alone, "tool --help", "").status, 0) << "zoltc answers the picture commands' --help itself";

    // Beside zoltc in the build, it runs them with the same arguments, exit status and messages.
    const auto handed = runZoltc("effect Negative " + quoted(in.path) + " " + quoted(out.path) + " --select 0,0,9", "");
    EXPECT_EQ(handed.status, 2);
    EXPECT_EQ(handed.err, "zoltc: --select takes X,Y,W,H, not '0,0,9'\n");
    // Only EXPECTs come before this line, so the folder is removed even when a check fails.
    std::filesystem::remove_all(folder);
}

// Fonts need Qt Gui's application, which zoltc makes only when a run first draws text ("?").
TEST(PainterCommands, ProgramsThatPrintGetTheirFonts) {
    // The program prints 7, and its line ends with a carriage return and line feed. The run must
    // succeed with empty stderr once fonts are needed.
    const TempText program("?7;\r\n", "print.txt");
    const TempPicture in("print_in.bmp", kStart), out("print_out.bmp");
    for (const std::string command : {"effect", "tool"}) {
        // A tool program runs only on mouse events, so the tool run gets one press; the effect
        // needs none.
        const std::string press = command == "tool" ? " --press 1,1" : "";
        const auto result =
            runZoltc(command + " --program " + quoted(program.path) + " " + quoted(in.path) + " " + quoted(out.path) + press, "");
        EXPECT_EQ(result.status, 0) << command << ": " << result.err;
        EXPECT_EQ(result.err, "") << command;
        EXPECT_EQ(out.read().size(), kStart.size()) << command;
    }
}

TEST(ZoltcHelp, EverySubcommandPrintsItsUsage) {
    for (const char* sub : {"compile", "run", "translate", "lock", "quinto", "library", "effect", "tool"}) {
        const auto result = runZoltc(std::string(sub) + " --help", "");
        EXPECT_EQ(result.status, 0) << sub << ": " << result.err;
        // stdout must start with "usage: zoltc " followed by the subcommand's name and a space.
        EXPECT_EQ(result.out.rfind(std::string("usage: zoltc ") + sub + " ", 0), 0u) << sub << ": " << result.out;
    }
    // Only effect and tool have --max-steps N in their usage text.
    EXPECT_NE(runZoltc("effect --help", "").out.find("--max-steps N"), std::string::npos);
    EXPECT_NE(runZoltc("tool --help", "").out.find("--max-steps N"), std::string::npos);
}

}  // namespace
}  // namespace painter
