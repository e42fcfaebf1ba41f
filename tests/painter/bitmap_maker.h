// Bitmap files of every layout, made byte by byte for the picture reader's tests and the picture
// fuzzer's seeds. Pixels are given as colours R + 256 G + 65536 B (with an alpha byte above them
// where the layout has alpha) or as colour indices, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bitmap_maker {

enum class Header { Os2Core = 12, Os2Short = 16, Info = 40, V2 = 52, V3 = 56, V4 = 108, V5 = 124, Os2Full = 64 };

struct Bitmap {
    Header header = Header::Info;
    int bits = 24;
    uint32_t compression = 0;
    int width = 0;
    std::vector<std::vector<uint32_t>> rows;  // top row first: colour indices (<= 8 bits) or pixel values
    std::vector<uint32_t> table;              // colour table, R + 256 G + 65536 B
    uint32_t masks[4] = {};                   // written for compression 3 and 6
    bool topDown = false;
    std::string rle;  // the compressed pixels for compression 1 and 2, as they stand

    // Header faults that a reader should not mind.
    uint16_t planes = 1;
    uint32_t declaredFileSize = 0;  // 0: the true size
    bool zeroImageSize = false;
    bool omitLastPadding = false;
};

std::string make(const Bitmap& bitmap);

// A pixel value of masks, from 8-bit channels: each channel scaled down to its mask's width.
uint32_t packed(const uint32_t masks[4], int red, int green, int blue, int alpha = 255);

// Little-endian writers for tests that damage a file by hand.
void putU32(std::string& bytes, std::size_t at, uint32_t value);
void putU16(std::string& bytes, std::size_t at, uint16_t value);

// Every layout the reader knows, each with what reading it must give: the pixels (colours
// R + 256 G + 65536 B, top row first) or a part of the reason it is refused. The reader's tests
// check them all; the picture fuzzer starts from them.
struct Sample {
    std::string name;
    std::string bytes;
    std::vector<std::vector<uint32_t>> expected;  // when read
    std::string refusal;                          // when refused
};
std::vector<Sample> samples();

}  // namespace bitmap_maker
