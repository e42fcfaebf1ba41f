#include "text/wholefile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mindloom {
namespace {

WholeFile failure(std::string problem) {
    WholeFile result;
    result.problem = std::move(problem);
    return result;
}

std::string tooLarge(std::size_t limit) { return "it holds more than " + describeSize(limit); }

}  // namespace

std::string describeSize(std::size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

WholeFile readWholeDescriptor(int fd, std::size_t limit) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failure(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return failure(std::strerror(EISDIR));
    if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > limit) return failure(tooLarge(limit));

    WholeFile result;
    // The bytes are read straight into the string: a regular file's size is known, so room for
    // all of it (and one byte more, to see the end) is made once. Devices and pipes tell no size;
    // the room grows as they deliver, and the limit is checked while reading: one byte past it is
    // enough to know, and /dev/zero or an endless pipe stops there.
    const std::size_t most = limit < SIZE_MAX ? limit + 1 : limit;
    std::size_t size = 0;
    std::size_t room = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : std::size_t(1) << 16;
    while (true) {
        if (size == room) room = std::max(room * 2, room + (std::size_t(1) << 16));
        room = std::min(room, most);
        if (result.bytes.size() < room) result.bytes.resize(room);
        const ssize_t got = ::read(fd, result.bytes.data() + size, room - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(std::strerror(errno));
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
        if (size > limit) return failure(tooLarge(limit));
    }
    result.bytes.resize(size);
    result.ok = true;
    return result;
}

WholeFile readWholeFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure(std::strerror(errno));
    WholeFile result = readWholeDescriptor(fd, limit);
    ::close(fd);
    return result;
}

}  // namespace mindloom
