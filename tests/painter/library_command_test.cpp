// zoltc library run as a process: listing records with their compile results, showing one
// record's text, and the RTF container both ways.
#include <string>

#include "tests/painter/library_samples.h"
#include "tests/support/zoltc_process.h"

namespace {

using Outcome = mindloom::testing::ZoltcOutcome;

Outcome zoltc(const std::string& arguments) { return mindloom::testing::runZoltc("library " + arguments, ""); }

std::string writeTemp(const std::string& name, const std::string& bytes) {
    return mindloom::testing::writeTempFile(name, bytes);
}

TEST(LibraryCommand, ListsRecordsWithTheirCompileResults) {
    const std::string plain = writeTemp("zoltc_library.txt", library_test::painterSample() +
                                                                 "@Bad,011,1\r\n[b[foo(1);\r\n]a]b]c]d]e]\r\n");
    const Outcome rtf = zoltc("rtf '" + plain + "'");
    ASSERT_EQ(rtf.status, 0) << rtf.err;
    const std::string file = writeTemp("zoltc_library.rtf", rtf.out);

    const Outcome list = zoltc("list '" + file + "'");
    EXPECT_EQ(list.status, 1);  // one program does not compile
    EXPECT_EQ(list.out,
              "tool   #F1.bmp,11Pencil,1  drawmode n  ok\n"
              "tool   #F8.bmp,11Square,2  drawmode n  ok\n"
              "effect @Negative,111,1  drawmode b  ok\n"
              "effect @Bad,011,1  drawmode b  error 80: undefined function  <foo>\n");

    const Outcome show = zoltc("show --syntax 3 '" + file + "' Pencil");
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(show.out, "Begin\n LineTo(a,b); \nEnd.\n");
    // Windows-1251 texts come out as UTF-8.
    EXPECT_EQ(zoltc("show --syntax 0 '" + file + "' Negative").out, " Точка(x,y,белый- Цвет(x,y)); \n");
    EXPECT_EQ(zoltc("show '" + file + "' F8.bmp").out,
              "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\nrectangle(0,0,m,m);\n\n");
}

TEST(LibraryCommand, TextOfTheContainerIsTheLibraryText) {
    const std::string board = library_test::boardSample();
    const std::string plain = writeTemp("zoltc_board.txt", board);
    const std::string file = writeTemp("zoltc_board.rtf", zoltc("rtf '" + plain + "'").out);
    const Outcome text = zoltc("text '" + file + "'");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("@Standard,015,2\n[[gotodopol(m);\nk=1;\nm:n=2;\n]"), std::string::npos);
    EXPECT_EQ(zoltc("list --board '" + file + "'").out, "effect @Standard,015,2  ok\n");
}

TEST(LibraryCommand, WrongCommandLinesAreRefused) {
    EXPECT_EQ(zoltc("frob x").status, 2);
    EXPECT_EQ(zoltc("show only-a-file").status, 2);
    EXPECT_EQ(zoltc("list /nonexistent/library.lmo").status, 2);
    const std::string file = writeTemp("zoltc_board2.txt", library_test::boardSample());
    EXPECT_EQ(zoltc("show --syntax 9 '" + file + "' Standard").status, 2);
    EXPECT_EQ(zoltc("show '" + file + "' Missing").status, 1);
}

std::string fixture(const std::string& name) { return std::string(LIBRARY_FIXTURES) + "/" + name; }

TEST(LibraryCommand, DamagedAndHostileFilesAreListedSafely) {
    struct Case {
        std::string arguments;
        int status;
        std::string out;
        std::string err;
    };
    const std::string empty = writeTemp("zoltc_empty.lmo", "");
    const std::string cut = writeTemp("zoltc_cut.lmo", library_test::boardSample() + "@Cut,011,1\r\n[[k=1;");
    const Case cases[] = {
        {"list '" + empty + "'", 1, "", "zoltc: " + empty + " holds no records\n"},
        {"list '" + fixture("binary_64k.lmo") + "'", 1, "", "zoltc: " + fixture("binary_64k.lmo") + " is damaged"},
        {"list '" + cut + "'", 1, "effect @Standard,015,2  ok\n", "zoltc: " + cut + " is damaged: 1 record(s) cut short"},
        // Control bytes of a name reach the terminal as text, not as escape sequences.
        {"list --board '" + fixture("terminal_escape.lmo") + "'", 0,
         "effect @Evil\\x1b]2;PWNED\\x07\\x1b[2J,015,2  ok\n", ""},
        // A quinto library is told by its records: compiled with the board's names, no DrawMode.
        {"list '" + fixture("valid_board_library.lmo") + "'", 0,
         "effect @Standard,015,2  ok\neffect @Second,015,2  ok\n", ""},
        // The fallback skip of \uN stops at the end of its group, so the record after it is kept.
        {"list '" + fixture("uc_skip_crosses_group.lmo") + "'", 0, "effect @Good,015,2  ok\n", ""},
    };
    for (const Case& c : cases) {
        const Outcome r = zoltc(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_EQ(r.out, c.out) << c.arguments;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.arguments;
    }
}

}  // namespace
