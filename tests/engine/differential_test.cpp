// The fast form does what the chain does: every program of the corpora and many random ones run
// both ways, and every cell, host call, printed text, run error and message point must agree.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/disassembler.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "tests/engine/chain_and_fast.h"
#include "tests/engine/engine_test_support.h"
#include "tests/syntax/program_corpus.h"

namespace zolt {
namespace {

using differential::compare;

std::string internalText(const syntax::corpus::Program& program) {
    if (program.syntax < 0) return program.text;
    syntax::WorkText text;
    const int code = syntax::TranslateEditorText(text, program.text, syntax::readerForSyntax(program.syntax),
                                                 program.vocabulary);
    return code == 0 ? std::string(text) : std::string();
}

TEST(ChainAndFastForm, AgreeOnTheProgramCorpus) {
    const auto programs = syntax::corpus::load(MINDLOOM_SOURCE_DIR "/tests/syntax/program_corpus.txt");
    ASSERT_GT(programs.size(), 40u);
    for (const auto& program : programs) {
        const std::string text = internalText(program);
        ASSERT_FALSE(text.empty()) << program.header;
        EXPECT_EQ(compare(text, program.vocabulary, program.drawMode), "") << program.header;
        // Every program also runs in the other draw mode, where "point" and "color" differ.
        const DrawMode other = program.drawMode == DrawMode::PixelBuffer ? DrawMode::Canvas : DrawMode::PixelBuffer;
        EXPECT_EQ(compare(text, program.vocabulary, other), "") << program.header << " in mode " << storedChar(other);
    }
}

// An observer that only lets runs go on changes nothing a run does, its message points included.
TEST(ChainAndObservedRun, AgreeOnTheProgramCorpus) {
    const auto programs = syntax::corpus::load(MINDLOOM_SOURCE_DIR "/tests/syntax/program_corpus.txt");
    for (const auto& program : programs) {
        const std::string text = internalText(program);
        EXPECT_EQ(compare(text, program.vocabulary, program.drawMode, true), "") << program.header;
    }
    EXPECT_EQ(compare("begin:k=k+1;gotodopol(begin);", VocabularyKind::Painter, DrawMode::Canvas, true), "");
}

TEST(ChainAndFastForm, AgreeOnTheBoardTestPrograms) {
    const std::filesystem::path folder = MINDLOOM_SOURCE_DIR "/tests/boardgame/programs";
    int seen = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream editor;
        editor << in.rdbuf();
        syntax::WorkText text;
        if (syntax::TranslateEditorText(text, editor.str(), syntax::readerForSyntax(1), VocabularyKind::Board) != 0)
            continue;
        ++seen;
        EXPECT_EQ(compare(std::string(text), VocabularyKind::Board, DrawMode::Canvas), "") << file.path();
    }
    EXPECT_GT(seen, 2);
}

// Where joined and linked-over instructions meet errors, loops and the step budgets.
TEST(ChainAndFastForm, AgreeWhereInstructionsAreJoined) {
    const char* const programs[] = {
        "r=7;r=a/0;after=1;",                                   // a failing division fused into its assignment
        "ifdo(b/0)r=1;d_a_l:pusto();",                          // and into a conditional
        "c=0/0;ifdo(c$c)r=1;elsed:r=2;d_a_l:pusto();",          // NaN compared
        "ifdo(0/0)r=1;elsed:r=2;d_a_l:pusto();",                // a folded NaN is not zero
        "r=2^10;s=-1;t=(3$3);ifdo(1<2)u=1;elsed:u=2;d_a_l:pusto();",  // folded constants
        "ifdo(5-5)r=1;elsed:r=2;d_a_l:pusto();",
        "l:gotodopol(l);",                                      // a loop of one jump
        "l:pusto();gotodopol(m);m:gotodopol(l);",               // of jumps and pusto only
        "k=0;l:k=k+1;m=k*2;ifdo(m>0)gotodopol(l);d_a_l:pusto();",  // seven steps a round
        "k=0;l:k=k+1;ifdo(k<3)gotodopol(l);d_a_l:pusto();",
        "ifdo(a)elsed:r=2;d_a_l:pusto();",                      // an empty then-part
        "ifdo(a>b)ifdo(b>x)r=1;elsed:r=2;d_a_l:pusto();d_a_l:pusto();pusto();pusto();",
        "c=color(x,y);point(x,y,white-c);point(x+1,y,c);r=sgn(a-b);s=abs(-a);t=int(b);",
        "m=remainder(a,3);?m;n=sin(a)+cos(b);ifdo(n)?n;d_a_l:pusto();",
        "coloroflines=red;widthoflines=a;lineto(a,b);line(0,0,x,y);painting(1,2,3,color(1,2));",
        "s=square(x,y);ifdo(s$empty)move(x,y);d_a_l:pusto();",
        "k=k+1;ifdo(k>3)move(25,1);d_a_l:pusto();",
        "5=3;r=5;",                                             // an assignment to a literal
        // The pixel buffer off its rows: halves, edges, NaN, huge coordinates and colours.
        "i=exp(1000);n=i-i;point(x-0.5,y,color(x+0.5,y-0.5));point(n,y,1);point(x,y,n);m=color(n,1);"
        "k=color(1e300,-1e300);point(x,i,3);point(-i,y,4);point(x,y,i);",
        "point(x*1e10,y,x);point(7-x-0.25,y,-1);point(x,y,2^31);point(x,4.99,1e20);point(x,y,-0.5);"
        "point(x,y+0.999,16777216*3+x*7.5);k=color(6.999,x-1);",
        // Costly functions on arguments that repeat, change sign of zero or NaN, and get refused.
        "r=sin(a);s=sin(a)+cos(a);t=ln(abs(x-3)-1);u=sqroot(y-2);v=exp(x*300);w=arcsin(x/6);q=tg(y);",
        "i=exp(1000);n=i-i;m=-n;r=sin(n);s=sin(m);z=0*(0-1);t=sqroot(z);u=sqroot(0);v=ln(z);w=sin(z);q=arctg(m);",
        "an=20*3.14159265359/180;"
        "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));",
        "x=x+2;point(x,y,color(x,y)+1);",                      // a walk the program hurries
        "ifdo(x>2)y=y+1;d_a_l:pusto();m=sin(y);",
        "x=0;",                                                 // and one it never lets end
    };
    for (const char* program : programs) {
        for (VocabularyKind vocabulary : {VocabularyKind::Painter, VocabularyKind::Board})
            for (DrawMode mode : {DrawMode::Canvas, DrawMode::PixelBuffer})
                EXPECT_EQ(compare(program, vocabulary, mode), "") << program;
    }
}

// Random programs in the internal notation: assignments, conditionals, loops, calls and prints
// over a few names, with values that make errors and long runs likely.
class ProgramGenerator {
public:
    explicit ProgramGenerator(unsigned seed) : random_(seed) {}

    std::string program(VocabularyKind vocabulary) {
        board_ = vocabulary == VocabularyKind::Board;
        labels_ = 0;
        defined_.clear();
        std::string text;
        for (int n = pick(1, 8); n > 0; --n) text += statement(2);
        // Most jumps forward to a label that is never defined get one at the end.
        for (int k = 0; k < labels_; ++k)
            if (!defined_[k] && pick(0, 4) > 0) text += "l" + std::to_string(k) + ":pusto();";
        return text;
    }

private:
    static constexpr const char* steps[] = {"", "+1", "-1", "*2", "+20"};

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <size_t N>
    const char* any(const char* const (&items)[N]) {
        return items[pick(0, N - 1)];
    }

    std::string expression(int depth) {
        static const char* const leaves[] = {"a", "b", "x", "y", "k", "m", "n", "0", "1", "2", "0.5", "3", "10", "white", "tit"};
        static const char* const operators[] = {"^", "*", "/", "+", "-", ">", "<", "}", "{", "$", "~", "&", "|"};
        static const char* const functions[] = {"sgn", "sin", "int", "abs", "sqroot", "ln", "arcsin", "tg", "exp", "rnddopoln"};
        switch (depth <= 0 ? 0 : pick(0, 5)) {
            case 0: case 1: return any(leaves);
            case 2: return "-" + expression(depth - 1);
            case 3: return std::string(any(functions)) + "(" + expression(depth - 1) + ")";
            case 4:
                // Squares near the scanned one: coordinates past the int range are a matter of
                // the board's own tests.
                if (board_) return std::string("square(x") + any(steps) + ",y" + any(steps) + ")";
                return "remainder(" + expression(depth - 1) + "," + expression(depth - 1) + ")";
            default: return "(" + expression(depth - 1) + any(operators) + expression(depth - 1) + ")";
        }
    }

    std::string statement(int depth) {
        static const char* const targets[] = {"k", "m", "n", "a", "x", "coloroflines", "widthoflines", "y"};
        switch (depth <= 0 ? 0 : pick(0, 9)) {
            case 0: case 1: case 2: return std::string(any(targets)) + "=" + expression(2) + ";";
            case 3: return "ifdo(" + expression(2) + ")" + statement(depth - 1) + "d_a_l:pusto();";
            case 4:
                return "ifdo(" + expression(2) + ")" + statement(depth - 1) + "elsed:" + statement(depth - 1) +
                       "d_a_l:pusto();";
            case 5: {
                const std::string label = "l" + std::to_string(labels_++);
                defined_.push_back(true);
                return label + ":" + statement(depth - 1) + "ifdo(" + expression(1) + ")gotodopol(" + label +
                       ");d_a_l:pusto();";
            }
            case 6:
                if (pick(0, 1)) {  // a jump forward, to a label defined at the end
                    defined_.push_back(false);
                    return "gotodopol(l" + std::to_string(labels_++) + ");";
                }
                return labels_ > 0 ? "gotodopol(l" + std::to_string(pick(0, labels_ - 1)) + ");" : "pusto();";
            case 7:
                if (board_) return "ifdo(" + expression(1) + ")move(x,y" + any(steps) + ");d_a_l:pusto();";
                return "point(" + expression(1) + "," + expression(1) + "," + expression(2) + ");m=color(x,k);";
            case 8: return "?" + expression(2) + ";";
            default: return "pusto();";
        }
    }

    std::mt19937 random_;
    bool board_ = false;
    int labels_ = 0;
    std::vector<bool> defined_;
};

TEST(ChainAndFastForm, AgreeOnRandomPrograms) {
    ProgramGenerator generator(20261212);
    int compiled = 0;
    for (int round = 0; round < 600; ++round) {
        const VocabularyKind vocabulary = round % 3 == 2 ? VocabularyKind::Board : VocabularyKind::Painter;
        const std::string text = generator.program(vocabulary);
        const DrawMode mode = round % 2 ? DrawMode::PixelBuffer : DrawMode::Canvas;
        Engine probe(vocabulary);
        if (probe.CompileProgram(text) == 0) ++compiled;
        EXPECT_EQ(compare(text, vocabulary, mode), "") << text;
    }
    EXPECT_GT(compiled, 400) << "the generator should mostly make programs that compile";
}

TEST(ChainAndFastForm, LoweredFormIsShownBesideTheChain) {
    Engine engine(VocabularyKind::Painter);
    ASSERT_EQ(engine.CompileProgram("k=0;l:k=k+1;ifdo(k<10)gotodopol(l);d_a_l:pusto();r=1/k;"), 0);
    const std::string expected =
        "      1  assign               a=k b=0  next 2 (1)\n"
        "    2-5  add>assign+less>ifdo a=k b=1 -> +1! -> k; c=k d=10 -> +1!  true 2 (5) false 8 (5)\n"
        "    8-9  divide>assign        a=1 b=k -> +1! -> r  next end (2)\n";
    EXPECT_EQ(disassembleLowered(engine, engine.entryInstruction()), expected);
}

}  // namespace
}  // namespace zolt
