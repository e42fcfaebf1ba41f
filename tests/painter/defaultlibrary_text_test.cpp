// The default library text: its records as listed, the texts given for them stored exactly, every
// program compiling in its DrawMode, and every surface text reading back to the same program.
#include <gtest/gtest.h>

#include "engine/disassembler.h"
#include "engine/engine.h"
#include "painter/library/librarytext.h"
#include "syntax/highlighting.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "syntax/writers.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "painter/defaultlibrary/defaulttext.h"
#include "tests/painter/library_samples.h"

namespace {

using library::ProgramLibrary;
using library::ProgramRecord;

// These tests load the default library text once into a ProgramLibrary and check it from several
// sides. Each record's header and stored DrawMode must match a listed table, in palette order. The
// given internal texts must be stored exactly, and the text must use only CRLF line breaks and be
// rebuilt byte for byte from the records read out of it. Each internal program must compile in its
// DrawMode, and each surface text must highlight to that DrawMode. Each surface text must also
// translate back into a program whose disassembly equals that of the internal text. The shared
// DefaultLibrary keeps records as tools then effects so that index i lines up with
// kListedHeaders[i].
struct ListedHeader {
    const char* header;
    char drawMode;  // as the library file stores it
};

// Every record's header and DrawMode, tools then effects, as the palette and the menu list them.
const ListedHeader kListedHeaders[] = {
    {"#F1.bmp,11Pencil,1", 'n'},
    {"#F2.bmp,11Eraser,1", 'n'},
    {"#F3.bmp,11Painting,1", 'n'},
    {"#F4.bmp,11Brush,1", 'n'},
    {"#F5.bmp,11Beams,1", 'n'},
    {"#F6.bmp,11Line,2", 'n'},
    {"#F7.bmp,11Rectangle,2", 'n'},
    {"#F8.bmp,11Square,2", 'n'},
    {"#F9.bmp,11Ellipse,2", 'n'},
    {"#F10.bmp,11Circle,2", 'n'},
    {"#F11.bmp,11Arch,2", 'n'},
    {"#F12.bmp,11Sinusoid,2", 'n'},
    {"#F13.bmp,11Parabola,2", 'n'},
    {"#F14.bmp,11Hyperbola,2", 'n'},
    {"#F15.bmp,11Spiral,2", 'n'},
    {"#F16.bmp,11Petal,2", 'n'},
    {"#F17.bmp,11Bow,2", 'n'},
    {"#F18.bmp,11Star 5 final,2", 'n'},
    {"#F19.bmp,11Star 7 final,2", 'n'},
    {"#F20.bmp,11Star 11 final,2", 'n'},
    {"#F21.bmp,11Six-angular,2", 'n'},
    {"#F22.bmp,11Eight-angular,2", 'n'},
    {"#F23.bmp,11Nine-angular,2", 'n'},
    {"#F24.bmp,11Three petals,2", 'n'},
    {"#F25.bmp,11Nine-petal,2", 'n'},
    {"#F26.bmp,11Geranium,2", 'n'},
    {"#F27.bmp,11Lined sheet,2", 'n'},
    {"#F28.bmp,11Verticals,2", 'n'},
    {"#F29.bmp,11Checked field,2", 'n'},
    {"#F30.bmp,11Diagonals,2", 'n'},
    {"#F31.bmp,11Diagonals,2", 'n'},
    {"#F32.bmp,11Field Diagonals,2", 'n'},
    {"#F33.bmp,11Field (prospect),2", 'n'},
    {"#F34.bmp,11Diagonals (prospect),2", 'n'},
    {"@Negative,111,1", 'b'},
    {"@Increase 2 time,118,2", 'n'},
    {"@Increase 3 time,118,2", 'n'},
    {"@Shadow \"Grey duplicate\",114,2", 'b'},
    {"@Strips imitating to the form,113,1", 'b'},
    {"@Shadow with an inclination,114,2", 'b'},
    {"@Large shadow,114,2", 'b'},
    {"@\"Shadow\"  from above,114,2", 'b'},
    {"@left-to the right,116,2", 'b'},
    {"@above-downwards,116,2", 'b'},
    {"@Rotate 90 CW,115,2", 'b'},
    {"@Rotate 90 CCW,115,2", 'b'},
    {"@Rotate 45 CCW,115,2", 'b'},
    {"@Noise,11D,1", 'b'},
    {"@Filtration,11D,1", 'b'},
    {"@Random lines,11D,1", 'n'},
    {"@Random ellipse,11D,1", 'n'},
    {"@Contours,11F,2", 'b'},
    {"@Sides,114,2", 'b'},
    {"@Sides width 25,114,2", 'b'},
    {"@Rotate 30 CCW,115,2", 'b'},
    {"@Rotate 20 CCW,115,2", 'b'},
    {"@Rotate 10 CCW,115,2", 'b'},
    {"@Black outline,11F,2", 'b'},
    {"@Delete contours,11F,2", 'b'},
    {"@2 mirrors,117,1", 'b'},
    {"@4 mirrors,117,2", 'b'},
    {"@8 mirrors,117,2", 'b'},
    {"@incline to the right,11A,2", 'b'},
    {"@incline to the left,11A,2", 'b'},
    {"@drag out to the right,11A,2", 'b'},
    {"@drag out downwards,11A,2", 'b'},
    {"@Wave,11A,2", 'b'},
    {"@Cross wave,11A,2", 'b'},
    {"@Bas-relief,112,2", 'b'},
    {"@Only sides,114,2", 'b'},
    {"@Cylinder,11E,2", 'b'},
    {"@Raised silhouette,112,2", 'b'},
    {"@submerged silhouette,112,2", 'b'},
    {"@Raised On 2,112,2", 'b'},
    {"@submerged On 2,112,2", 'b'},
    {"@Delete Red,111,1", 'b'},
    {"@Replace Red -> Dark blue,111,1", 'b'},
    {"@Black silhouettes,111,1", 'b'},
    {"@Sphere,11E,2", 'b'},
    {"@paint contour,111,1", 'n'},
    {"@reduce 2 time,118,2", 'b'},
    {"@Curve mirror,119,2", 'b'},
    {"@Zigzag,119,2", 'b'},
    {"@Color check,113,2", 'b'},
    {"@Black-White square,113,2", 'b'},
    {"@Diagonal lines,113,2", 'b'},
    {"@Towel with rounds,113,2", 'b'},
    {"@Alternation with a negative,11C,2", 'b'},
    {"@round Mosaic,11B,2", 'n'},
    {"@square Mosaic,11B,2", 'n'},
    {"@mean of color,11Y,2", 'b'},
};

// Pairs a record's Name with the internal-notation text it must hold; the test looks records up by
// Name, and every given text ends in "\r\n", as the CRLF checks below require.
struct GivenText {
    const char* name;  // the record's Name
    const char* internal;
};

// The internal texts the library is built around; the others are ours.
const GivenText kGivenTexts[] = {
    {"F1.bmp",
     "lineto(a,b);\r\n"},
    {"F2.bmp",
     "coloroflines=white;widthoflines=8;lineto(a+5,b+5);\r\n"},
    {"F3.bmp",
     "painting(10,20,coloroflines,color(10,20));\r\n"},
    {"F4.bmp",
     "widthoflines=8;lineto(a,b);\r\n"},
    {"F5.bmp",
     "line(0,0,a,b);\r\n"},
    {"F6.bmp",
     "line(0,0,a,b);\r\n"},
    {"F7.bmp",
     "rectangle(0,0,a,b);\r\n"},
    {"F8.bmp",
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\r\n"
     "rectangle(0,0,m,m);\r\n"},
    {"F9.bmp",
     "ellipse(0,0,a,b);\r\n"},
    {"F10.bmp",
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\r\n"
     "ellipse(0,0,m,m);\r\n"},
    {"F11.bmp",
     "ellipse(-a,-b,a,b);\r\n"},
    {"F12.bmp",
     "moveto(0,b/2);k=1;begin:lineto(k,b/2*(sin(k/5)+1));\r\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F13.bmp",
     "moveto(0,b);k=1;\r\n"
     "begin:ifdo(a~0)lineto(k,(k*k/a-k)*4*b/a+b);d_a_l:pusto();\r\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F14.bmp",
     "moveto(0,b);k=1;\r\n"
     "begin:ifdo(a~0)lineto(k,b*(a*10-k)/(k+10)/a);d_a_l:pusto();\r\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F15.bmp",
     "moveto(a/2,b/2);p=0.1;an=0;begin:p=p+0.5;an=an+0.2;\r\n"
     "lineto(p*cos(an)+a/2,p*sin(an)+b/2);\r\n"
     "ifdo(p<a/2&p<b/2)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F16.bmp",
     "moveto(a,b/2);an=0;begin:an=an+0.2;\r\n"
     "lineto(a/2*(cos(an/2)+1),b/2*(sin(an/3)+1));\r\n"
     "ifdo(an<38)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F17.bmp",
     "moveto(a,b/2);an=0;begin:an=an+0.2;\r\n"
     "lineto(a/2*(cos(an/6)+1),b/2*(sin(an/3)+1));\r\n"
     "ifdo(an<38)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F18.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+2*6.28/5;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<10)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F19.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+3*6.28/7;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<15)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F20.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+5*6.28/11;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<28)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F21.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.29/6;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<4)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F22.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.29/8;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<4)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F23.bmp",
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.28/9;\r\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\r\n"
     "ifdo(an<5)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F24.bmp",
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(3*an);\r\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\r\n"
     "ifdo(an<3.14)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F25.bmp",
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(9*an);\r\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\r\n"
     "ifdo(an<3.14)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F26.bmp",
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(10*an);\r\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\r\n"
     "ifdo(an<6.28)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F27.bmp",
     "k=0;begin:line(0,k,a,k);\r\n"
     "k=k+10;ifdo(k<b)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F28.bmp",
     "k=0;begin:line(k,0,k,b);\r\n"
     "k=k+10;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F29.bmp",
     "k=0;begin:line(0,k,a,k);line(k,0,k,b);\r\n"
     "k=k+10;ifdo(k<a|k<b)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F30.bmp",
     "k=0;begin:line(0,k,k,0);\r\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F31.bmp",
     "k=0;begin:line(a-k,0,a,k);\r\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F32.bmp",
     "k=0;begin:line(0,k,k,0);line(a-k,0,a,k);\r\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"F33.bmp",
     "k=0;d=1;m1:d=d*1.3;k=k+d;line(0,k,a,k);\r\n"
     "ifdo(k<b)gotodopol(m1);d_a_l:pusto();\r\n"
     "x1=0;x2=-a;m2:x1=x1+10;x2=x2+30;line(x1,0,x2,b);\r\n"
     "ifdo(x1<a)gotodopol(m2);d_a_l:pusto();\r\n"},
    {"F34.bmp",
     "x1=0;x2=-3*a;begin:line(x1,0,x2,b);line(a-x1,0,a-x2,b);\r\n"
     "x1=x1+15;x2=x2+45;ifdo(x2<a)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"Negative",
     "point(x,y,white-color(x,y));\r\n"},
    {"Increase 2 time",
     "m=2;coloroflines=color(x,y);coloroffilling=color(x,y);\r\n"
     "rectangle(x*m,y*m,x*m+m,y*m+m);\r\n"},
    {"Strips imitating to the form",
     "ifdo(color(x-3,y)$color(x,y))point(x,y,white);d_a_l:pusto();\r\n"},
    {"Shadow with an inclination",
     "ifdo(color(x,y)~white&color(x+b-y,y)$white)point(x+b-y,y,grey);d_a_l:pusto();\r\n"},
    {"Large shadow",
     "ifdo(color(x,y)~white)(\r\n"
     "ifdo(color(2*x+20,2*y+20)$white)point(2*x+20,2*y+20,grey);d_a_l:pusto();\r\n"
     "ifdo(color(2*x+21,2*y+21)$white)point(2*x+21,2*y+21,grey);d_a_l:pusto();)d_a_l:pusto();\r\n"},
    {"left-to the right",
     "point(a-x,y,color(x,y));\r\n"},
    {"Rotate 90 CW",
     "point(a-y,x,color(x,y));\r\n"},
    {"Rotate 45 CCW",
     "an=45*3.14159265359/180;\r\n"
     "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));\r\n"},
    {"Noise",
     "ifdo(rnddopoln()<1/10)point(a*rnddopoln(),b*rnddopoln(),white*rnddopoln());d_a_l:pusto();\r\n"},
    {"Filtration",
     "k=0;\r\n"
     "ifdo(color(x-1,y-1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x-1,y)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x-1,y+1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x,y-1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x,y+1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x+1,y-1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x+1,y)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(color(x+1,y+1)$color(x,y))k=k+1;d_a_l:pusto();\r\n"
     "ifdo(k<2)point(x,y,color(x-1,y));d_a_l:pusto();\r\n"},
    {"Contours",
     "ifdo(color(x-1,y)$color(x,y)&color(x,y-1)$color(x,y)&color(x+1,y)$color(x,y)&color(x,y+1)$color(x,y))point(x,y,white);d_a_l:pusto();\r\n"},
    {"2 mirrors",
     "point(a-x,y,color(x,y));\r\n"},
    {"8 mirrors",
     "xx=abs(x-a/2);yy=abs(y-b/2);\r\n"
     "ifdo(xx>yy)point(x,y,color(a/2-xx,b/2-yy));\r\n"
     "elsed:point(x,y,color(b/2-yy,a/2-xx));d_a_l:pusto();\r\n"},
    {"Wave",
     "point(x,y+10*sin(x/10),color(x,y));\r\n"},
    {"Bas-relief",
     "point(x,y,grey);c=color(x,y);\r\n"
     "ifdo(color(x-1,y)~c|color(x,y-1)~c)point(x,y,black);d_a_l:pusto();\r\n"
     "ifdo(color(x+1,y)~c|color(x,y+1)~c)point(x,y,white);d_a_l:pusto();\r\n"},
    {"Cylinder",
     "ifdo(abs(a/2-x){a/3.14)point(x,y,color(a/2-a/3.14*arcsin((a/2-x)*3.14/a),y));\r\n"
     "elsed:point(x,y,white);d_a_l:pusto();\r\n"},
    {"Sphere",
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\r\n"
     "x1=m/2-x;y1=m/2-y;t=sqroot(x1*x1+y1*y1);\r\n"
     "ifdo(0<t&t<m/3.14)(p=t*3.14/m;k=arcsin(p)/p;\r\n"
     "point(x,y,color(x1*k+m/2,y1*k+m/2));)elsed:point(x,y,white);d_a_l:pusto();\r\n"},
    {"Curve mirror",
     "point(x-b+b*sin(y/b*3),y,color(x,y));point(x,y,white);\r\n"},
    {"Alternation with a negative",
     "k=0;t=-1;begin:k=k+10;c=white-c;t=-t;\r\n"
     "ifdo(color(x,y)~white&color(x+k,y+k)$white)point(x+k,y+k,c-t*color(x,y));d_a_l:pusto();\r\n"
     "ifdo(k<80)gotodopol(begin);d_a_l:pusto();\r\n"},
    {"round Mosaic",
     "coloroflines=white;\r\n"
     "ifdo(remainder(x,10)$0&remainder(y,10)$0)(\r\n"
     "coloroffilling=white;rectangle(x-5,y-5,x+5,y+5);\r\n"
     "coloroffilling=color(x,y);circle(x,y,5);)d_a_l:pusto();\r\n"},
    {"mean of color",
     "point(x,y,color(x-1,y)+color(x,y-1)+color(x+1,y)+color(x,y+1)+color(x,y));\r\n"},
};

// Parses the default library text once and lists pointers to its records, tools first, then
// effects, each flagged as a tool or not; the pointers stay valid because lib is not changed after
// the constructor.
struct DefaultLibrary {
    ProgramLibrary lib;
    std::vector<std::pair<const ProgramRecord*, bool>> records;  // record, is a tool

    // Tools are appended before effects so that records[i] matches kListedHeaders[i]: indexes 0 to
    // 33 are the 34 tools and 34 to 90 the 57 effects.
    DefaultLibrary() {
        library::readLibraryText(lib, painter::defaultLibraryText(), library::kPainterFormat, nullptr);
        for (const ProgramRecord& r : lib.tools) records.emplace_back(&r, true);
        for (const ProgramRecord& r : lib.effects) records.emplace_back(&r, false);
    }
    // Copies the span into a std::string so callers can compare, concatenate and take substrings;
    // callers pass span 0, kInternalSpan, or k + 1 for surface syntax k.
    std::string text(const ProgramRecord& r, int span) const { return std::string(lib.spanText(r, span)); }
};

// A function-local static, so the library is parsed on the first call only and every test shares
// the same read-only records.
const DefaultLibrary& defaults() {
    static const DefaultLibrary d;
    return d;
}

// The record's header as the library writes it; it is compared against kListedHeaders and used as
// the label in every failure message.
std::string label(const ProgramRecord& r, bool tool) { return library::recordHeader(r, tool); }

// One engine is reused across records and syntaxes, so the DrawMode must be set before each
// compile or the previous record's mode would apply. The compile result goes to *code, and the
// disassembly from the entry instruction is returned by value. Two texts therefore count as the
// same program when their compiled instructions match, not their spelling. The disassembly is
// returned even when compiling fails, so callers check code themselves.
std::string compiled(zolt::Engine& engine, std::string_view internal, zolt::DrawMode drawMode, int* code) {
    engine.setDrawMode(drawMode);
    *code = engine.CompileProgram(internal);
    return zolt::disassemble(engine, engine.entryInstruction());
}

// Checks the counts, then each header and stored DrawMode character in order, for example entry
// 34, the first effect, is "@Negative,111,1" with 'b'.
TEST(DefaultLibraryText, HoldsTheListedRecordsInOrder) {
    const DefaultLibrary& d = defaults();
    ASSERT_EQ(d.lib.tools.size(), 34u);
    ASSERT_EQ(d.lib.effects.size(), 57u);
    // Asserted before the loop, since indexing kListedHeaders by records' index would run past the
    // table if the library held more records.
    ASSERT_EQ(d.records.size(), std::size(kListedHeaders));
    for (size_t i = 0; i < d.records.size(); ++i) {
        const auto& [record, tool] = d.records[i];
        EXPECT_EQ(label(*record, tool), kListedHeaders[i].header) << i;
        // storedChar turns the record's DrawMode into the character the library file uses, 'n' or
        // 'b' in the table.
        EXPECT_EQ(storedChar(record->drawMode), kListedHeaders[i].drawMode) << kListedHeaders[i].header;
    }
    // The two tools named "Diagonals" are different programs.
    EXPECT_EQ(d.lib.tools[29].hint, d.lib.tools[30].hint);
    // Tools 29 and 30 are F30 and F31: the same hint but different span 0 text. This shows the
    // library holds two programs, not one record read twice.
    EXPECT_NE(d.text(d.lib.tools[29], 0), d.text(d.lib.tools[30], 0));
}

// Every LF must follow a CR and every CR must precede an LF. The i > 0 and i + 1 < size checks
// also reject an LF at the very start and a CR at the very end instead of reading outside the
// string.
TEST(DefaultLibraryText, IsWindows1251WithCrLfAndReadsBackToItself) {
    const std::string& text = painter::defaultLibraryText();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at " << i;
        if (text[i] == '\r') ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at " << i;
    }
    // Writing the records read from the text gives the text again.
    EXPECT_EQ(library::buildLibraryText(defaults().lib, library::kPainterFormat), text);
    // The Russian texts are Windows-1251: "Линия до" of the Pencil's first line.
    EXPECT_NE(text.find(library_test::cp1251(" Линия до(a,b); ")), std::string::npos);
}

// Cuts the Pencil, Square and Negative records out of the sample file and requires each to appear
// unchanged inside the default text.
TEST(DefaultLibraryText, HoldsTheThreeSampleRecordsByteForByte) {
    // Pencil, Square and Negative in the form the library file shows them.
    const std::string sample = library_test::painterSample();
    const std::string& text = painter::defaultLibraryText();
    size_t start = 0;
    for (const char* header : {"#F1.bmp", "#F8.bmp", "@Negative"}) {
        // Searching from start, one past the previous match, finds the headers in the order given,
        // so a later header cannot match earlier in the sample.
        const size_t from = sample.find(header, start);
        // A record runs up to the next '#' or '@'; the min with size() covers the last record,
        // where find_first_of returns npos.
        const size_t next = std::min(sample.find_first_of("#@", from + 1), sample.size());
        const std::string record = sample.substr(from, next - from);
        EXPECT_NE(text.find(record), std::string::npos) << record;
        start = from + 1;
    }
}

// Builds a Name-to-record map over all 91 records, then checks that each given Name exists and
// that its internal span equals the given text exactly.
TEST(DefaultLibraryText, StoresEveryGivenInternalTextExactly) {
    const DefaultLibrary& d = defaults();
    std::map<std::string, const ProgramRecord*> byName;
    for (const auto& [record, tool] : d.records) byName[record->name] = record;
    for (const GivenText& given : kGivenTexts) {
        // Asserted so that byName[...] below never inserts a null record for a missing Name and
        // dereferences it.
        ASSERT_TRUE(byName.count(given.name)) << given.name;
        EXPECT_EQ(d.text(*byName[given.name], library::kInternalSpan), given.internal) << given.name;
    }
}

// For every record the internal text must end in CRLF and compile with code 0 in the record's
// DrawMode. Each surface syntax k, read from span k + 1, must highlight to the same DrawMode with
// no unknown names marked red.
TEST(DefaultLibraryText, EveryProgramCompilesAndHighlightingFindsItsDrawMode) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    for (const auto& [record, tool] : defaults().records) {
        const std::string internal = defaults().text(*record, library::kInternalSpan);
        // Guards the substr below: with fewer than two characters, size() - 2 would wrap around
        // and substr would throw instead of failing the test.
        ASSERT_GE(internal.size(), 2u) << label(*record, tool);
        EXPECT_EQ(internal.substr(internal.size() - 2), "\r\n") << label(*record, tool);
        int code = 0;
        // Only the compile result matters here; the disassembly is not used.
        compiled(engine, internal, record->drawMode, &code);
        EXPECT_EQ(code, 0) << label(*record, tool);
        for (int k = 0; k < zolt::syntax::kSyntaxCount; ++k) {
            const auto h = zolt::syntax::ComputeHighlighting(defaults().text(*record, k + 1), k,
                                                             zolt::VocabularyKind::Painter);
            // Asserted before h is dereferenced on the next lines.
            ASSERT_TRUE(h.has_value());
            EXPECT_EQ(h->drawMode, record->drawMode) << label(*record, tool) << " in " << zolt::syntax::kSyntaxNames[k];
            EXPECT_TRUE(h->red.empty()) << label(*record, tool) << " calls an unknown name in "
                                        << zolt::syntax::kSyntaxNames[k];
        }
    }
}

// What the intake makes of a text in the internal notation: a line break in front, and an empty
// statement after a '(' that ends a line, since it closes every line with ';'. Only two given
// texts ("Large shadow" and "round Mosaic") open a group at a line end.
std::string readBackForm(std::string internal) {
    // Inserts ';' after each '(' that ends a line, for example "ifdo(c)(\r\nX" becomes
    // "ifdo(c)(;\r\nX". The search resumes at at + 2, the '\r' after the new ';', so the group
    // just handled is not found again.
    for (size_t at = internal.find("(\r\n"); at != std::string::npos; at = internal.find("(\r\n", at + 2))
        internal.insert(at + 1, ";");
    // The leading CRLF is the line break the intake puts in front of the text.
    return "\r\n" + internal;
}

// Translates each record's English surface text back into the internal notation and requires the
// read-back form of the stored internal text. It also requires the same compiled program, and that
// exactly the two named records open a group at a line end.
TEST(DefaultLibraryText, EnglishTextsReadBackToTheInternalText) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    std::vector<std::string> groupAtLineEnd;
    for (const auto& [record, tool] : defaults().records) {
        const std::string internal = defaults().text(*record, library::kInternalSpan);
        zolt::syntax::WorkText work;
        // Span 1 + kZoltEnglish is the English surface text; it is read with the English reader.
        const int code = zolt::syntax::TranslateEditorText(
            work, defaults().text(*record, 1 + zolt::syntax::kZoltEnglish),
            zolt::syntax::readerForSyntax(zolt::syntax::kZoltEnglish), zolt::VocabularyKind::Painter);
        ASSERT_EQ(code, 0) << label(*record, tool);
        EXPECT_EQ(work, readBackForm(internal)) << label(*record, tool);
        // Records whose read-back form differs from a plain CRLF prefix, which happens only when
        // readBackForm inserted a ';'.
        if (readBackForm(internal) != "\r\n" + internal) groupAtLineEnd.push_back(record->name);
        int compileCode = 0;
        // Both calls use the same engine, but each returns its disassembly as a separate string
        // before the other compiles, so the order in which the arguments are evaluated does not
        // matter. compileCode is overwritten and not checked, since the internal text's compile is
        // covered by the test above.
        EXPECT_EQ(compiled(engine, work, record->drawMode, &compileCode),
                  compiled(engine, internal, record->drawMode, &compileCode))
            << label(*record, tool);
    }
    // The names appear in library order: "Large shadow" is an effect listed before "round Mosaic".
    EXPECT_EQ(groupAtLineEnd, (std::vector<std::string>{"Large shadow", "round Mosaic"}));
}

// For each non-English syntax, the stored surface text must equal what writeSurface produces from
// the internal text. That text must also translate back with code 0 and compile to the same
// disassembly as the internal text.
TEST(DefaultLibraryText, WrittenTextsAreTheWritersOutputAndReadBackToTheSameProgram) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    for (const auto& [record, tool] : defaults().records) {
        const std::string internal = defaults().text(*record, library::kInternalSpan);
        int code = 0;
        // Compiled once per record and reused as the reference for every syntax.
        const std::string expected = compiled(engine, internal, record->drawMode, &code);
        for (int k = 0; k < zolt::syntax::kSyntaxCount; ++k) {
            // English is checked against the intake's read-back form in the test above, so it is
            // skipped here.
            if (k == zolt::syntax::kZoltEnglish) continue;
            const std::string surface = defaults().text(*record, k + 1);
            EXPECT_EQ(surface, zolt::syntax::writeSurface(k, internal, zolt::VocabularyKind::Painter))
                << label(*record, tool) << " in " << zolt::syntax::kSyntaxNames[k];
            zolt::syntax::WorkText work;
            // Asserted because a failed translation would leave work unusable for the comparison
            // below; the message includes the whole surface text.
            ASSERT_EQ(zolt::syntax::TranslateEditorText(work, surface, zolt::syntax::readerForSyntax(k),
                                                        zolt::VocabularyKind::Painter),
                      0)
                << label(*record, tool) << " in " << zolt::syntax::kSyntaxNames[k] << ":\n" << surface;
            EXPECT_EQ(compiled(engine, work, record->drawMode, &code), expected)
                << label(*record, tool) << " in " << zolt::syntax::kSyntaxNames[k] << ":\n" << surface;
            // code now holds the result of compiling the translated text, not the internal one.
            EXPECT_EQ(code, 0);
        }
    }
}

}  // namespace
