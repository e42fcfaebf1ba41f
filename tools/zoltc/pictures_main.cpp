// zoltc-pictures: zoltc effect and zoltc tool, the commands that need Qt Gui. zoltc answers their
// --help itself and hands everything else over with its own arguments (pictures_handover.cpp).
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zoltc/commands.h"

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    zoltc::ArgumentList args(std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
    if (name == "effect") return zoltc::effectCommand(args);
    if (name == "tool") return zoltc::toolCommand(args);
    std::cerr << "zoltc-pictures runs 'zoltc effect' and 'zoltc tool' for zoltc: use those\n";
    return 2;
}
