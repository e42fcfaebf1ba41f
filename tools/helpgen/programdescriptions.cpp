// What each standard tool and effect does, in one or two sentences for its help page.
#include "tools/helpgen/helpgenerator.h"

#include <string_view>

namespace pictorhelp {
namespace {

// Ties a sentence both to its help topic and to the program name it was written for. If a
// library's program at a topic is not the default one, it gets no sentence rather than a wrong
// one.
struct Description {
    // The help topic number is 2 to 35 for the tools and 101 to 157 for the effects in the table
    // below, matching the topics of the standard program pages.
    int topic;
    // Compared byte for byte with the name the caller passes, so case, quotation marks and spacing
    // must match exactly. For example, "reduce 2 time" is lower case and "\"Shadow\"  from above"
    // has two spaces before "from".
    const char* name;  // the tool's hint or the effect's caption, as the default library has it
    // One or two plain English sentences with no markup. The string literal is copied into the
    // std::string that describeStandardProgram returns, so callers own their copy.
    const char* text;
};

// Each topic may appear only once: the search stops at the first entry with a matching topic, so a
// later duplicate would never be reached. Names may repeat: "Diagonals" is at both 31 and 32, and
// the topic tells them apart. Topics that are not listed get an empty description; these include
// 1, 36 to 100, and the 200, 300 and 301 pages. The order of entries does not change any result,
// only how far the search walks. Keeping them sorted by topic makes gaps and repeats easy to spot.
const Description kDescriptions[] = {
    {2, "Pencil", "Draws a thin freehand line that follows the mouse."},
    {3, "Eraser", "Rubs the picture out with a broad white line that follows the mouse."},
    {4, "Painting", "Fills the area of one colour with the colour of lines. Over the canvas the pointer is a small arrow with a tipping can: the point of the arrow is where you press, and the fill starts at the tip of the can's drip, 10 pixels to the right of and 20 pixels below it. Aim with the drip."},
    {5, "Brush", "Paints a broad freehand line, 8 pixels wide, in the colour of lines."},
    {6, "Beams", "Draws a line from the point you pressed to every point the mouse passes: a fan of beams."},
    {7, "Line", "Draws a straight line from the point you press to the point you let go."},
    {8, "Rectangle", "Draws a rectangle whose opposite corners are the press point and the release point."},
    {9, "Square", "Draws a square from the press point; its side is the shorter of the two distances the mouse moved."},
    {10, "Ellipse", "Draws an ellipse inside the rectangle between the press point and the release point."},
    {11, "Circle", "Draws a circle from the press point; its size is the shorter of the two distances the mouse moved."},
    {12, "Arch", "Draws the quarter of an ellipse centred on the press point that lies towards the release point."},
    {13, "Sinusoid", "Draws a sine wave across the rectangle between the press point and the release point."},
    {14, "Parabola", "Draws a parabola across the rectangle between the press point and the release point."},
    {15, "Hyperbola", "Draws a hyperbola across the rectangle between the press point and the release point."},
    {16, "Spiral", "Draws a spiral that winds out from the middle of the rectangle you drag."},
    {17, "Petal", "Draws a looping petal curve inside the rectangle you drag."},
    {18, "Bow", "Draws a bow of loops inside the rectangle you drag."},
    {19, "Star 5 final", "Draws a five-pointed star inside the rectangle you drag."},
    {20, "Star 7 final", "Draws a seven-pointed star inside the rectangle you drag."},
    {21, "Star 11 final", "Draws an eleven-pointed star inside the rectangle you drag."},
    {22, "Six-angular", "Draws a hexagon inside the rectangle you drag."},
    {23, "Eight-angular", "Draws an octagon inside the rectangle you drag."},
    {24, "Nine-angular", "Draws a nine-sided polygon inside the rectangle you drag."},
    {25, "Three petals", "Draws a flower of three petals inside the rectangle you drag."},
    {26, "Nine-petal", "Draws a flower of nine petals inside the rectangle you drag."},
    {27, "Geranium", "Draws a flower of twenty petals, like a geranium, inside the rectangle you drag."},
    {28, "Lined sheet", "Fills the rectangle you drag with horizontal lines 10 pixels apart."},
    {29, "Verticals", "Fills the rectangle you drag with vertical lines 10 pixels apart."},
    {30, "Checked field", "Fills the rectangle you drag with squares of 10 pixels, like squared paper."},
    {31, "Diagonals", "Fills the rectangle you drag with parallel lines rising from the lower left to the upper right."},
    {32, "Diagonals", "Fills the rectangle you drag with parallel lines falling from the upper left to the lower right."},
    {33, "Field Diagonals", "Fills the rectangle you drag with crossing diagonal lines."},
    {34, "Field (prospect)", "Draws a field in perspective: lines that come closer towards the top and lines that meet in the distance."},
    {35, "Diagonals (prospect)", "Draws two fans of slanting lines, as if a floor were seen in perspective."},

    {101, "Negative", "Turns every colour into its opposite; applied twice it gives the picture back."},
    {102, "Increase 2 time", "Draws the area twice as large, each point becoming a square of 2 x 2 points."},
    {103, "Increase 3 time", "Draws the area three times as large, each point becoming a square of 3 x 3 points."},
    {104, "Shadow \"Grey duplicate\"", "Puts a grey copy of the figures behind them, shifted down and to the right."},
    {105, "Strips imitating to the form", "Keeps only the points where the colour changes along a row, so the figures turn into strips of their outline."},
    {106, "Shadow with an inclination", "Throws a slanting grey shadow of the figures on the white background."},
    {107, "Large shadow", "Throws a grey shadow twice the size of the figures behind them."},
    {108, "\"Shadow\"  from above", "Throws a grey shadow of the figures upwards."},
    {109, "left-to the right", "Mirrors the area from left to right."},
    {110, "above-downwards", "Mirrors the area from top to bottom."},
    {111, "Rotate 90 CW", "Turns the area a quarter turn clockwise; what falls outside the picture is lost."},
    {112, "Rotate 90 CCW", "Turns the area a quarter turn anticlockwise; what falls outside the picture is lost."},
    {113, "Rotate 45 CCW", "Turns the area by 45 degrees anticlockwise round its middle."},
    {114, "Noise", "Scatters points of random colours over the area."},
    {115, "Filtration", "Removes lonely points: a point with fewer than two neighbours of its colour takes the colour of its left neighbour."},
    {116, "Random lines", "Draws lines of random colours at random places of the area."},
    {117, "Random ellipse", "Draws ellipses of random colours at random places of the area."},
    {118, "Contours", "Whitens the inside of every figure and keeps its outline."},
    {119, "Sides", "Gives the figures grey sides 8 points deep towards the bottom right, as if they were cut out of thick card."},
    {120, "Sides width 25", "Gives the figures grey sides 25 points deep towards the bottom right."},
    {121, "Rotate 30 CCW", "Turns the area by 30 degrees anticlockwise round its middle."},
    {122, "Rotate 20 CCW", "Turns the area by 20 degrees anticlockwise round its middle."},
    {123, "Rotate 10 CCW", "Turns the area by 10 degrees anticlockwise round its middle."},
    {124, "Black outline", "Blackens the edge of every figure, where it meets the white background."},
    {125, "Delete contours", "Removes thin lines between two areas of one colour, so that the areas join."},
    {126, "2 mirrors", "Reflects the left half of the area into the right half, as two mirrors would."},
    {127, "4 mirrors", "Reflects the top-left quarter of the area into the other three quarters, as four mirrors would."},
    {128, "8 mirrors", "Reflects one eighth of the area round its middle into the other seven, like a kaleidoscope."},
    {129, "incline to the right", "Slants the area to the right, the top moving more than the bottom."},
    {130, "incline to the left", "Slants the area to the left, the top moving more than the bottom."},
    {131, "drag out to the right", "Stretches the area to the right."},
    {132, "drag out downwards", "Stretches the area downwards."},
    {133, "Wave", "Bends the area into waves running from left to right."},
    {134, "Cross wave", "Bends the area into waves in both directions."},
    {135, "Bas-relief", "Turns the picture into a grey relief with light and dark edges, as if carved in stone."},
    {136, "Only sides", "Whitens the figures and keeps only their grey sides, 8 points deep."},
    {137, "Cylinder", "Wraps the area round a cylinder standing upright."},
    {138, "Raised silhouette", "Makes the figures look raised above the picture."},
    {139, "submerged silhouette", "Makes the figures look pressed into the picture."},
    {140, "Raised On 2", "Makes the figures look raised, with edges two points wide."},
    {141, "submerged On 2", "Makes the figures look pressed in, with edges two points wide."},
    {142, "Delete Red", "Takes the red out of every colour."},
    {143, "Replace Red -> Dark blue", "Paints every red point dark blue."},
    {144, "Black silhouettes", "Paints every point that is not white black, so that only silhouettes remain."},
    {145, "Sphere", "Wraps the area round a ball seen from the front."},
    {146, "paint contour", "Draws the outlines of the areas of one colour in the colour of lines."},
    {147, "reduce 2 time", "Draws the area at half its size."},
    {148, "Curve mirror", "Shows the area as a curved mirror would, bending it sideways."},
    {149, "Zigzag", "Shifts the rows of the area to and fro in a zigzag."},
    {150, "Color check", "Turns every other square of 20 points into its negative, like a chessboard."},
    {151, "Black-White square", "Makes the picture black and white, and every other square of 20 points its negative."},
    {152, "Diagonal lines", "Keeps the picture only along diagonal lines 6 points apart; the rest turns white."},
    {153, "Towel with rounds", "Turns the picture into its negative round a pattern of circles 20 points apart, like a towel."},
    {154, "Alternation with a negative", "Repeats the figures down and to the right, every other copy in the opposite colours."},
    {155, "round Mosaic", "Turns the picture into a mosaic of round stones of 10 points on white."},
    {156, "square Mosaic", "Turns the picture into a mosaic of square stones."},
    {157, "mean of color", "Mixes every point with its four neighbours by adding their colour numbers."},
};

}  // namespace

// Scans the whole table from the start, comparing topics first. Cost grows with the table, but no
// sorting or index has to be kept in step with it. The name is looked at only for the one entry
// whose topic matches.
std::string describeStandardProgram(int topic, std::string_view name) {
    // The first entry whose topic matches decides the result: if its name differs, the function
    // returns an empty string instead of searching further. Worked cases: (31, "Diagonals")
    // returns the rising-lines sentence and (32, "Diagonals") the falling-lines one. (31,
    // "Pencil") returns empty, because topic 31 was written for Diagonals, even though Pencil has
    // a sentence at topic 2. An empty name never matches, since every name in the table has text.
    for (const Description& d : kDescriptions)
        if (d.topic == topic) return name == d.name ? d.text : std::string();
    // Reached only when no entry has this topic, for example 1, 100 or 200. It returns the same
    // empty string as a name mismatch, so the result alone does not tell a caller which of the two
    // cases happened.
    return {};
}

}  // namespace pictorhelp
