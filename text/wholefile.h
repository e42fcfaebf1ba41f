// Reading a whole file, or standard input, into memory with a size limit: a folder, a device
// that never ends or a file far larger than any text of the suite is refused with the system's
// reason instead of exhausting memory or throwing.
#pragma once

#include <cstddef>
#include <string>

namespace mindloom {

struct WholeFile {
    bool ok = false;
    std::string bytes;    // when ok
    std::string problem;  // when not ok: the reason, such as "Is a directory" or "Permission denied"
};

// The bytes of the file at `path`, at most `limit` of them.
WholeFile readWholeFile(const std::string& path, std::size_t limit);
// The bytes of an open file descriptor (standard input is 0) up to its end, at most `limit`.
WholeFile readWholeDescriptor(int fd, std::size_t limit);

// "16 MB": a limit as the messages show it.
std::string describeSize(std::size_t bytes);

}  // namespace mindloom
