// The presentation of a tool or an effect: cursor, help topic, title and constant part.
#include "painter/window/recordpresentation.h"

#include <deque>
#include <string>

#include "painter/library/programlibrary.h"
#include "painter/window/cursors.h"
#include "platform/qt/qcp1251.h"

namespace painter {
namespace {

constexpr int kHelpFirstTool = 2;
constexpr int kHelpFirstEffect = 101;

// Help topics count the standard records before the one shown; the user's programs share one.
int helpTopic(const std::deque<library::ProgramRecord>& records, const library::ProgramRecord& record, int first) {
    if (!record.standard) return editor::kUsersProgramHelpTopic;
    int before = 0;
    for (const library::ProgramRecord& other : records) {
        if (&other == &record) break;
        if (other.standard) ++before;
    }
    return first + before;
}

// Three tools are known by their hint, whatever their program: a tool of the user's that takes
// one of these hints gets its cursor too.
int toolCursor(const std::string& hint) {
    if (hint == "Pencil") return kPencilCursor;
    if (hint == "Painting") return kFillingCursor;
    if (hint == "Eraser") return kEraserCursor;
    return 0;
}

}  // namespace

RecordPresentation presentationOf(const library::ProgramLibrary& library, editor::ProgramKind kind,
                                  const library::ProgramRecord& record) {
    const bool duplicate = record.kind == library::ProgramKind::Duplicate;
    RecordPresentation shown;
    shown.titleStart = editor::ProgramPanel::titleStart(kind);
    if (kind == editor::ProgramKind::Tool) {
        shown.cursor = toolCursor(record.hint);
        shown.helpTopic = helpTopic(library.tools, record, kHelpFirstTool);
        shown.name = mindloom::qStringFromCp1251(record.hint);
        shown.constantPart =
            duplicate ? QStringLiteral("From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:")
                      : QStringLiteral("In a current point (A,B) draw:");
    } else {
        shown.helpTopic = helpTopic(library.effects, record, kHelpFirstEffect);
        shown.name = mindloom::qStringFromCp1251(record.name);
        shown.constantPart = duplicate ? QStringLiteral("For each selected point (X,Y) recolor on a duplicate image:")
                                       : QStringLiteral("For each selected point (X,Y) recolor directly on a canvas:");
    }
    return shown;
}

}  // namespace painter
