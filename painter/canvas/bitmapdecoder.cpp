// Bitmap files decoded by their headers: every size and check is made before a pixel is written,
// and a file that cannot be read exactly is refused with the reason rather than shown in part.
#include "painter/canvas/bitmapdecoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <vector>

namespace painter {
namespace {

constexpr std::size_t kFileHeader = 14;

enum Compression : uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,  // Huffman 1D in an OS/2 header
    kJpeg = 4,       // 24-bit RLE in an OS/2 header
    kPng = 5,
    kAlphaBitFields = 6,
};

uint32_t u32(std::string_view b, std::size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(std::string_view b, std::size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

PixelRead refused(std::string why) {
    PixelRead read;
    read.problem = std::move(why);
    return read;
}

std::string number(int64_t n) { return std::to_string(n); }

// A colour as the pixel buffer holds it: blue, green, red.
struct Bgr {
    uint8_t blue = 0, green = 0, red = 0;
};

void putBgr(unsigned char* at, Bgr c) {
    at[0] = c.blue;
    at[1] = c.green;
    at[2] = c.red;
}

// One colour channel of a bit mask, scaled so that the mask's largest value is 255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t top = 0;

    explicit Channel(uint32_t m = 0) : mask(m) {
        if (!mask) return;
        shift = std::countr_zero(mask);
        top = mask >> shift;
    }
    int operator()(uint32_t pixel) const {
        if (!top) return 0;
        const uint64_t v = (pixel & mask) >> shift;
        return int((v * 255 + top / 2) / top);
    }
};

// What the headers say, with the OS/2 and Windows variants brought to one shape.
struct Layout {
    uint32_t headerSize = 0;
    bool os2 = false;          // OS/2: compression 3 and 4 mean Huffman and 24-bit RLE
    std::size_t entrySize = 4;  // bytes per colour table entry: 3 in the 12-byte OS/2 header
    int64_t width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kRgb;
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {};  // red, green, blue, alpha
    std::size_t tableStart = 0;
    std::size_t pixelsAt = 0;
};

bool windowsHeaderSize(uint32_t size) { return size == 40 || size == 52 || size == 56 || size == 108 || size >= 124; }

// Fills the layout from the headers; a reason when they cannot describe a picture we read.
std::string readHeaders(std::string_view file, Layout& l) {
    if (file.size() < kFileHeader + 4) return "the file is cut short in its header";
    l.headerSize = u32(file, 14);
    const uint32_t size = l.headerSize;
    const bool core = size == 12;
    l.os2 = core || (size >= 16 && size <= 64 && !windowsHeaderSize(size));
    if (!core && !l.os2 && !windowsHeaderSize(size))
        return "an information header of " + number(size) + " bytes is not one a bitmap has";
    const std::size_t headerEnd = kFileHeader + std::min<uint32_t>(size, 124);
    if (file.size() < headerEnd) return "the file is cut short in its header";
    l.pixelsAt = u32(file, 10);
    if (core) {
        l.entrySize = 3;
        l.width = u16(file, 18);
        l.height = u16(file, 20);
        l.bits = u16(file, 24);
    } else {
        l.width = int32_t(u32(file, 18));
        const int32_t height = int32_t(u32(file, 22));
        l.topDown = height < 0;
        l.height = l.topDown ? -int64_t(height) : height;
        l.bits = u16(file, 28);
        // A shortened OS/2 header leaves the fields it does not hold at 0.
        if (size >= 20) l.compression = u32(file, 30);
        if (size >= 36) l.colorsUsed = u32(file, 46);
    }
    l.tableStart = kFileHeader + size;
    if (!l.os2 && (l.compression == kBitFields || l.compression == kAlphaBitFields)) {
        const int count = l.compression == kAlphaBitFields ? 4 : 3;
        if (size >= 52) {
            // The masks are part of the header (and the alpha mask from 56 bytes on).
            for (int i = 0; i < (size >= 56 ? 4 : 3); ++i) l.masks[i] = u32(file, 54 + 4 * i);
        } else {
            // After a 40-byte header the masks follow it.
            if (file.size() < l.tableStart + 4 * count) return "the file is cut short in its colour masks";
            for (int i = 0; i < count; ++i) l.masks[i] = u32(file, l.tableStart + 4 * i);
            l.tableStart += 4 * count;
        }
    }
    return {};
}

// Depths and compressions the decoder handles; the others are named.
std::string unsupported(const Layout& l) {
    const uint32_t c = l.compression;
    if (l.os2 && c == kBitFields) return "a bitmap with Huffman compression is not read";
    if (l.os2 && c == kJpeg) return "a bitmap with 24-bit RLE compression is not read";
    if (c == kJpeg) return "a bitmap with an embedded JPEG is not read";
    if (c == kPng) return "a bitmap with an embedded PNG is not read";
    if (c >= 11 && c <= 13) return "a CMYK bitmap is not read";
    if (c > kAlphaBitFields) return "a bitmap with compression " + number(c) + " is not read";
    if (l.bits == 64) return "a 64-bit bitmap is not read";
    const int b = l.bits;
    switch (c) {
    case kRgb:
        if (b == 1 || b == 2 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32) return {};
        return "a bitmap of " + number(b) + " bits a pixel is not read";
    case kRle8:
        return b == 8 ? "" : "RLE8 compression of " + number(b) + "-bit pixels is not read";
    case kRle4:
        return b == 4 ? "" : "RLE4 compression of " + number(b) + "-bit pixels is not read";
    default:  // bit masks
        return b == 16 || b == 32 ? "" : "colour masks on " + number(b) + "-bit pixels are not read";
    }
}

std::string pastTheTable(int index, std::size_t entries) {
    return "colour index " + number(index) + " is past the colour table's " + number(int64_t(entries)) +
           (entries == 1 ? " entry" : " entries");
}

class Decoder {
public:
    Decoder(std::string_view file, const Layout& l) : file_(file), l_(l) {}

    std::string readTable() {
        if (l_.bits > 8) return {};
        std::size_t declared = std::size_t(1) << l_.bits;
        if (l_.colorsUsed > 0 && l_.colorsUsed < declared) declared = l_.colorsUsed;
        // The pixels' offset ends the table: an OS/2 file may hold fewer entries than its depth has.
        const std::size_t available = (l_.pixelsAt - l_.tableStart) / l_.entrySize;
        const std::size_t entries = std::min(declared, available);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::size_t at = l_.tableStart + i * l_.entrySize;
            table_.push_back({uint8_t(file_[at]), uint8_t(file_[at + 1]), uint8_t(file_[at + 2])});
        }
        return {};
    }

    std::string decode(PixelBuffer& picture) {
        if (l_.compression == kRle8 || l_.compression == kRle4) return decodeRle(picture);
        return decodeRows(picture);
    }

    // Uncompressed rows, bottom-up unless the height was negative.
    // Before the picture is made: the rows must all be in the file.
    std::string checkLength() const {
        if (l_.compression == kRle8 || l_.compression == kRle4) return {};
        // The last row's padding may be left out.
        const int64_t needed = int64_t(l_.pixelsAt) + stride() * (l_.height - 1) + (l_.width * l_.bits + 7) / 8;
        if (int64_t(file_.size()) < needed)
            return "the file is cut short: " + number(needed - int64_t(file_.size())) + " bytes of its pixels are missing";
        return {};
    }

private:
    int64_t stride() const { return (l_.width * l_.bits + 31) / 32 * 4; }

    std::string decodeRows(PixelBuffer& picture) {
        const int64_t stride = this->stride();
        uint32_t masks[4] = {l_.masks[0], l_.masks[1], l_.masks[2], l_.masks[3]};
        // Without masks of their own (or with all three 0) the common layouts stand.
        const bool noMasks = l_.compression == kRgb || (masks[0] == 0 && masks[1] == 0 && masks[2] == 0);
        if (noMasks && l_.bits == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
        if (noMasks && l_.bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF, masks[3] = 0;
        if (l_.bits == 16)  // mask bits beyond the pixel hold nothing
            for (uint32_t& m : masks) m &= 0xFFFF;
        const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
        const bool withAlpha = l_.bits > 8 && l_.bits != 24 && masks[3] != 0;
        if (withAlpha) alpha_.assign(std::size_t(l_.width * l_.height), 255);

        const auto* bytes = reinterpret_cast<const uint8_t*>(file_.data());
        const int width = int(l_.width);
        for (int64_t row = 0; row < l_.height; ++row) {
            const uint8_t* in = bytes + l_.pixelsAt + row * stride;
            const int y = int(l_.topDown ? row : l_.height - 1 - row);
            unsigned char* out = picture.bottomUpRow(int(l_.height - 1 - y));
            if (l_.bits == 24) {
                // The buffer's rows are those of a 24-bit file; the last one's padding may be missing.
                std::copy_n(in, 3 * width, out);
                continue;
            }
            for (int x = 0; x < width; ++x, out += 3) {
                if (l_.bits <= 8) {
                    // The most significant bits hold the leftmost pixel.
                    const int perByte = 8 / l_.bits;
                    const int shift = 8 - l_.bits * (x % perByte + 1);
                    const int index = (in[x / perByte] >> shift) & ((1 << l_.bits) - 1);
                    if (std::size_t(index) >= table_.size()) return pastTheTable(index, table_.size());
                    putBgr(out, table_[index]);
                } else {
                    const uint32_t pixel = l_.bits == 16 ? u16(file_, in - bytes + 2 * x) : u32(file_, in - bytes + 4 * x);
                    putBgr(out, {uint8_t(blue(pixel)), uint8_t(green(pixel)), uint8_t(red(pixel))});
                    if (withAlpha) alpha_[std::size_t(y) * width + x] = uint8_t(alpha(pixel));
                }
            }
        }
        if (withAlpha) putOnWhite(picture);
        return {};
    }

    // A picture whose alpha is 0 everywhere was written with an unused alpha channel: it is opaque.
    void putOnWhite(PixelBuffer& picture) const {
        if (std::all_of(alpha_.begin(), alpha_.end(), [](uint8_t a) { return a == 0; })) return;
        const int width = picture.width(), height = picture.height();
        for (int y = 0; y < height; ++y) {
            unsigned char* line = picture.bottomUpRow(height - 1 - y);
            for (int x = 0; x < 3 * width; ++x) {
                const int a = alpha_[std::size_t(y) * width + x / 3];
                line[x] = uint8_t((line[x] * a + 255 * (255 - a) + 127) / 255);
            }
        }
    }

    // RLE8 and RLE4, bottom-up. Pixels that a line end or a jump passes over keep colour 0.
    std::string decodeRle(PixelBuffer& picture) {
        if (table_.empty()) return pastTheTable(0, 0);
        for (int y = 0; y < picture.height(); ++y) {
            unsigned char* line = picture.bottomUpRow(y);
            for (int x = 0; x < picture.width(); ++x) putBgr(line + 3 * x, table_[0]);
        }
        const bool four = l_.compression == kRle4;
        const int64_t width = l_.width, height = l_.height;
        const std::string runsPast = "the RLE data runs past the picture";
        std::size_t at = l_.pixelsAt;
        int64_t x = 0, y = 0;  // y counts rows from the bottom
        auto put = [&](int index) -> std::string {
            if (x >= width || y >= height) return runsPast;
            if (std::size_t(index) >= table_.size()) return pastTheTable(index, table_.size());
            putBgr(picture.bottomUpRow(int(y)) + 3 * x++, table_[index]);
            return {};
        };
        while (true) {
            if (at + 2 > file_.size()) {
                // A missing end mark after the last pixel is forgiven.
                const bool whole = y >= height || (y == height - 1 && x >= width);
                return whole ? std::string() : "the RLE data ends before the picture does";
            }
            const int count = uint8_t(file_[at]), value = uint8_t(file_[at + 1]);
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i) {
                    const int index = four ? (i % 2 == 0 ? value >> 4 : value & 15) : value;
                    if (std::string why = put(index); !why.empty()) return why;
                }
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++y;
            } else if (value == 1) {  // end of the picture
                return {};
            } else if (value == 2) {  // jump right and up
                if (at + 2 > file_.size()) return "the RLE data ends before the picture does";
                x += uint8_t(file_[at]);
                y += uint8_t(file_[at + 1]);
                at += 2;
                if (x > width || y > height || (y == height && x > 0)) return runsPast;
            } else {  // `value` pixels as they stand, padded to an even count of bytes
                const std::size_t bytes = four ? (std::size_t(value) + 1) / 2 : std::size_t(value);
                if (at + bytes > file_.size()) return "the RLE data ends before the picture does";
                for (int i = 0; i < value; ++i) {
                    const int byte = uint8_t(file_[at + (four ? i / 2 : i)]);
                    const int index = four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte;
                    if (std::string why = put(index); !why.empty()) return why;
                }
                at += bytes + bytes % 2;
            }
        }
    }

    std::string_view file_;
    const Layout& l_;
    std::vector<Bgr> table_;
    std::vector<uint8_t> alpha_;
};

}  // namespace

namespace {

// `owned`, when given, holds the bytes of `file`, which may become the buffer.
PixelRead decode(std::string_view file, std::string* owned, const PictureLimits& limits) {
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return refused("it is not a bitmap");
    Layout layout;
    if (std::string why = readHeaders(file, layout); !why.empty()) return refused(why);
    if (std::string why = unsupported(layout); !why.empty()) return refused(why);
    if (layout.width <= 0 || layout.height <= 0)
        return refused("a bitmap of " + number(layout.width) + " x " + number(layout.height) + " pixels has no picture");
    if (layout.topDown && (layout.compression == kRle8 || layout.compression == kRle4))
        return refused("a top-down RLE bitmap is not read");
    if (std::string why = sizeProblem(layout.width, layout.height, limits); !why.empty()) return refused(why);
    if (layout.pixelsAt < layout.tableStart)
        return refused("the pixels are said to start at byte " + number(layout.pixelsAt) + ", inside the headers");
    if (layout.pixelsAt > file.size())
        return refused("the file is cut short: its pixels would start at byte " + number(layout.pixelsAt) + " of " +
                       number(int64_t(file.size())));

    Decoder decoder(file, layout);
    if (std::string why = decoder.readTable(); !why.empty()) return refused(why);
    if (std::string why = decoder.checkLength(); !why.empty()) return refused(why);
    PixelRead read;
    read.format = "bmp";
    const bool bufferLayout = layout.bits == 24 && layout.compression == kRgb && !layout.topDown &&
                              layout.pixelsAt == std::size_t(PixelBuffer::kHeaderSize);
    try {
        if (owned && bufferLayout) {
            read.pixels = PixelBuffer::ofBitmapFile(std::move(*owned), int(layout.width), int(layout.height));
            return read;
        }
        read.pixels = PixelBuffer(int(layout.width), int(layout.height));
    } catch (const std::bad_alloc&) {
        return refused("there is not enough memory for the picture");
    }
    if (std::string why = decoder.decode(read.pixels); !why.empty()) return refused(why);
    return read;
}

}  // namespace

PixelRead decodeBitmap(std::string_view file, const PictureLimits& limits) { return decode(file, nullptr, limits); }

PixelRead decodeBitmap(std::string&& file, const PictureLimits& limits) { return decode(file, &file, limits); }

}  // namespace painter
