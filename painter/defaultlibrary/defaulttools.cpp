// The 34 tools of the default library in palette order. A tool runs with the press point as
// (0, 0) and the current point as (a, b); a Direct tool runs at every mouse position, a Duplicate
// one redraws its figure from the press point to the current point.
#include "painter/defaultlibrary/defaultprograms.h"

namespace painter {
namespace {

using enum library::ProgramKind;
using enum zolt::DrawMode;

// The table holds 34 records, F1.bmp to F34.bmp, and each record's name is its glyph file, so
// table order and glyph number must stay the same. Every tool draws on the canvas. The first five
// (Pencil to Beams) are Direct, and the rest are Duplicate. In the internal text, "~" is the
// English "<>". Parabola tests a~0 before it divides by a. Take a=100 and b=40: at k=50 the curve
// gives (25-50)*160/100+40 = 0, its top. Star 5 starts at -1.57 and steps 2.512, so it draws lines
// at 0.942, 3.454, 5.966, 8.478 and 10.99, and stops once an reaches 10: five lines close the
// star.
constexpr DefaultProgram kTools[] = {
    {"F1.bmp", "Pencil", Direct, Canvas,
     "lineto(a,b);\n",
     " LineTo(A,B);"},
    {"F2.bmp", "Eraser", Direct, Canvas,
     "coloroflines=white;widthoflines=8;lineto(a+5,b+5);\n",
     " Color of Lines=White; Width of Lines=8; LineTo(A+5,B+5);"},
    {"F3.bmp", "Painting", Direct, Canvas,
     "painting(10,20,coloroflines,color(10,20));\n",
     " Painting(10,20,Color of Lines,Color(10,20));"},
    {"F4.bmp", "Brush", Direct, Canvas,
     "widthoflines=8;lineto(a,b);\n",
     " Width of Lines=8; LineTo(A,B);"},
    {"F5.bmp", "Beams", Direct, Canvas,
     "line(0,0,a,b);\n",
     " Line(0,0,A,B);"},
    {"F6.bmp", "Line", Duplicate, Canvas,
     "line(0,0,a,b);\n",
     " Line(0,0,A,B);"},
    {"F7.bmp", "Rectangle", Duplicate, Canvas,
     "rectangle(0,0,a,b);\n",
     " Rectangle(0,0,A,B);"},
    {"F8.bmp", "Square", Duplicate, Canvas,
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\n"
     "rectangle(0,0,m,m);\n",
     " If A<B Then M=A; Else M=B;\n"
     " Rectangle(0,0,M,M);"},
    {"F9.bmp", "Ellipse", Duplicate, Canvas,
     "ellipse(0,0,a,b);\n",
     " Ellipse(0,0,A,B);"},
    {"F10.bmp", "Circle", Duplicate, Canvas,
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\n"
     "ellipse(0,0,m,m);\n",
     " If A<B Then M=A; Else M=B;\n"
     " Ellipse(0,0,M,M);"},
    {"F11.bmp", "Arch", Duplicate, Canvas,
     "ellipse(-a,-b,a,b);\n",
     " Ellipse(-A,-B,A,B);"},
    {"F12.bmp", "Sinusoid", Duplicate, Canvas,
     "moveto(0,b/2);k=1;begin:lineto(k,b/2*(sin(k/5)+1));\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(0,B/2); K=1; Begin: LineTo(K,B/2*(Sin(K/5)+1));\n"
     " K=K+1; If K<A Then Go to Begin;"},
    {"F13.bmp", "Parabola", Duplicate, Canvas,
     "moveto(0,b);k=1;\n"
     "begin:ifdo(a~0)lineto(k,(k*k/a-k)*4*b/a+b);d_a_l:pusto();\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(0,B); K=1;\n"
     " Begin: If A<>0 Then LineTo(K,(K*K/A-K)*4*B/A+B);\n"
     " K=K+1; If K<A Then Go to Begin;"},
    {"F14.bmp", "Hyperbola", Duplicate, Canvas,
     "moveto(0,b);k=1;\n"
     "begin:ifdo(a~0)lineto(k,b*(a*10-k)/(k+10)/a);d_a_l:pusto();\n"
     "k=k+1;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(0,B); K=1;\n"
     " Begin: If A<>0 Then LineTo(K,B*(A*10-K)/(K+10)/A);\n"
     " K=K+1; If K<A Then Go to Begin;"},
    {"F15.bmp", "Spiral", Duplicate, Canvas,
     "moveto(a/2,b/2);p=0.1;an=0;begin:p=p+0.5;an=an+0.2;\n"
     "lineto(p*cos(an)+a/2,p*sin(an)+b/2);\n"
     "ifdo(p<a/2&p<b/2)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,B/2); P=0.1; An=0; Begin: P=P+0.5; An=An+0.2;\n"
     " LineTo(P*Cos(An)+A/2,P*Sin(An)+B/2);\n"
     " If P<A/2 and P<B/2 Then Go to Begin;"},
    {"F16.bmp", "Petal", Duplicate, Canvas,
     "moveto(a,b/2);an=0;begin:an=an+0.2;\n"
     "lineto(a/2*(cos(an/2)+1),b/2*(sin(an/3)+1));\n"
     "ifdo(an<38)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A,B/2); An=0; Begin: An=An+0.2;\n"
     " LineTo(A/2*(Cos(An/2)+1),B/2*(Sin(An/3)+1));\n"
     " If An<38 Then Go to Begin;"},
    {"F17.bmp", "Bow", Duplicate, Canvas,
     "moveto(a,b/2);an=0;begin:an=an+0.2;\n"
     "lineto(a/2*(cos(an/6)+1),b/2*(sin(an/3)+1));\n"
     "ifdo(an<38)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A,B/2); An=0; Begin: An=An+0.2;\n"
     " LineTo(A/2*(Cos(An/6)+1),B/2*(Sin(An/3)+1));\n"
     " If An<38 Then Go to Begin;"},
    {"F18.bmp", "Star 5 final", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+2*6.28/5;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<10)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+2*6.28/5;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<10 Then Go to Begin;"},
    {"F19.bmp", "Star 7 final", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+3*6.28/7;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<15)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+3*6.28/7;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<15 Then Go to Begin;"},
    {"F20.bmp", "Star 11 final", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+5*6.28/11;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<28)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+5*6.28/11;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<28 Then Go to Begin;"},
    {"F21.bmp", "Six-angular", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.29/6;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<4)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+6.29/6;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<4 Then Go to Begin;"},
    {"F22.bmp", "Eight-angular", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.29/8;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<4)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+6.29/8;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<4 Then Go to Begin;"},
    {"F23.bmp", "Nine-angular", Duplicate, Canvas,
     "moveto(a/2,0);an=-3.14/2;begin:an=an+6.28/9;\n"
     "lineto(a/2*(cos(an)+1),b/2*(sin(an)+1));\n"
     "ifdo(an<5)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,0); An=-3.14/2; Begin: An=An+6.28/9;\n"
     " LineTo(A/2*(Cos(An)+1),B/2*(Sin(An)+1));\n"
     " If An<5 Then Go to Begin;"},
    {"F24.bmp", "Three petals", Duplicate, Canvas,
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(3*an);\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\n"
     "ifdo(an<3.14)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,B/2); An=0; Begin: An=An+0.02; P=Sin(3*An);\n"
     " LineTo(A/2*(P*Cos(An)+1),B/2*(P*Sin(An)+1));\n"
     " If An<3.14 Then Go to Begin;"},
    {"F25.bmp", "Nine-petal", Duplicate, Canvas,
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(9*an);\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\n"
     "ifdo(an<3.14)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,B/2); An=0; Begin: An=An+0.02; P=Sin(9*An);\n"
     " LineTo(A/2*(P*Cos(An)+1),B/2*(P*Sin(An)+1));\n"
     " If An<3.14 Then Go to Begin;"},
    {"F26.bmp", "Geranium", Duplicate, Canvas,
     "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(10*an);\n"
     "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));\n"
     "ifdo(an<6.28)gotodopol(begin);d_a_l:pusto();\n",
     " MoveTo(A/2,B/2); An=0; Begin: An=An+0.02; P=Sin(10*An);\n"
     " LineTo(A/2*(P*Cos(An)+1),B/2*(P*Sin(An)+1));\n"
     " If An<6.28 Then Go to Begin;"},
    {"F27.bmp", "Lined sheet", Duplicate, Canvas,
     "k=0;begin:line(0,k,a,k);\n"
     "k=k+10;ifdo(k<b)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(0,K,A,K);\n"
     " K=K+10; If K<B Then Go to Begin;"},
    {"F28.bmp", "Verticals", Duplicate, Canvas,
     "k=0;begin:line(k,0,k,b);\n"
     "k=k+10;ifdo(k<a)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(K,0,K,B);\n"
     " K=K+10; If K<A Then Go to Begin;"},
    {"F29.bmp", "Checked field", Duplicate, Canvas,
     "k=0;begin:line(0,k,a,k);line(k,0,k,b);\n"
     "k=k+10;ifdo(k<a|k<b)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(0,K,A,K); Line(K,0,K,B);\n"
     " K=K+10; If K<A or K<B Then Go to Begin;"},
    {"F30.bmp", "Diagonals", Duplicate, Canvas,
     "k=0;begin:line(0,k,k,0);\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(0,K,K,0);\n"
     " K=K+20; If K<2*A or K<2*B Then Go to Begin;"},
    {"F31.bmp", "Diagonals", Duplicate, Canvas,
     "k=0;begin:line(a-k,0,a,k);\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(A-K,0,A,K);\n"
     " K=K+20; If K<2*A or K<2*B Then Go to Begin;"},
    {"F32.bmp", "Field Diagonals", Duplicate, Canvas,
     "k=0;begin:line(0,k,k,0);line(a-k,0,a,k);\n"
     "k=k+20;ifdo(k<2*a|k<2*b)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; Begin: Line(0,K,K,0); Line(A-K,0,A,K);\n"
     " K=K+20; If K<2*A or K<2*B Then Go to Begin;"},
    {"F33.bmp", "Field (prospect)", Duplicate, Canvas,
     "k=0;d=1;m1:d=d*1.3;k=k+d;line(0,k,a,k);\n"
     "ifdo(k<b)gotodopol(m1);d_a_l:pusto();\n"
     "x1=0;x2=-a;m2:x1=x1+10;x2=x2+30;line(x1,0,x2,b);\n"
     "ifdo(x1<a)gotodopol(m2);d_a_l:pusto();\n",
     " K=0; D=1; M1: D=D*1.3; K=K+D; Line(0,K,A,K);\n"
     " If K<B Then Go to M1;\n"
     " X1=0; X2=-A; M2: X1=X1+10; X2=X2+30; Line(X1,0,X2,B);\n"
     " If X1<A Then Go to M2;"},
    {"F34.bmp", "Diagonals (prospect)", Duplicate, Canvas,
     "x1=0;x2=-3*a;begin:line(x1,0,x2,b);line(a-x1,0,a-x2,b);\n"
     "x1=x1+15;x2=x2+45;ifdo(x2<a)gotodopol(begin);d_a_l:pusto();\n",
     " X1=0; X2=-3*A; Begin: Line(X1,0,X2,B); Line(A-X1,0,A-X2,B);\n"
     " X1=X1+15; X2=X2+45; If X2<A Then Go to Begin;"},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run. buildDefaultLibraryText
// stores these records in this order into the library's tools, before any effect. The order and
// the count of 34 therefore decide each tool's palette place and its "B<number>" glyph. Adding or
// removing a record also means changing defaultGlyph and kDefaultGlyphCount.
std::span<const DefaultProgram> defaultTools() { return kTools; }

}  // namespace painter
