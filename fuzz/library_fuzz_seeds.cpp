// Writes seed inputs for the library fuzzer: the library texts the library tests are built on,
// as plain text and in the RTF container the programs write. The damaged and hostile library
// files of the tests are read by the fuzzer from their own folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "painter/library/richtext.h"
#include "tests/painter/library_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: library_fuzz_seeds SEED_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    int written = 0;
    for (const std::string& text : {library_test::painterSample(), library_test::boardSample()}) {
        for (const std::string& bytes : {text, library::toRichText(text)}) {
            std::ofstream(std::string(argv[1]) + "/sample-" + std::to_string(written++), std::ios::binary) << bytes;
        }
    }
    std::printf("%d seeds in %s\n", written, argv[1]);
    return 0;
}
