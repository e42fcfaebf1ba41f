// The table of bitmap layouts: how each is made and what the reader must make of it.
#include "tests/painter/bitmap_maker.h"

namespace bitmap_maker {
namespace {

using Rows = std::vector<std::vector<uint32_t>>;

// Colours in the R + 256 G + 65536 B form, so red is the lowest byte.
constexpr uint32_t W = 0xFFFFFF, K = 0, R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, Y = 0x00FFFF;
constexpr uint32_t rgb(int r, int g, int b) { return uint32_t(r | g << 8 | b << 16); }
// The file order of a 24- or 32-bit pixel: blue in the lowest byte.
constexpr uint32_t stored(uint32_t colour) {
    // Swaps the red and blue bytes: stored(R) is 0xFF0000, which pixelRows writes as 00 00 FF,
    // blue then green then red.
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// The width comes from the first row, so rows must not be empty.
Bitmap indexed(int bits, std::vector<uint32_t> table, Rows rows) {
    Bitmap bm;
    bm.bits = bits;
    bm.width = int(rows[0].size());
    bm.table = std::move(table);
    bm.rows = std::move(rows);
    return bm;
}

// Pixel values are written as given, so 24- and 32-bit callers pass them through stored.
Bitmap direct(int bits, Rows pixels) {
    Bitmap bm;
    bm.bits = bits;
    bm.width = int(pixels[0].size());
    bm.rows = std::move(pixels);
    return bm;
}

// Each pixel is three or four channel values from 0 to 255, packed through the masks; a missing
// alpha counts as 255.
Bitmap masked(Header header, int bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a,
              const std::vector<std::vector<std::vector<int>>>& channelRows, uint32_t compression = 3) {
    Bitmap bm;
    bm.header = header;
    bm.bits = bits;
    bm.compression = compression;
    bm.masks[0] = r, bm.masks[1] = g, bm.masks[2] = b, bm.masks[3] = a;
    for (const auto& row : channelRows) {
        std::vector<uint32_t> values;
        for (const auto& c : row) values.push_back(packed(bm.masks, c[0], c[1], c[2], c.size() > 3 ? c[3] : 255));
        bm.rows.push_back(values);
    }
    bm.width = int(bm.rows[0].size());
    return bm;
}

// 8 bits take compression 1 and other sizes 2; height empty rows give make the row count, while
// the pixel bytes are the data as it stands.
Bitmap rle(int bits, std::vector<uint32_t> table, int width, int height, std::string data) {
    Bitmap bm;
    bm.bits = bits;
    bm.compression = bits == 8 ? 1 : 2;
    bm.width = width;
    bm.rows.assign(height, {});
    bm.table = std::move(table);
    bm.rle = std::move(data);
    return bm;
}

// A good sample leaves the refusal empty; a bad one leaves the expected pixels empty.
Sample good(std::string name, const Bitmap& bm, Rows expected) { return {std::move(name), make(bm), std::move(expected), {}}; }
Sample bad(std::string name, std::string bytes, std::string refusal) { return {std::move(name), std::move(bytes), {}, std::move(refusal)}; }
Sample bad(std::string name, const Bitmap& bm, std::string refusal) { return bad(std::move(name), make(bm), std::move(refusal)); }

}  // namespace

std::vector<Sample> samples() {
    std::vector<Sample> s;
    // Indices 4, 3 over 2, 1 through the table give G, B over R, K, which the 8-bit samples below
    // expect.
    const Bitmap bits8 = indexed(8, {W, K, R, B, G}, {{4, 3}, {2, 1}});

    // ---- read exactly ----
    s.push_back(good("1 bit", indexed(1, {W, R}, {{1, 0, 1}, {0, 1, 0}}), {{R, W, R}, {W, R, W}}));
    // Five pixels at 2 bits fill 10 bits, so the single row is padded to 4 bytes.
    s.push_back(good("2 bits", indexed(2, {W, R, G, B}, {{0, 1, 2, 3, 2}}), {{W, R, G, B, G}}));
    s.push_back(good("4 bits", indexed(4, {W, K, R, B, G}, {{1, 2, 3}, {0, 4, 0}}), {{K, R, B}, {W, G, W}}));
    s.push_back(good("8 bits", bits8, {{G, B}, {R, K}}));
    // The same picture stored top-down must read the same as the bottom-up one.
    Bitmap topDown = bits8;
    topDown.topDown = true;
    s.push_back(good("8 bits top-down", topDown, {{G, B}, {R, K}}));
    // A table of 3 entries at 4 bits writes 3 as the colours-used count.
    s.push_back(good("4 bits with a table of 3 of 16 colours", indexed(4, {W, R, G}, {{2, 1, 0}}), {{G, R, W}}));
    // Two 3-byte pixels make a 6-byte row, padded to 8.
    s.push_back(good("24 bits", direct(24, {{stored(R), stored(W)}, {stored(rgb(1, 2, 3)), stored(K)}}),
                     {{R, W}, {rgb(1, 2, 3), K}}));
    // The byte 0x12 above the colour must not show in what is read.
    s.push_back(good("32 bits, the fourth byte unused", direct(32, {{stored(R) | 0x12000000u, stored(Y)}}), {{R, Y}}));
    // 5-5-5: 31 is 255, 16 is 132 (16 x 255 / 31 rounded).
    s.push_back(good("16 bits 5-5-5", direct(16, {{31u << 10, 31u << 5, 31u, 16u << 10 | 0x8000}}),
                     {{R, G, B, rgb(132, 0, 0)}}));
    // With a 40-byte header and compression 3, the three masks are written after the header.
    s.push_back(good("16 bits 5-6-5 masks after the header",
                     masked(Header::Info, 16, 0xF800, 0x07E0, 0x001F, 0, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}),
                     {{R, G, B, W}}));
    // The 56-byte header holds all four masks itself, so nothing follows it.
    s.push_back(good("16 bits 5-6-5 masks in a 56-byte header",
                     masked(Header::V3, 16, 0xF800, 0x07E0, 0x001F, 0, {{{255, 0, 0}, {0, 255, 255}}}), {{R, rgb(0, 255, 255)}}));
    // Full red 255 at 11 bits packs to (255 x 2047 + 127) / 255 = 2047.
    s.push_back(good("32 bits 11-11-10", masked(Header::V4, 32, 0xFFE00000, 0x001FFC00, 0x000003FF, 0, {{{255, 0, 255}, {0, 255, 0}}}),
                     {{rgb(255, 0, 255), G}}));
    s.push_back(good("32 bits 7-18-7", masked(Header::V5, 32, 0xFE000000, 0x01FFFF80, 0x0000007F, 0, {{{0, 255, 0}, {255, 0, 255}}}),
                     {{G, rgb(255, 0, 255)}}));
    // 10-10-10-2: alpha 0 leaves white, alpha 3 (255) the colour.
    s.push_back(good("32 bits 10-10-10-2 with alpha",
                     masked(Header::V5, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000, {{{255, 0, 0, 255}, {0, 0, 255, 0}}}),
                     {{R, W}}));
    // Red at alpha 128 on white: 255, and 255 x 127 / 255 rounded down for green and blue.
    s.push_back(good("32 bits 8-8-8-8, alpha masks after the header",
                     masked(Header::Info, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, {{{255, 0, 0, 128}, {0, 0, 0, 255}}}, 6),
                     {{rgb(255, 127, 127), K}}));
    // With alpha 0 in every pixel the colours read as they stand, unlike the 10-10-10-2 sample
    // where alpha 0 leaves white.
    s.push_back(good("32 bits with an alpha channel that is 0 everywhere",
                     masked(Header::V4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, {{{255, 0, 0, 0}, {0, 255, 0, 0}}}),
                     {{R, G}}));
    // 14 + 12 header bytes, a table of two 3-byte entries and one row padded to 4 bytes make 36.
    Bitmap tiny = indexed(1, {K, W}, {{1}});
    tiny.header = Header::Os2Core;
    s.push_back(good("OS/2 12-byte header, 1 x 1 in 36 bytes", tiny, {{W}}));
    // A 12-byte header with a table of 3 entries, each 3 bytes.
    Bitmap os2Short = indexed(8, {R, G, B}, {{2, 1, 0}});
    os2Short.header = Header::Os2Core;
    s.push_back(good("OS/2 12-byte header, 8 bits with a table of 3 colours", os2Short, {{B, G, R}}));
    Bitmap os2Rgb = direct(24, {{stored(R), stored(G)}});
    os2Rgb.header = Header::Os2Core;
    s.push_back(good("OS/2 12-byte header, 24 bits", os2Rgb, {{R, G}}));
    // The 64-byte header writes no masks and pads the 40 written bytes with zeros.
    Bitmap os2Full = bits8;
    os2Full.header = Header::Os2Full;
    s.push_back(good("OS/2 64-byte header, 8 bits", os2Full, {{G, B}, {R, K}}));
    // The 16-byte header keeps only size, width, height, planes and bit count.
    Bitmap os2Sixteen = direct(24, {{stored(B), stored(Y)}});
    os2Sixteen.header = Header::Os2Short;
    s.push_back(good("OS/2 16-byte header, 24 bits", os2Sixteen, {{B, Y}}));
    // Row 0 (bottom): 3 pixels as they stand (padded), a run of 1; row 1 jumps right by 2, then a run.
    s.push_back(good("RLE8",
                     rle(8, {W, R, G}, 4, 2,
                         std::string("\x00\x03\x01\x01\x02\x00\x01\x01\x00\x00\x00\x02\x02\x00\x02\x02\x00\x01", 18)),
                     {{W, W, G, G}, {R, R, G, R}}));
    // 3 pixels as they stand (1, 2, 1, padded), then a run of 2 alternating 2 and 2.
    s.push_back(good("RLE4", rle(4, {W, R, G}, 5, 1, std::string("\x00\x03\x12\x10\x02\x22\x00\x01", 8)),
                     {{R, G, R, G, G}}));
    // Planes 0, a declared file size of 7, an image size of 0 and a last row of 3 bytes instead of
    // 4 must still read.
    Bitmap faults = indexed(8, {W, R}, {{1, 0, 1}});
    faults.planes = 0;
    faults.declaredFileSize = 7;
    faults.zeroImageSize = true;
    faults.omitLastPadding = true;
    s.push_back(good("harmless header faults: planes, file size, image size 0, last padding", faults, {{R, W, R}}));

    // ---- refused ----
    s.push_back(bad("64 bits", direct(64, {{0}}), "64-bit"));
    // Compression 4 and 5 with a 40-byte header are embedded JPEG and PNG.
    Bitmap jpeg = direct(24, {{0}});
    jpeg.compression = 4;
    s.push_back(bad("embedded JPEG", jpeg, "embedded JPEG"));
    Bitmap png = jpeg;
    png.compression = 5;
    s.push_back(bad("embedded PNG", png, "embedded PNG"));
    // Compression 3 after the 64-byte OS/2 header means Huffman, not masks as after a 40-byte one.
    Bitmap huffman = indexed(1, {K, W}, {{1}});
    huffman.header = Header::Os2Full;
    huffman.compression = 3;
    s.push_back(bad("OS/2 Huffman", huffman, "Huffman"));
    // Compression 4 after the 64-byte OS/2 header is the 24-bit RLE, not JPEG.
    Bitmap rle24 = direct(24, {{0}});
    rle24.header = Header::Os2Full;
    rle24.compression = 4;
    s.push_back(bad("OS/2 24-bit RLE", rle24, "24-bit RLE"));
    Bitmap cmyk = direct(32, {{0}});
    cmyk.compression = 11;
    s.push_back(bad("CMYK", cmyk, "CMYK"));
    s.push_back(bad("7 bits", direct(7, {{0}}), "7 bits"));
    s.push_back(bad("RLE8 run past the right edge", rle(8, {W, R}, 2, 1, std::string("\x03\x01\x00\x01", 4)), "runs past"));
    s.push_back(bad("RLE8 rows past the top", rle(8, {W, R}, 1, 1, std::string("\x01\x01\x00\x00\x01\x01\x00\x01", 8)), "runs past"));
    s.push_back(bad("RLE8 that ends early", rle(8, {W, R}, 2, 2, std::string("\x02\x01", 2)), "ends before"));
    // A top-down RLE file is refused.
    Bitmap rleTopDown = rle(8, {W, R}, 1, 1, std::string("\x01\x01\x00\x01", 4));
    rleTopDown.topDown = true;
    s.push_back(bad("top-down RLE", rleTopDown, "top-down RLE"));
    s.push_back(bad("RLE index past the table", rle(8, {W, R}, 1, 1, std::string("\x01\x05\x00\x01", 4)), "past the colour table"));
    // Index 2 with a table of 2 entries must be refused with this whole message.
    s.push_back(bad("index past the table", indexed(4, {W, R}, {{0, 1, 2}}), "colour index 2 is past the colour table's 2 entries"));
    // 14 + 40 header bytes and two rows of 6 pixel bytes padded to 8 make 70 bytes, which the cut
    // and patched copies below start from.
    const std::string whole = make(direct(24, {{stored(R), stored(G)}, {stored(B), stored(W)}}));
    // Dropping the last 4 bytes removes the top row's padding and its last 2 pixel bytes.
    s.push_back(bad("cut short in the pixels", whole.substr(0, whole.size() - 4), "cut short"));
    // 30 bytes end 16 bytes into the 40-byte information header.
    s.push_back(bad("cut short in the header", whole.substr(0, 30), "cut short in its header"));
    std::string hugeSides = whole;
    // Width is at 18 and height at 22: the 14-byte file header plus the 4-byte header size.
    putU32(hugeSides, 18, 6000);
    putU32(hugeSides, 22, 6000);
    s.push_back(bad("6000 x 6000", hugeSides, "6000 x 6000 is more than the 128 MB a picture may take"));
    std::string noWidth = whole;
    putU32(noWidth, 18, 0);
    s.push_back(bad("width 0", noWidth, "has no picture"));
    std::string oddHeader = whole;
    // Offset 14 is the information header's size, and 100 is not among the sizes Header lists.
    putU32(oddHeader, 14, 100);
    s.push_back(bad("a 100-byte header", oddHeader, "information header of 100 bytes"));
    std::string pixelsOutside = whole;
    // Offset 10 is the pixel offset; 4000 lies far past the 70-byte file.
    putU32(pixelsOutside, 10, 4000);
    s.push_back(bad("pixels past the end", pixelsOutside, "cut short"));
    return s;
}

}  // namespace bitmap_maker
