// What the window shows for a tool or an effect made current: cursor, help topic, title and the
// line above the editor, read from the default library's records and from records of the user's.
#include <gtest/gtest.h>

#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/librarytext.h"
#include "painter/window/cursors.h"
#include "painter/window/recordpresentation.h"

namespace paintertest {
namespace {

using editor::ProgramKind;
using painter::presentationOf;

constexpr const char* kToolTitle = "The text of the program <button (tool): ";
constexpr const char* kEffectTitle = "The text of the program <item of menu: ";
constexpr const char* kAtPoint = "In a current point (A,B) draw:";
constexpr const char* kSpanned = "From a point of pressing the mouse (0,0) up to point of let off it (A,B) draw:";
constexpr const char* kOnCanvas = "For each selected point (X,Y) recolor directly on a canvas:";
constexpr const char* kOnDuplicate = "For each selected point (X,Y) recolor on a duplicate image:";

library::ProgramLibrary defaultLibrary() {
    library::ProgramLibrary lib;
    library::readLibraryText(lib, painter::defaultLibraryText(), library::kPainterFormat, nullptr);
    return lib;
}

struct Shown {
    ProgramKind kind;
    int index;  // in the tools or the effects
    int cursor, topic;
    const char* title;
    const char* name;
    const char* constantPart;
};

TEST(RecordPresentation, StandardRecordsShowTheirCursorTopicTitleAndConstantPart) {
    const library::ProgramLibrary lib = defaultLibrary();
    for (const Shown& c : {
             Shown{ProgramKind::Tool, 0, painter::kPencilCursor, 2, kToolTitle, "Pencil", kAtPoint},
             Shown{ProgramKind::Tool, 1, painter::kEraserCursor, 3, kToolTitle, "Eraser", kAtPoint},
             Shown{ProgramKind::Tool, 2, painter::kFillingCursor, 4, kToolTitle, "Painting", kAtPoint},
             Shown{ProgramKind::Tool, 7, 0, 9, kToolTitle, "Square", kSpanned},
             Shown{ProgramKind::Effect, 0, 0, 101, kEffectTitle, "Negative", kOnCanvas},
             Shown{ProgramKind::Effect, 1, 0, 102, kEffectTitle, "Increase 2 time", kOnDuplicate},
         }) {
        SCOPED_TRACE(c.name);
        const auto& records = c.kind == ProgramKind::Tool ? lib.tools : lib.effects;
        const painter::RecordPresentation shown = presentationOf(lib, c.kind, records[c.index]);
        EXPECT_EQ(shown.cursor, c.cursor);
        EXPECT_EQ(shown.helpTopic, c.topic);
        EXPECT_EQ(shown.titleStart, c.title);
        EXPECT_EQ(shown.name, c.name);
        EXPECT_EQ(shown.constantPart, c.constantPart);
    }
}

// The user's programs share one help topic, and a standard record's topic counts only the
// standard records before it; a tool of the user's named like a standard one gets its cursor.
TEST(RecordPresentation, TheUsersRecordsShareTheirTopicAndLeaveTheStandardTopicsAlone) {
    library::ProgramLibrary lib = defaultLibrary();
    library::ProgramRecord users;
    users.name = "Mine";
    users.hint = "Eraser";
    users.kind = library::ProgramKind::Duplicate;
    lib.tools.push_front(users);
    lib.effects.push_front(users);

    const painter::RecordPresentation tool = presentationOf(lib, ProgramKind::Tool, lib.tools[0]);
    EXPECT_EQ(tool.helpTopic, 200);
    EXPECT_EQ(tool.cursor, painter::kEraserCursor);
    EXPECT_EQ(tool.constantPart, kSpanned);
    EXPECT_EQ(presentationOf(lib, ProgramKind::Tool, lib.tools[1]).helpTopic, 2);  // Pencil

    const painter::RecordPresentation effect = presentationOf(lib, ProgramKind::Effect, lib.effects[0]);
    EXPECT_EQ(effect.helpTopic, 200);
    EXPECT_EQ(effect.name, "Mine");
    EXPECT_EQ(effect.cursor, 0);
    EXPECT_EQ(presentationOf(lib, ProgramKind::Effect, lib.effects[1]).helpTopic, 101);  // Negative
}

}  // namespace
}  // namespace paintertest
