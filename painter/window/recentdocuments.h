// The desktop's list of recent documents (the freedesktop "recently-used.xbel" file).
#pragma once

#include <QString>

namespace painter {

// Where the list lives: $XDG_DATA_HOME/recently-used.xbel, or ~/.local/share/recently-used.xbel.
QString recentDocumentsFile();

// Adds `filePath` (or refreshes its entry) in the list file `listFile`, through a temporary file
// renamed into place. A list that is not a bookmark file is left alone. False when nothing was written.
bool addRecentDocument(const QString& listFile, const QString& filePath, const QString& mimeType);

}  // namespace painter
