// How the window presents a tool or an effect made current: the canvas cursor, the help topic and
// the editor's title and constant part, all read from the record.
#pragma once

#include <QString>

#include "painter/editor/programpanel.h"

namespace library {
struct ProgramLibrary;
struct ProgramRecord;
}  // namespace library

namespace painter {

struct RecordPresentation {
    int cursor = 0;        // a CursorNumber, 0 for the default arrow; tools only
    int helpTopic = 0;
    QString titleStart;    // the title reads titleStart + name + ">"
    QString name;          // a tool's hint, an effect's name
    QString constantPart;  // what the program is run for, above the editor
};

// `record` is one of `library`'s tools or effects, as `kind` says.
RecordPresentation presentationOf(const library::ProgramLibrary& library, editor::ProgramKind kind,
                                  const library::ProgramRecord& record);

}  // namespace painter
