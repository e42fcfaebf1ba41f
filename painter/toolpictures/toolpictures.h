// The palette buttons' pictures and their files in the library folder ("F1.bmp", ...). A file
// is the user's: it is rewritten only with a picture the user made in this run, and a file this
// run did not read is kept as "F1.bmp.bak" first. Pictures that could not be read at start are
// listed with their reasons, and their files left as they are.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "painter/library/libraryfile.h"

namespace painter {

// The number in a tool's picture name: the characters after the first one up to the first '.',
// so "F1.bmp" is 1 and "F123.bmp" 123; 0 when they are no number.
int toolPictureNumber(std::string_view name);

// "F<n>.bmp" for a new tool: the number in the last tool's name plus one, passing over numbers
// another tool already uses so that no two tools share a picture file.
std::string nextToolPictureName(const std::deque<library::ProgramRecord>& tools);

// The picture of a tool without a file of its own: the built-in glyph of its number, or the
// number on a plain face.
QImage standInPicture(const library::ProgramRecord& tool);

class ToolPictures {
public:
    enum class Origin {
        File,     // read from its file, or written to it by this run
        StandIn,  // a built-in picture standing in; written only where there is no file
        Made,     // made by the user in this run; to be written
    };

    // The picture a tool starts with: its file when `fromFolder`, the stand-in otherwise or when
    // the file cannot be read (the reason is kept for problems()).
    QImage load(int toolIndex, const library::LibraryStorage& storage, const library::ProgramRecord& tool,
                bool fromFolder);
    void set(int toolIndex, const QImage& picture, Origin origin);
    const QImage& picture(int toolIndex) const { return entries_.at(toolIndex).picture; }

    // "F1.bmp: the file is cut short ...", one a picture that could not be read at start.
    const QStringList& problems() const { return problems_; }

    struct Saved {
        QStringList failed;  // "F3.bmp: reason"
        QStringList kept;    // "F35.bmp.bak", copies of files replaced
    };
    // Writes the pictures of the kept tools that need it (see Origin).
    Saved save(const library::LibraryStorage& storage, const library::ProgramLibrary& library);

private:
    struct Entry {
        QImage picture;
        Origin origin = Origin::StandIn;
    };
    std::vector<Entry> entries_;
    QStringList problems_;
};

}  // namespace painter
