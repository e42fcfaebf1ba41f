// Round trip: every program of the corpus, written in each of the five syntaxes by its writer
// and read back by the intake with that syntax's reader, behaves as the original program: the
// same drawing calls, board moves, pixels, run errors and variable values over several runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/engine.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "syntax/writers.h"
#include "tests/syntax/program_corpus.h"
#include "tests/syntax/syntax_test_text.h"

namespace zolt::syntax {
namespace {

using test::shown;

// Every call that reaches the canvas, in order, with a colour pattern to read.
class RecordingPainter : public PainterHost {
public:
    // Each override appends the call's name and arguments followed by ';', so the stream keeps
    // every canvas call of all runs in order, and behaviour prints it once after the last run.
    std::ostringstream log;
    void setPenColor(int c) override { log << "pen " << c << ';'; }
    void setPenWidth(int w) override { log << "width " << w << ';'; }
    void setBrushColor(int c) override { log << "brush " << c << ';'; }
    void ellipse(int a, int b, int c, int d) override { log << "ellipse " << a << ',' << b << ',' << c << ',' << d << ';'; }
    void rectangle(int a, int b, int c, int d) override { log << "rect " << a << ',' << b << ',' << c << ',' << d << ';'; }
    void moveTo(int x, int y) override { log << "move " << x << ',' << y << ';'; }
    void lineTo(int x, int y) override { log << "line " << x << ',' << y << ';'; }
    void setPixel(int x, int y, int c) override { log << "pixel " << x << ',' << y << ',' << c << ';'; }
    int pixel(int x, int y) override {
        log << "read " << x << ',' << y << ';';
        // Gives white wherever x is a multiple of 4 or y a multiple of 5, and otherwise one of
        // five grey levels. For example, x=1, y=1 gives (31+17)%5 = 3, which is 0xC0C0C0. A
        // program that reads pixels therefore takes different branches at different points, and
        // each read is logged too.
        return (x % 4 == 0 || y % 5 == 0) ? 0xFFFFFF : (x * 31 + y * 17) % 5 * 0x404040;
    }
    void fill(int x, int y, int b, int a) override { log << "fill " << x << ',' << y << ',' << b << ',' << a << ';'; }
    void drawText(int x, int y, const std::string& t) override { log << "text " << x << ',' << y << ',' << t << ';'; }
};

// A board with a few marks; the computer's moves are recorded and taken.
class RecordingBoard : public BoardHost {
public:
    std::ostringstream log;
    // Indexed as cells[i][j], the same way boardCell and placeComputerMark use it.
    int cells[20][20];
    explicit RecordingBoard(int position) {
        for (auto& column : cells)
            for (int& c : column) c = 1;
        cells[9][9] = 0;
        // The two positions differ in four cells set to 0 and one set to 2, so programs that look
        // at the board may choose different moves in each.
        if (position > 0) {
            cells[10][9] = 0;
            cells[11][9] = 0;
            cells[10][10] = 2;
            cells[12][9] = 0;
        }
    }
    int boardCell(int i, int j) const override { return cells[i][j]; }
    // The move is written into cells as well as logged, so any later boardCell read in the same
    // position sees the 2.
    void placeComputerMark(int i, int j) override {
        log << "mark " << i << ',' << j << ';';
        cells[i][j] = 2;
    }
};

// A 24-bit bitmap image in memory, filled with a pattern.
struct Bitmap {
    static constexpr int kSide = 32;
    std::vector<unsigned char> bytes;
    // Each row of 32 three-byte pixels is padded to a multiple of four bytes: (3*32+3)/4*4 = 96
    // bytes, times 32 rows, plus 54 leading bytes, gives 3126 bytes. The leading 54 bytes stay
    // zero; the rest get 255 where i*37 is divisible by 7 and i%3*60 elsewhere.
    Bitmap() : bytes(54 + (3 * kSide + 3) / 4 * 4 * kSide) {
        for (size_t i = 54; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>((i * 37) % 7 == 0 ? 255 : i % 3 * 60);
    }
    // The view points into bytes, so writes through the engine's buffer land in this object's
    // vector.
    PixelBuffer view() { return {bytes.data(), kSide, kSide}; }
};

// When a run reaches this bound, behaviour adds "limit;" to the record, so a program that loops
// without end still yields a comparable result.
constexpr long long kRunLimit = 3'000'000;

// What one program did over a fixed series of runs.
std::string behaviour(const corpus::Program& program, const std::string& internal) {
    // A fresh engine for every call keeps variables and the run state of one text out of the
    // other's record.
    Engine engine(program.vocabulary);
    engine.setDrawMode(program.drawMode);
    // A failed compile is returned as text rather than asserted, so the caller decides; the
    // round-trip test checks that the reference never contains it.
    if (const int code = engine.CompileProgram(internal)) return "compile error " + std::to_string(code);
    Instruction* entry = engine.entryInstruction();
    std::ostringstream out;

    if (program.vocabulary == VocabularyKind::Board) {
        for (int position = 0; position < 2; ++position) {
            RecordingBoard board(position);
            engine.board = &board;
            engine.ClearVariables({"x", "y", "tit", "tat", "empty"});
            bool moved = false;
            // Every x and y from 1 to 20 is tried, and both loops stop after the first run that
            // ends with a run error, which is taken as a move. The loop steps still add 1 to x and
            // y once more, but they do so in the same way for both texts.
            for (engine.cell("y") = 1; engine.cell("y") <= 20 && !moved; engine.cell("y") += 1)
                for (engine.cell("x") = 1; engine.cell("x") <= 20 && !moved; engine.cell("x") += 1) {
                    engine.stopRun(0);
                    if (engine.RunBounded(entry, kRunLimit) == LockRunEnd::LimitHit) out << "limit;";
                    moved = engine.runError() != 0;
                }
            out << board.log.str() << " error " << engine.runError() << '\n';
        }
        engine.board = nullptr;
    } else {
        RecordingPainter painter;
        Bitmap source, target;
        engine.painter = &painter;
        engine.readBuffer = source.view();
        engine.writeBuffer = target.view();
        // These inputs include a negative value and a zero, so they exercise different coordinates
        // and branches. Variables are not cleared between the four runs, so values left by one run
        // carry into the next.
        const double inputs[][4] = {{100, 60, 5, 7}, {37, 80, 12, 3}, {30, 30, 15, 15}, {-20, 45, 0, 29}};
        for (const auto& in : inputs) {
            engine.cell("a") = in[0];
            engine.cell("b") = in[1];
            engine.cell("x") = in[2];
            engine.cell("y") = in[3];
            engine.stopRun(0);
            if (engine.RunBounded(entry, kRunLimit) == LockRunEnd::LimitHit) out << "limit;";
            out << " error " << engine.runError() << '\n';
        }
        out << painter.log.str() << '\n';
        // Target starts as a copy of a fresh Bitmap, so "untouched" means no byte changed. The
        // hash of all its bytes tells different writes apart even when both texts changed the
        // buffer.
        out << (target.bytes == Bitmap().bytes ? "buffer untouched" : "buffer changed ")
            << std::hash<std::string>{}(std::string(target.bytes.begin(), target.bytes.end())) << '\n';
        engine.painter = nullptr;
    }
    // Variables by name, with values printed exactly (NaN included).
    std::map<std::string, std::string> variables;
    // The names are collected into a std::map so that the printed order depends only on the names.
    // Precision 17 prints each double so that two values that differ in any bit print differently.
    for (const auto& [name, cell] : engine.variables()) {
        std::ostringstream value;
        value.precision(17);
        value << *cell;
        variables[name] = value.str();
    }
    for (const auto& [name, value] : variables) out << shown(name) << '=' << value << ';';
    return out.str();
}

// The internal text the intake makes of a surface text, or the code it stopped with.
struct Reading {
    int code = 0;
    std::string internal;
};
Reading readBack(const std::string& surface, int syntax, VocabularyKind vocabulary) {
    Reading r;
    WorkText text;
    // The internal text is kept whatever the code is. The tests check the code first.
    r.code = TranslateEditorText(text, surface, readerForSyntax(syntax), vocabulary);
    r.internal = text;
    return r;
}

const std::vector<corpus::Program>& programs() {
    // The corpus file is read once, by the first test that asks, and every test after it shares
    // that list.
    static const std::vector<corpus::Program> all = corpus::load();
    return all;
}

// Surface records carry the same header as the internal program they belong to, so this finds the
// original. It returns null if no internal record has that header.
const corpus::Program* internalProgram(const std::string& header) {
    for (const corpus::Program& p : programs())
        if (p.syntax < 0 && p.header == header) return &p;
    return nullptr;
}

TEST(RoundTrip, CorpusIsThere) {
    int internal = 0, surface = 0;
    // Counts internal-notation records (syntax -1) apart from surface records, so an unreadable or
    // emptied corpus fails here and not through silently passing loops.
    for (const corpus::Program& p : programs()) (p.syntax < 0 ? internal : surface)++;
    EXPECT_GE(internal, 50);
    EXPECT_GE(surface, 4);
}

TEST(RoundTrip, EveryProgramReadsBackFromEverySyntax) {
    for (const corpus::Program& program : programs()) {
        if (program.syntax >= 0) continue;
        // Every internal program is compared against its own behaviour, and the ASSERT makes sure
        // that reference ran rather than only failed to compile.
        const std::string reference = behaviour(program, program.text);
        ASSERT_EQ(reference.find("compile error"), std::string::npos) << program.header;
        for (int syntax = 0; syntax < kSyntaxCount; ++syntax) {
            const std::string surface = writeSurface(syntax, program.text, program.vocabulary);
            const Reading reading = readBack(surface, syntax, program.vocabulary);
            ASSERT_EQ(reading.code, 0) << program.header << " in " << kSyntaxNames[syntax] << ":\n" << shown(surface);
            EXPECT_EQ(behaviour(program, reading.internal), reference)
                << program.header << " in " << kSyntaxNames[syntax] << ":\n"
                << shown(surface) << "\nread back as\n" << shown(reading.internal);
        }
    }
}

TEST(RoundTrip, LibrarySurfaceTextsReadBackToTheirPrograms) {
    for (const corpus::Program& program : programs()) {
        if (program.syntax < 0) continue;
        const corpus::Program* original = internalProgram(program.header);
        ASSERT_NE(original, nullptr) << program.header;
        const Reading reading = readBack(program.text, program.syntax, program.vocabulary);
        ASSERT_EQ(reading.code, 0) << program.header;
        // The behaviour is judged with the original's vocabulary and draw mode, and the read-back
        // text is compared with the original's internal text rather than with a stored result.
        EXPECT_EQ(behaviour(*original, reading.internal), behaviour(*original, original->text))
            << program.header << " read back as\n" << shown(reading.internal);
    }
}

TEST(RoundTrip, BehaviourTellsProgramsApart) {
    // The comparison is only as good as what it records: a changed coordinate, a changed board
    // move or a changed variable must show.
    corpus::Program painter{"", VocabularyKind::Painter, zolt::DrawMode::Canvas, -1, ""};
    // Swapping arguments must change the record. Otherwise a writer or reader that reorders
    // arguments would pass unnoticed.
    EXPECT_NE(behaviour(painter, "lineto(a,b);\r\n"), behaviour(painter, "lineto(b,a);\r\n"));
    EXPECT_NE(behaviour(painter, "k=a;\r\n"), behaviour(painter, "k=b;\r\n"));
    corpus::Program buffer{"", VocabularyKind::Painter, zolt::DrawMode::PixelBuffer, -1, ""};
    EXPECT_NE(behaviour(buffer, "point(x,y,white);\r\n"), behaviour(buffer, "point(y,x,white);\r\n"));
    corpus::Program board{"", VocabularyKind::Board, zolt::DrawMode::Canvas, -1, ""};
    EXPECT_NE(behaviour(board, "ifdo(x$3&y$4)move(x,y);d_a_l:pusto();\r\n"),
              behaviour(board, "ifdo(x$4&y$3)move(x,y);d_a_l:pusto();\r\n"));
    const corpus::Program* standard = internalProgram("board n player Standard");
    ASSERT_NE(standard, nullptr);
    // Depends on a corpus record with this exact header and checks that at least one board move
    // reaches the record.
    EXPECT_NE(behaviour(*standard, standard->text).find("mark "), std::string::npos);
}

TEST(RoundTrip, ABasicGotoOutsideEveryIfBlockDoesNotReadBack) {
    // Nothing ends the GOTO's label in Basic, so "GOTO m: y=2" reads as a label "gotom:".
    const std::string basic = writeSurface(kBasic, "m:x=x+1;gotodopol(m);y=2;\r\n", VocabularyKind::Painter);
    // The Basic text must stop the intake with code 52, and the loop below shows that the same
    // program reads back in each of the other four syntaxes.
    EXPECT_EQ(readBack(basic, kBasic, VocabularyKind::Painter).code, 52);
    // Every other syntax reads the same program back.
    for (int syntax : {kZoltRussian, kZoltEnglish, kPascal, kCpp}) {
        const std::string surface = writeSurface(syntax, "m:x=x+1;gotodopol(m);y=2;\r\n", VocabularyKind::Painter);
        EXPECT_EQ(readBack(surface, syntax, VocabularyKind::Painter).code, 0) << kSyntaxNames[syntax];
    }
}

}  // namespace
}  // namespace zolt::syntax
