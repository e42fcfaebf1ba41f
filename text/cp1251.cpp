/*
 * Converts program text between UTF-8 and Windows-1251. Bytes below 0x80 are ASCII, 0xC0 to 0xFF
 * map by offset, and 0x80 to 0xBF go through the 64-entry table, whose zero entry marks the one
 * unassigned byte. utf8ToCp1251 decodes one sequence at a time with decodeUtf8 and stops at the
 * first character that is malformed or has no byte, recording that character and its byte offset.
 * cp1251ToUtf8 goes the other way through cp1251ToUnicode and appendUtf8.
 */
#include "text/cp1251.h"

#include <array>

namespace mindloom {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input yields U+FFFD: a stray
// continuation byte, a cut sequence, a surrogate, a code point past U+10FFFF, and an overlong
// form (C0 AF is not a second way to write '/').
char32_t decodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // A lead of 0x80 to 0xBF is a continuation byte standing alone, so extra is -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A lead above F4 could only begin a code point past U+10FFFF.
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    // The mask keeps the lead's payload bits: 0x3F>>1 is 0x1F, five bits, for two-byte forms; 0x0F
    // for three; 0x07 for four.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A sequence cut off by the end of the text is malformed.
        if (i >= text.size()) return 0xFFFD;
        const auto next = static_cast<unsigned char>(text[i]);
        // Each following byte must be 10xxxxxx; otherwise the sequence is malformed and i stays on
        // that byte.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    // The smallest code point each length may carry. C0 AF decodes to 0x2F, below 0x80, so it is
    // rejected as overlong.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

}  // namespace

// No range check is made, so a code point past U+10FFFF would produce a bad lead byte; callers
// keep within the range.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kHighHalf[byte - 0x80];
}

std::optional<unsigned char> unicodeToCp1251(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    // A linear search over the 64 entries; the unassigned slot holds 0 and is skipped.
    for (size_t k = 0; k < kHighHalf.size(); ++k)
        if (kHighHalf[k] != 0 && kHighHalf[k] == cp) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

std::string cp1251ToUtf8(std::string_view text) {
    std::string out;
    // Bytes from 0x80 up become at least two UTF-8 bytes, so twice the size is reserved; table
    // entries above U+07FF take three, so the string can still grow.
    out.reserve(text.size() * 2);
    for (char c : text) {
        const char32_t cp = cp1251ToUnicode(static_cast<unsigned char>(c));
        // cp is 0 both for byte 0x00 and for the unassigned byte, and both are written as U+FFFD.
        appendUtf8(out, cp ? cp : 0xFFFD);
    }
    return out;
}

Utf8Conversion utf8ToCp1251(std::string_view text) {
    Utf8Conversion result;
    result.text.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t cp = decodeUtf8(text, i);
        // A decoded U+FFFD counts as malformed, even when it came from a well-formed sequence.
        const auto byte = cp == 0xFFFD ? std::nullopt : unicodeToCp1251(cp);
        if (!byte) {
            result.ok = false;
            result.offending = cp;
            // The offset is the byte position in the UTF-8 input where the failing sequence
            // starts; text keeps the bytes converted so far.
            result.offset = start;
            return result;
        }
        result.text += static_cast<char>(*byte);
    }
    return result;
}

}  // namespace mindloom
