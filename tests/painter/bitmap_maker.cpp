/*
 * Builds a bitmap file in memory, byte by byte and little-endian, from a Bitmap description. make
 * writes the 14-byte file header ("BM", file size, a zero word, pixel offset), then the
 * information header, then any masks that follow it, then the colour table, then the pixels. The
 * pixels are either the given RLE bytes or rows that pixelRows packs bottom-up and pads. packed
 * turns 8-bit channels into a pixel value for given masks. putU32 and putU16 overwrite bytes
 * already in a file, so tests can damage a made file at known offsets.
 */
#include "tests/painter/bitmap_maker.h"

#include <bit>

namespace bitmap_maker {
namespace {

// Lowest byte first: 0x12345678 becomes the bytes 78 56 34 12.
void append32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += char(v >> (8 * i));
}
void append16(std::string& b, uint16_t v) {
    b += char(v);
    b += char(v >> 8);
}

std::string pixelRows(const Bitmap& bm) {
    const int height = int(bm.rows.size());
    // Each stored row is padded to a multiple of 4 bytes, while rowBytes is the unpadded length: 3
    // pixels at 1 bit give a stride of (3 + 31) / 32 * 4 = 4 and rowBytes (3 + 7) / 8 = 1.
    const std::size_t stride = (std::size_t(bm.width) * bm.bits + 31) / 32 * 4;
    const std::size_t rowBytes = (std::size_t(bm.width) * bm.bits + 7) / 8;
    std::string out;
    for (int stored = 0; stored < height; ++stored) {
        // Rows are given top first but a bottom-up file stores the bottom row first, so stored row
        // 0 takes the last given row unless topDown is set.
        const auto& row = bm.rows[bm.topDown ? stored : height - 1 - stored];
        std::string bytes(stride, '\0');
        // Pixels past the end of a short row stay 0, and values past width are not written.
        for (int x = 0; x < bm.width && x < int(row.size()); ++x) {
            const uint32_t v = row[x];
            if (bm.bits <= 8) {
                const int perByte = 8 / bm.bits;
                // Pixels fill each byte from its high bits: at 4 bits, pixel 0 goes in at a shift
                // of 4 and pixel 1 at 0; at 1 bit, pixel 0 takes bit 7.
                bytes[x / perByte] = char(uint8_t(bytes[x / perByte]) | v << (8 - bm.bits * (x % perByte + 1)));
            } else {
                const int size = bm.bits / 8;  // a 64-bit pixel's upper half stays 0
                // The uint64_t cast keeps shifts of 32 bits and more defined when a pixel is 8
                // bytes wide.
                for (int i = 0; i < size; ++i) bytes[std::size_t(x) * size + i] = char(uint64_t(v) >> (8 * i));
            }
        }
        // Only the last stored row loses its padding: 3 pixels at 8 bits end with 3 bytes, not 4.
        if (bm.omitLastPadding && stored == height - 1) bytes.resize(rowBytes);
        out += bytes;
    }
    return out;
}

}  // namespace

void putU32(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
}
void putU16(std::string& bytes, std::size_t at, uint16_t value) {
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
}

// Each present mask is shifted down to find its largest value, and the channel is scaled from
// 0..255 to 0..top, rounded to nearest. For a 5-bit mask (top 31), 255 gives (255 x 31 + 127) /
// 255 = 31 and 128 gives 4095 / 255 = 16. A zero mask is skipped, so that channel adds nothing.
uint32_t packed(const uint32_t masks[4], int red, int green, int blue, int alpha) {
    const int channels[4] = {red, green, blue, alpha};
    uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i) {
        if (!masks[i]) continue;
        const int shift = std::countr_zero(masks[i]);
        const uint64_t top = masks[i] >> shift;
        pixel |= uint32_t((uint64_t(channels[i]) * top + 127) / 255) << shift;
    }
    return pixel;
}

std::string make(const Bitmap& bm) {
    // Each Header value is its size in bytes.
    const uint32_t headerSize = uint32_t(bm.header);
    const bool core = bm.header == Header::Os2Core;
    const int height = int(bm.rows.size());
    // Masks follow the header only after a 40-byte one with compression 3 (three masks) or 6
    // (four); larger headers hold them inside.
    const bool masksFollow = bm.header == Header::Info && (bm.compression == 3 || bm.compression == 6);
    const std::string pixels = bm.compression == 1 || bm.compression == 2 ? bm.rle : pixelRows(bm);

    std::string info;
    append32(info, headerSize);
    // The 12-byte form has 16-bit width and height and nothing after the bit count.
    if (core) {
        append16(info, uint16_t(bm.width));
        append16(info, uint16_t(height));
        append16(info, bm.planes);
        append16(info, uint16_t(bm.bits));
    } else {
        append32(info, uint32_t(bm.width));
        // A negative height marks a top-down file.
        append32(info, uint32_t(bm.topDown ? -height : height));
        append16(info, bm.planes);
        append16(info, uint16_t(bm.bits));
        append32(info, bm.compression);
        append32(info, bm.zeroImageSize ? 0 : uint32_t(pixels.size()));
        append32(info, 2835);  // 72 dots per inch
        append32(info, 2835);
        // The colours-used field is written only when an indexed table is shorter than 2^bits: 4
        // bits with 3 colours writes 3, a full table writes 0.
        const bool shortTable = bm.bits <= 8 && bm.table.size() < (std::size_t(1) << bm.bits);
        append32(info, shortTable ? uint32_t(bm.table.size()) : 0);
        append32(info, 0);
        // Four mask words are written for every long header but the 64-byte one, then the resize
        // keeps what fits: 16 bytes end after the bit count, 40 before the masks, 52 keep three.
        if (bm.header != Header::Os2Full)
            for (int i = 0; i < 4; ++i) append32(info, bm.masks[i]);
        info.resize(headerSize, '\0');  // shorter headers are cut, longer ones padded with zeros
    }
    std::string extra;
    if (masksFollow)
        for (int i = 0; i < (bm.compression == 6 ? 4 : 3); ++i) append32(extra, bm.masks[i]);
    // Table entries go blue, green, red, the colour's bytes in reverse, with a fourth zero byte
    // outside the 12-byte header.
    for (uint32_t colour : bm.table) {
        extra += char(colour >> 16);
        extra += char(colour >> 8);
        extra += char(colour);
        if (!core) extra += '\0';
    }
    // The pixels start after the 14-byte file header, the information header, the masks and the
    // table.
    const uint32_t offset = uint32_t(14 + info.size() + extra.size());
    std::string file = "BM";
    append32(file, bm.declaredFileSize ? bm.declaredFileSize : uint32_t(offset + pixels.size()));
    append32(file, 0);
    append32(file, offset);
    return file + info + extra + pixels;
}

}  // namespace bitmap_maker
