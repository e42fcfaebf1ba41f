// Reading the pages' sources and writing the made pages, each file only when its text changed.
#pragma once

#include <filesystem>
#include <string>

namespace helppages {

std::string readFile(const std::filesystem::path& path);
// Writes through a temporary file renamed over the old one; a file whose text is unchanged is
// left alone (so the build does not compile it in again). False when it could not be written.
bool writeIfChanged(const std::filesystem::path& path, const std::string& text);

}  // namespace helppages
