// The 57 effects of the default library in menu order. An effect runs once for every point (x, y)
// of the area, whose width and height are a and b; a Direct effect reads the picture it changes, a
// Duplicate one reads a copy taken before the run; PixelBuffer effects use only point and color. The second field names the submenu: '1' Color, '2' Style,
// '3' Transformation, '4' Shadow, '5' Rotate, '6' Reflect, '7' Kaleidoscope, '8' Resizing,
// '9' Distortions, 'A' Deformation, 'B' Imitation, 'C' Design, 'D' Noise, 'E' Surfaces,
// 'F' Contours, 'Y' Others. The effects with a comment were written for this library; the others
// keep the texts they always had.
#include "painter/defaultlibrary/defaultprograms.h"

namespace painter {
namespace {

using enum library::ProgramKind;
using enum zolt::DrawMode;

constexpr DefaultProgram kEffects[] = {
    {"Negative", "1", Direct, PixelBuffer,
     "point(x,y,white-color(x,y));\n",
     " Point(X, Y, White - Color(X,Y) ); "},
    {"Increase 2 time", "8", Duplicate, Canvas,
     "m=2;coloroflines=color(x,y);coloroffilling=color(x,y);\n"
     "rectangle(x*m,y*m,x*m+m,y*m+m);\n",
     " M=2; Color of Lines=Color(X,Y); Color of Filling=Color(X,Y);\n"
     " Rectangle(X*M,Y*M,X*M+M,Y*M+M);"},
    // Each point becomes a 3 x 3 square of its colour, from the top-left corner.
    {"Increase 3 time", "8", Duplicate, Canvas,
     "m=3;coloroflines=color(x,y);coloroffilling=color(x,y);\n"
     "rectangle(x*m,y*m,x*m+m,y*m+m);\n",
     " M=3; Color of Lines=Color(X,Y); Color of Filling=Color(X,Y);\n"
     " Rectangle(X*M,Y*M,X*M+M,Y*M+M);"},
    // A grey copy of the figures 10 pixels down and right, behind them.
    {"Shadow \"Grey duplicate\"", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white&color(x+10,y+10)$white)point(x+10,y+10,grey);d_a_l:pusto();\n",
     " If Color(X,Y)<>White and Color(X+10,Y+10)=White Then Point(X+10,Y+10,Grey);"},
    {"Strips imitating to the form", "3", Direct, PixelBuffer,
     "ifdo(color(x-3,y)$color(x,y))point(x,y,white);d_a_l:pusto();\n",
     " If Color(X-3,Y)=Color(X,Y) Then Point(X,Y,White);"},
    {"Shadow with an inclination", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white&color(x+b-y,y)$white)point(x+b-y,y,grey);d_a_l:pusto();\n",
     " If Color(X,Y)<>White and Color(X+B-Y,Y)=White Then Point(X+B-Y,Y,Grey);"},
    {"Large shadow", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white)(\n"
     "ifdo(color(2*x+20,2*y+20)$white)point(2*x+20,2*y+20,grey);d_a_l:pusto();\n"
     "ifdo(color(2*x+21,2*y+21)$white)point(2*x+21,2*y+21,grey);d_a_l:pusto();)d_a_l:pusto();\n",
     " If Color(X,Y)<>White Then (\n"
     "  If Color(2*X+20,2*Y+20)=White Then Point(2*X+20,2*Y+20,Grey);\n"
     "  If Color(2*X+21,2*Y+21)=White Then Point(2*X+21,2*Y+21,Grey);)"},
    // Light from above: a grey copy of the figures 10 pixels straight down, behind them.
    {"\"Shadow\"  from above", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white&color(x,y+10)$white)point(x,y+10,grey);d_a_l:pusto();\n",
     " If Color(X,Y)<>White and Color(X,Y+10)=White Then Point(X,Y+10,Grey);"},
    {"left-to the right", "6", Duplicate, PixelBuffer,
     "point(a-x,y,color(x,y));\n",
     " Point(A-X,Y,Color(X,Y));"},
    // The exact vertical mirror (row y and row b-1-y change places), so twice restores the picture.
    {"above-downwards", "6", Duplicate, PixelBuffer,
     "point(x,b-1-y,color(x,y));\n",
     " Point(X,B-1-Y,Color(X,Y));"},
    {"Rotate 90 CW", "5", Duplicate, PixelBuffer,
     "point(a-y,x,color(x,y));\n",
     " Point(A-Y,X,Color(X,Y));"},
    // The inverse of "Rotate 90 CW"'s (a-y, x): after both, all but the top row is as before.
    {"Rotate 90 CCW", "5", Duplicate, PixelBuffer,
     "point(y,a-x,color(x,y));\n",
     " Point(Y,A-X,Color(X,Y));"},
    {"Rotate 45 CCW", "5", Duplicate, PixelBuffer,
     "an=45*3.14159265359/180;\n"
     "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));\n",
     " An=45*3.14159265359/180;\n"
     " Point(X,Y,Color((X-A/2)*Cos(An)-(Y-B/2)*Sin(An)+A/2,(X-A/2)*Sin(An)+(Y-B/2)*Cos(An)+B/2));"},
    {"Noise", "D", Direct, PixelBuffer,
     "ifdo(rnddopoln()<1/10)point(a*rnddopoln(),b*rnddopoln(),white*rnddopoln());d_a_l:pusto();\n",
     " If Random<1/10 Then Point(A*Random,B*Random,White*Random);"},
    {"Filtration", "D", Direct, PixelBuffer,
     "k=0;\n"
     "ifdo(color(x-1,y-1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x-1,y)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x-1,y+1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x,y-1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x,y+1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x+1,y-1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x+1,y)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(color(x+1,y+1)$color(x,y))k=k+1;d_a_l:pusto();\n"
     "ifdo(k<2)point(x,y,color(x-1,y));d_a_l:pusto();\n",
     " K=0;\n"
     "  If Color(X-1,Y-1)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X-1,Y)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X-1,Y+1)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X,Y-1)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X,Y+1)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X+1,Y-1)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X+1,Y)=Color(X,Y) Then K=K+1;\n"
     "  If Color(X+1,Y+1)=Color(X,Y) Then K=K+1;\n"
     "  If K<2 Then Point(X,Y,Color(X-1,Y));"},
    // Short lines of random colours from about one point in 2000; Random draws 0, 0.0001, ...
    {"Random lines", "D", Direct, Canvas,
     "ifdo(rnddopoln()<1/2000)(coloroflines=white*rnddopoln();\n"
     "line(x,y,x+60*rnddopoln()-30,y+60*rnddopoln()-30);)d_a_l:pusto();\n",
     " If Random<1/2000 Then (Color of Lines=White*Random;\n"
     "  Line(X,Y,X+60*Random-30,Y+60*Random-30);)"},
    // Small ellipses of random colours from about one point in 5000.
    {"Random ellipse", "D", Direct, Canvas,
     "ifdo(rnddopoln()<1/5000)(coloroflines=white*rnddopoln();coloroffilling=white*rnddopoln();\n"
     "w=3+12*rnddopoln();h=3+12*rnddopoln();ellipse(x-w,y-h,x+w,y+h);)d_a_l:pusto();\n",
     " If Random<1/5000 Then (Color of Lines=White*Random; Color of Filling=White*Random;\n"
     "  W=3+12*Random; H=3+12*Random; Ellipse(X-W,Y-H,X+W,Y+H);)"},
    {"Contours", "F", Duplicate, PixelBuffer,
     "ifdo(color(x-1,y)$color(x,y)&color(x,y-1)$color(x,y)&color(x+1,y)$color(x,y)&color(x,y+1)$color(x,y))point(x,y,white);d_a_l:pusto();\n",
     " If Color(X-1,Y)=Color(X,Y) and Color(X,Y-1)=Color(X,Y) and Color(X+1,Y)=Color(X,Y) and Color(X,Y+1)=Color(X,Y) Then Point(X,Y,White);"},
    // The figures stand out 8 pixels: grey sides down and right wherever the picture is white.
    {"Sides", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white)(k=0;\n"
     "begin:k=k+1;ifdo(color(x+k,y+k)$white)point(x+k,y+k,grey);d_a_l:pusto();\n"
     "ifdo(k<8)gotodopol(begin);d_a_l:pusto();)d_a_l:pusto();\n",
     " If Color(X,Y)<>White Then (K=0;\n"
     " Begin: K=K+1; If Color(X+K,Y+K)=White Then Point(X+K,Y+K,Grey);\n"
     " If K<8 Then Go to Begin;)"},
    // The same sides, 25 pixels deep.
    {"Sides width 25", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white)(k=0;\n"
     "begin:k=k+1;ifdo(color(x+k,y+k)$white)point(x+k,y+k,grey);d_a_l:pusto();\n"
     "ifdo(k<25)gotodopol(begin);d_a_l:pusto();)d_a_l:pusto();\n",
     " If Color(X,Y)<>White Then (K=0;\n"
     " Begin: K=K+1; If Color(X+K,Y+K)=White Then Point(X+K,Y+K,Grey);\n"
     " If K<25 Then Go to Begin;)"},
    {"Rotate 30 CCW", "5", Duplicate, PixelBuffer,
     "an=30*3.14159265359/180;\n"
     "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));\n",
     " An=30*3.14159265359/180;\n"
     " Point(X,Y,Color((X-A/2)*Cos(An)-(Y-B/2)*Sin(An)+A/2,(X-A/2)*Sin(An)+(Y-B/2)*Cos(An)+B/2));"},
    {"Rotate 20 CCW", "5", Duplicate, PixelBuffer,
     "an=20*3.14159265359/180;\n"
     "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));\n",
     " An=20*3.14159265359/180;\n"
     " Point(X,Y,Color((X-A/2)*Cos(An)-(Y-B/2)*Sin(An)+A/2,(X-A/2)*Sin(An)+(Y-B/2)*Cos(An)+B/2));"},
    {"Rotate 10 CCW", "5", Duplicate, PixelBuffer,
     "an=10*3.14159265359/180;\n"
     "point(x,y,color((x-a/2)*cos(an)-(y-b/2)*sin(an)+a/2,(x-a/2)*sin(an)+(y-b/2)*cos(an)+b/2));\n",
     " An=10*3.14159265359/180;\n"
     " Point(X,Y,Color((X-A/2)*Cos(An)-(Y-B/2)*Sin(An)+A/2,(X-A/2)*Sin(An)+(Y-B/2)*Cos(An)+B/2));"},
    // Figure points next to white turn black; outside the picture reads black, so edges stay.
    {"Black outline", "F", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white&(color(x-1,y)$white|color(x+1,y)$white|color(x,y-1)$white|color(x,y+1)$white))point(x,y,black);d_a_l:pusto();\n",
     " If Color(X,Y)<>White and (Color(X-1,Y)=White or Color(X+1,Y)=White or Color(X,Y-1)=White or Color(X,Y+1)=White) Then Point(X,Y,Black);"},
    // A point between two equal neighbours of another colour takes their colour: lines one pixel
    // wide disappear, wider areas stay. The picture's border rows and columns are left alone.
    {"Delete contours", "F", Duplicate, PixelBuffer,
     "ifdo(x>0&x<a-1&y>0&y<b-1)(c=color(x-1,y);ifdo(c$color(x+1,y)&c~color(x,y))point(x,y,c);d_a_l:pusto();\n"
     "c=color(x,y-1);ifdo(c$color(x,y+1)&c~color(x,y))point(x,y,c);d_a_l:pusto();)d_a_l:pusto();\n",
     " If X>0 and X<A-1 and Y>0 and Y<B-1 Then (C=Color(X-1,Y); If C=Color(X+1,Y) and C<>Color(X,Y) Then Point(X,Y,C);\n"
     "  C=Color(X,Y-1); If C=Color(X,Y+1) and C<>Color(X,Y) Then Point(X,Y,C);)"},
    {"2 mirrors", "7", Direct, PixelBuffer,
     "point(a-x,y,color(x,y));\n",
     " Point(A-X,Y,Color(X,Y));"},
    // The top-left quarter mirrored into the other three.
    {"4 mirrors", "7", Duplicate, PixelBuffer,
     "xx=abs(x-a/2);yy=abs(y-b/2);\n"
     "point(x,y,color(a/2-xx,b/2-yy));\n",
     " XX=Abs(X-A/2); YY=Abs(Y-B/2);\n"
     " Point(X,Y,Color(A/2-XX,B/2-YY));"},
    {"8 mirrors", "7", Duplicate, PixelBuffer,
     "xx=abs(x-a/2);yy=abs(y-b/2);\n"
     "ifdo(xx>yy)point(x,y,color(a/2-xx,b/2-yy));\n"
     "elsed:point(x,y,color(b/2-yy,a/2-xx));d_a_l:pusto();\n",
     " XX=Abs(X-A/2); YY=Abs(Y-B/2);\n"
     " If XX>YY Then Point(X,Y,Color(A/2-XX,B/2-YY));\n"
     " Else Point(X,Y,Color(B/2-YY,A/2-XX));"},
    // The top leans right: row y comes from (b-y)/2 pixels further left, white where that is
    // left of the area.
    {"incline to the right", "A", Duplicate, PixelBuffer,
     "xx=x-(b-y)/2;\n"
     "ifdo(xx<0)point(x,y,white);elsed:point(x,y,color(xx,y));d_a_l:pusto();\n",
     " XX=X-(B-Y)/2;\n"
     " If XX<0 Then Point(X,Y,White); Else Point(X,Y,Color(XX,Y));"},
    // The top leans left, the mirror image of "incline to the right".
    {"incline to the left", "A", Duplicate, PixelBuffer,
     "xx=x+(b-y)/2;\n"
     "ifdo(xx>a-1)point(x,y,white);elsed:point(x,y,color(xx,y));d_a_l:pusto();\n",
     " XX=X+(B-Y)/2;\n"
     " If XX>A-1 Then Point(X,Y,White); Else Point(X,Y,Color(XX,Y));"},
    // The left half stretched to the whole width.
    {"drag out to the right", "A", Duplicate, PixelBuffer,
     "point(x,y,color(x/2,y));\n",
     " Point(X,Y,Color(X/2,Y));"},
    // The top half stretched to the whole height.
    {"drag out downwards", "A", Duplicate, PixelBuffer,
     "point(x,y,color(x,y/2));\n",
     " Point(X,Y,Color(X,Y/2));"},
    {"Wave", "A", Duplicate, PixelBuffer,
     "point(x,y+10*sin(x/10),color(x,y));\n",
     " Point(X,Y+10*Sin(X/10),Color(X,Y));"},
    // "Wave" in both directions at once.
    {"Cross wave", "A", Duplicate, PixelBuffer,
     "point(x+10*sin(y/10),y+10*sin(x/10),color(x,y));\n",
     " Point(X+10*Sin(Y/10),Y+10*Sin(X/10),Color(X,Y));"},
    {"Bas-relief", "2", Duplicate, PixelBuffer,
     "point(x,y,grey);c=color(x,y);\n"
     "ifdo(color(x-1,y)~c|color(x,y-1)~c)point(x,y,black);d_a_l:pusto();\n"
     "ifdo(color(x+1,y)~c|color(x,y+1)~c)point(x,y,white);d_a_l:pusto();\n",
     " Point(X,Y,Grey); C=Color(X,Y);\n"
     "  If Color(X-1,Y)<>C or Color(X,Y-1)<>C Then Point(X,Y,Black);\n"
     "  If Color(X+1,Y)<>C or Color(X,Y+1)<>C Then Point(X,Y,White);"},
    // The sides of "Sides" alone: the figures themselves turn white.
    {"Only sides", "4", Duplicate, PixelBuffer,
     "ifdo(color(x,y)~white)(point(x,y,white);k=0;\n"
     "begin:k=k+1;ifdo(color(x+k,y+k)$white)point(x+k,y+k,grey);d_a_l:pusto();\n"
     "ifdo(k<8)gotodopol(begin);d_a_l:pusto();)d_a_l:pusto();\n",
     " If Color(X,Y)<>White Then (Point(X,Y,White); K=0;\n"
     " Begin: K=K+1; If Color(X+K,Y+K)=White Then Point(X+K,Y+K,Grey);\n"
     " If K<8 Then Go to Begin;)"},
    {"Cylinder", "E", Duplicate, PixelBuffer,
     "ifdo(abs(a/2-x){a/3.14)point(x,y,color(a/2-a/3.14*arcsin((a/2-x)*3.14/a),y));\n"
     "elsed:point(x,y,white);d_a_l:pusto();\n",
     " If Abs(A/2-X)<=A/3.14 Then Point(X,Y,Color(A/2-A/3.14*Arcsin((A/2-X)*3.14/A),Y));\n"
     " Else Point(X,Y,White);"},
    // All grey; the figures keep only their edges, white at the top left and black at the bottom right.
    {"Raised silhouette", "2", Duplicate, PixelBuffer,
     "point(x,y,grey);\n"
     "ifdo(color(x,y)~white)(ifdo(color(x-1,y)$white|color(x,y-1)$white)point(x,y,white);d_a_l:pusto();\n"
     "ifdo(color(x+1,y)$white|color(x,y+1)$white)point(x,y,black);d_a_l:pusto();)d_a_l:pusto();\n",
     " Point(X,Y,Grey);\n"
     " If Color(X,Y)<>White Then (If Color(X-1,Y)=White or Color(X,Y-1)=White Then Point(X,Y,White);\n"
     "  If Color(X+1,Y)=White or Color(X,Y+1)=White Then Point(X,Y,Black);)"},
    // The same with the light from the bottom right, so the figures seem pressed in.
    {"submerged silhouette", "2", Duplicate, PixelBuffer,
     "point(x,y,grey);\n"
     "ifdo(color(x,y)~white)(ifdo(color(x-1,y)$white|color(x,y-1)$white)point(x,y,black);d_a_l:pusto();\n"
     "ifdo(color(x+1,y)$white|color(x,y+1)$white)point(x,y,white);d_a_l:pusto();)d_a_l:pusto();\n",
     " Point(X,Y,Grey);\n"
     " If Color(X,Y)<>White Then (If Color(X-1,Y)=White or Color(X,Y-1)=White Then Point(X,Y,Black);\n"
     "  If Color(X+1,Y)=White or Color(X,Y+1)=White Then Point(X,Y,White);)"},
    // "Raised silhouette" with edges 2 pixels wide.
    {"Raised On 2", "2", Duplicate, PixelBuffer,
     "point(x,y,grey);\n"
     "ifdo(color(x,y)~white)(ifdo(color(x-1,y)$white|color(x,y-1)$white|color(x-2,y)$white|color(x,y-2)$white)point(x,y,white);d_a_l:pusto();\n"
     "ifdo(color(x+1,y)$white|color(x,y+1)$white|color(x+2,y)$white|color(x,y+2)$white)point(x,y,black);d_a_l:pusto();)d_a_l:pusto();\n",
     " Point(X,Y,Grey);\n"
     " If Color(X,Y)<>White Then (If Color(X-1,Y)=White or Color(X,Y-1)=White or Color(X-2,Y)=White or Color(X,Y-2)=White Then Point(X,Y,White);\n"
     "  If Color(X+1,Y)=White or Color(X,Y+1)=White or Color(X+2,Y)=White or Color(X,Y+2)=White Then Point(X,Y,Black);)"},
    // "submerged silhouette" with edges 2 pixels wide.
    {"submerged On 2", "2", Duplicate, PixelBuffer,
     "point(x,y,grey);\n"
     "ifdo(color(x,y)~white)(ifdo(color(x-1,y)$white|color(x,y-1)$white|color(x-2,y)$white|color(x,y-2)$white)point(x,y,black);d_a_l:pusto();\n"
     "ifdo(color(x+1,y)$white|color(x,y+1)$white|color(x+2,y)$white|color(x,y+2)$white)point(x,y,white);d_a_l:pusto();)d_a_l:pusto();\n",
     " Point(X,Y,Grey);\n"
     " If Color(X,Y)<>White Then (If Color(X-1,Y)=White or Color(X,Y-1)=White or Color(X-2,Y)=White or Color(X,Y-2)=White Then Point(X,Y,Black);\n"
     "  If Color(X+1,Y)=White or Color(X,Y+1)=White or Color(X+2,Y)=White or Color(X,Y+2)=White Then Point(X,Y,White);)"},
    // The red part of every colour is taken away.
    {"Delete Red", "1", Direct, PixelBuffer,
     "point(x,y,color(x,y)-remainder(color(x,y),256));\n",
     " Point(X,Y,Color(X,Y)-Remainder(Color(X,Y),256));"},
    // Points of the colour red become dark blue; other colours stay.
    {"Replace Red -> Dark blue", "1", Direct, PixelBuffer,
     "ifdo(color(x,y)$red)point(x,y,darkblue);d_a_l:pusto();\n",
     " If Color(X,Y)=Red Then Point(X,Y,Darkblue);"},
    // Every point that is not white becomes black.
    {"Black silhouettes", "1", Direct, PixelBuffer,
     "ifdo(color(x,y)~white)point(x,y,black);d_a_l:pusto();\n",
     " If Color(X,Y)<>White Then Point(X,Y,Black);"},
    {"Sphere", "E", Duplicate, PixelBuffer,
     "ifdo(a<b)m=a;elsed:m=b;d_a_l:pusto();\n"
     "x1=m/2-x;y1=m/2-y;t=sqroot(x1*x1+y1*y1);\n"
     "ifdo(0<t&t<m/3.14)(p=t*3.14/m;k=arcsin(p)/p;\n"
     "point(x,y,color(x1*k+m/2,y1*k+m/2));)elsed:point(x,y,white);d_a_l:pusto();\n",
     " If A<B Then M=A; Else M=B;\n"
     " X1=M/2-X; Y1=M/2-Y; T=Sqroot(X1*X1+Y1*Y1);\n"
     " If 0<T and T<M/3.14 Then (P=T*3.14/M; K=Arcsin(P)/P;\n"
     "  Point(X,Y,Color(X1*K+M/2,Y1*K+M/2));) Else Point(X,Y,White);"},
    // Points whose right or lower neighbour differs are painted with the current pen, one pixel
    // wide; a point is never read after it is painted, so the pen does not feed on itself.
    {"paint contour", "1", Direct, Canvas,
     "widthoflines=1;c=color(x,y);k=0;\n"
     "ifdo(x<a-1&color(x+1,y)~c)k=1;d_a_l:pusto();\n"
     "ifdo(y<b-1&color(x,y+1)~c)k=1;d_a_l:pusto();\n"
     "ifdo(x<a&y<b&k$1)line(x,y,x+1,y);d_a_l:pusto();\n",
     " Width of Lines=1; C=Color(X,Y); K=0;\n"
     " If X<A-1 and Color(X+1,Y)<>C Then K=1;\n"
     " If Y<B-1 and Color(X,Y+1)<>C Then K=1;\n"
     " If X<A and Y<B and K=1 Then Line(X,Y,X+1,Y);"},
    // Every second point of every second row, into the top-left quarter; the rest turns white.
    {"reduce 2 time", "8", Duplicate, PixelBuffer,
     "ifdo(2*x<a&2*y<b)point(x,y,color(2*x,2*y));elsed:point(x,y,white);d_a_l:pusto();\n",
     " If 2*X<A and 2*Y<B Then Point(X,Y,Color(2*X,2*Y)); Else Point(X,Y,White);"},
    {"Curve mirror", "9", Duplicate, PixelBuffer,
     "point(x-b+b*sin(y/b*3),y,color(x,y));point(x,y,white);\n",
     " Point(X-B+B*Sin(Y/B*3),Y,Color(X,Y)); Point(X,Y,White);"},
    // Rows shifted left by a zigzag of 0 to 10 pixels that repeats every 20 rows.
    {"Zigzag", "9", Duplicate, PixelBuffer,
     "xx=x+abs(remainder(y,20)-10);\n"
     "ifdo(xx<a)point(x,y,color(xx,y));elsed:point(x,y,white);d_a_l:pusto();\n",
     " XX=X+Abs(Remainder(Y,20)-10);\n"
     " If XX<A Then Point(X,Y,Color(XX,Y)); Else Point(X,Y,White);"},
    // The negative in every other 20 x 20 square, like a chessboard.
    {"Color check", "3", Duplicate, PixelBuffer,
     "ifdo(remainder(int(x/20)+int(y/20),2)$1)point(x,y,white-color(x,y));d_a_l:pusto();\n",
     " If Remainder(Int(X/20)+Int(Y/20),2)=1 Then Point(X,Y,White-Color(X,Y));"},
    // Dark points black and light ones white, swapped in every other 20 x 20 square.
    {"Black-White square", "3", Duplicate, PixelBuffer,
     "c=color(x,y);light=remainder(c,256)+remainder(int(c/256),256)+int(c/65536);\n"
     "ifdo(light<383)c=black;elsed:c=white;d_a_l:pusto();\n"
     "ifdo(remainder(int(x/20)+int(y/20),2)$1)c=white-c;d_a_l:pusto();\n"
     "point(x,y,c);\n",
     " C=Color(X,Y); Light=Remainder(C,256)+Remainder(Int(C/256),256)+Int(C/65536);\n"
     " If Light<383 Then C=Black; Else C=White;\n"
     " If Remainder(Int(X/20)+Int(Y/20),2)=1 Then C=White-C;\n"
     " Point(X,Y,C);"},
    // Only every sixth diagonal keeps its colours; the rest turns white.
    {"Diagonal lines", "3", Duplicate, PixelBuffer,
     "ifdo(remainder(x+y,6)~0)point(x,y,white);d_a_l:pusto();\n",
     " If Remainder(X+Y,6)<>0 Then Point(X,Y,White);"},
    // Rounds of radius 8 on a 20-pixel grid keep the picture; between them its negative.
    {"Towel with rounds", "3", Duplicate, PixelBuffer,
     "xx=remainder(x,20)-10;yy=remainder(y,20)-10;\n"
     "ifdo(xx*xx+yy*yy>64)point(x,y,white-color(x,y));d_a_l:pusto();\n",
     " XX=Remainder(X,20)-10; YY=Remainder(Y,20)-10;\n"
     " If XX*XX+YY*YY>64 Then Point(X,Y,White-Color(X,Y));"},
    {"Alternation with a negative", "C", Duplicate, PixelBuffer,
     "k=0;t=-1;begin:k=k+10;c=white-c;t=-t;\n"
     "ifdo(color(x,y)~white&color(x+k,y+k)$white)point(x+k,y+k,c-t*color(x,y));d_a_l:pusto();\n"
     "ifdo(k<80)gotodopol(begin);d_a_l:pusto();\n",
     " K=0; T=-1; Begin: K=K+10; C=White-C; T=-T;\n"
     "  If Color(X,Y)<>White and Color(X+K,Y+K)=White Then Point(X+K,Y+K,C-T*Color(X,Y));\n"
     "  If K<80 Then Go to Begin;"},
    {"round Mosaic", "B", Duplicate, Canvas,
     "coloroflines=white;\n"
     "ifdo(remainder(x,10)$0&remainder(y,10)$0)(\n"
     "coloroffilling=white;rectangle(x-5,y-5,x+5,y+5);\n"
     "coloroffilling=color(x,y);circle(x,y,5);)d_a_l:pusto();\n",
     " Color of Lines=White;\n"
     " If Remainder(X,10)=0 and Remainder(Y,10)=0 Then (\n"
     "  Color of Filling=White; Rectangle(X-5,Y-5,X+5,Y+5);\n"
     "  Color of Filling=Color(X,Y); Circle(X,Y,5);)"},
    // 10 x 10 tiles in the colour of their centres, with white joints.
    {"square Mosaic", "B", Duplicate, Canvas,
     "coloroflines=white;\n"
     "ifdo(remainder(x,10)$0&remainder(y,10)$0)(coloroffilling=color(x,y);rectangle(x-5,y-5,x+5,y+5);)d_a_l:pusto();\n",
     " Color of Lines=White;\n"
     " If Remainder(X,10)=0 and Remainder(Y,10)=0 Then (Color of Filling=Color(X,Y); Rectangle(X-5,Y-5,X+5,Y+5);)"},
    {"mean of color", "Y", Duplicate, PixelBuffer,
     "point(x,y,color(x-1,y)+color(x,y-1)+color(x+1,y)+color(x,y+1)+color(x,y));\n",
     " Point(X,Y,Color(X-1,Y)+Color(X,Y-1)+Color(X+1,Y)+Color(X,Y+1)+Color(X,Y));"},
};

}  // namespace

std::span<const DefaultProgram> defaultEffects() { return kEffects; }

}  // namespace painter
