// Page files of the help generators.
#include "tools/helpgen/pagefiles.h"

#include <fstream>
#include <sstream>

namespace helppages {

// Binary mode keeps every byte as it is, so the comparison in writeIfChanged sees the exact text
// on disk. A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    // Equal text counts as success and the file is not touched, so its modification time stays the
    // same.
    if (std::filesystem::exists(path) && readFile(path) == text) return true;
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        // The stream closes at the end of this block, which flushes it before the rename.
        if (!out) return false;
    }
    std::error_code error;
    // Renaming over the old file replaces it if one exists.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace helppages
