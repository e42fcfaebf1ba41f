// zoltc effect and zoltc tool are zoltc-pictures' (it links Qt Gui, which the other commands do
// without): zoltc becomes that program, found beside its own file in the build and under
// lib/mindloom when installed.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/zoltc/commands.h"

namespace zoltc {
namespace {

// The folder of this program's own file, with its final '/'; "" when the system does not say.
std::string ownFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || std::size_t(length) >= path.size()) return {};
    path.resize(std::size_t(length));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

int handOverToPictures(char** argv) {
    const std::string folder = ownFolder();
    std::string looked, reason = std::strerror(ENOENT);
    for (const char* relative : {ZOLTC_PICTURES, ZOLTC_PICTURES_INSTALLED}) {
        const std::string path = folder + relative;
        std::vector<char*> arguments{const_cast<char*>(path.c_str())};
        for (char** a = argv + 1; *a; ++a) arguments.push_back(*a);
        arguments.push_back(nullptr);
        ::execv(path.c_str(), arguments.data());
        // Still here: it is not there, or cannot be run.
        if (errno != ENOENT) reason = std::strerror(errno);
        looked += (looked.empty() ? "" : " and ") + path;
    }
    std::cerr << "zoltc: " << argv[1] << " needs zoltc-pictures, which cannot be started (looked for " << looked
              << ": " << reason << ")\n";
    return 2;
}

}  // namespace zoltc
