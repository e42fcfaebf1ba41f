/*
 * Holds the helpers the zoltc subcommands share: scanning arguments, reading input bytes,
 * converting between the UTF-8 of the command line and terminal and the engine's Windows-1251
 * text, and printing failures. readInput fetches the raw bytes. readProgramText checks them,
 * converts them and normalises line ends on top of that, while writeText and printableName convert
 * engine text back for output. Status 2 means a wrong command line or unreadable input, and 1
 * means a bad text or an engine error.
 */
#include "tools/zoltc/cli.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "text/cp1251.h"
#include "text/wholefile.h"

namespace zoltc {

// Accepts two forms. An exact "--select" takes the following word, so "--select 1,2,3,4" yields
// "1,2,3,4" and advances two places. "--select=1,2,3,4" yields the same value and advances one
// place.
bool ArgumentList::takeOption(std::string_view name, std::optional<std::string>& value, bool& missingValue) {
    if (empty()) return false;
    const std::string& word = peek();
    if (word == name) {
        // An exact option as the last word has no value to take, so the position stays on it.
        if (position_ + 1 >= args_.size()) {
            missingValue = true;  // left in place, so the caller can name it
            return false;
        }
        ++position_;
        value = take();
        return true;
    }
    // Requiring '=' right after the prefix keeps "--selection=x" from matching "--select".
    // "--select=" gives an empty value.
    if (word.size() > name.size() && word.compare(0, name.size(), name) == 0 && word[name.size()] == '=') {
        value = word.substr(name.size() + 1);
        ++position_;
        return true;
    }
    return false;
}

int usageError(const std::string& message) {
    std::cerr << "zoltc: " << message << "\n";
    return 2;
}

namespace {
// Prints at least four uppercase hex digits: 0x41 gives "U+0041" and 0x1F600 gives "U+1F600".
std::string describeCodePoint(char32_t cp) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}
}  // namespace

std::optional<std::string> toEngineText(const std::string& utf8, const char* what) {
    auto converted = mindloom::utf8ToCp1251(utf8);
    // An offending value of 0xFFFD is reported as malformed UTF-8 rather than as a character.
    if (!converted.ok) {
        std::cerr << "zoltc: " << what << " contains a character with no Windows-1251 byte ("
                  << (converted.offending == 0xFFFD ? std::string("malformed UTF-8")
                                                    : describeCodePoint(converted.offending))
                  << ")\n";
        return std::nullopt;
    }
    return std::move(converted.text);
}

// The whole word must be consumed, so "12x" and "" fail. from_chars takes no '+', so "+5" fails
// too. "-3" parses but is refused by the sign check, and an overflow fails through ec.
bool parseCount(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value >= 0;
}

namespace {

bool fromStandardInput(const std::string& path) { return path.empty() || path == "-"; }
std::string inputName(const std::string& path) { return fromStandardInput(path) ? "standard input" : path; }

// Line and column (1-based, counting characters) of a byte offset in UTF-8 text.
std::string whereIs(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

int readInput(const std::string& path, std::size_t limit, std::string& bytes) {
    mindloom::WholeFile input =
        fromStandardInput(path) ? mindloom::readWholeDescriptor(0, limit) : mindloom::readWholeFile(path, limit);
    if (!input.ok) {
        std::cerr << "zoltc: cannot read " << inputName(path) << ": " << input.problem << "\n";
        return 2;
    }
    bytes = std::move(input.bytes);
    // compare clamps its length, so inputs shorter than three bytes are handled too.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    return 0;
}

int readProgramText(const std::string& path, std::string& text) {
    std::string raw;
    if (const int status = readInput(path, kLargestProgramText, raw)) return status;
    // A NUL byte would end the text for the compiler, so the rest would be dropped unseen.
    const std::size_t nul = raw.find('\0');
    const mindloom::Utf8Conversion converted = mindloom::utf8ToCp1251(raw);
    // The NUL is reported only when it comes before the first conversion failure, so whichever
    // problem appears first in the text is the one named.
    if (nul != std::string::npos && (converted.ok || nul < converted.offset)) {
        std::cerr << "zoltc: " << inputName(path) << ":" << whereIs(raw, nul) << ": the program text contains a NUL byte\n";
        return 1;
    }
    if (!converted.ok) {
        std::cerr << "zoltc: " << inputName(path) << ":" << whereIs(raw, converted.offset)
                  << ": the program text contains a character with no Windows-1251 byte ("
                  << (converted.offending == 0xFFFD ? std::string("malformed UTF-8") : describeCodePoint(converted.offending))
                  << ")\n";
        return 1;
    }
    const std::string& cp1251 = converted.text;
    text.clear();
    // The extra sixteenth leaves room for the CRs added before lone LFs.
    text.reserve(cp1251.size() + cp1251.size() / 16);
    for (size_t i = 0; i < cp1251.size(); ++i) {
        // In a CR LF pair the CR is skipped and the LF branch adds it back, while a lone CR is
        // kept. For example, "a\r\nb\nc" becomes "a\r\nb\r\nc".
        if (cp1251[i] == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') continue;
        if (cp1251[i] == '\n') text += '\r';
        text += cp1251[i];
    }
    return 0;
}

std::string printableName(std::string_view cp1251) {
    std::string shown;
    for (char c : cp1251) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL are escaped, for example 0x1B becomes "\x1b". Bytes from
        // 0x80 up are left for the Windows-1251 conversion.
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return mindloom::cp1251ToUtf8(shown);
}

void writeText(std::string_view cp1251) {
    std::string plain;
    plain.reserve(cp1251.size());
    for (size_t i = 0; i < cp1251.size(); ++i) {
        // Only the CR of a CR LF pair is dropped; a lone CR is written as it stands.
        if (cp1251[i] == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') continue;
        plain += cp1251[i];
    }
    std::cout << mindloom::cp1251ToUtf8(plain);
}

int reportError(int code, const zolt::ErrorDetails& details) {
    const zolt::ErrorText text = zolt::describeError(code, details);
    // Flushing first keeps the error lines after any output already printed when both streams
    // share a terminal.
    std::cout.flush();
    std::cerr << "error " << code << "\n"
              << mindloom::cp1251ToUtf8(text.category) << "\n"
              << mindloom::cp1251ToUtf8(text.message) << "\n"
              << mindloom::cp1251ToUtf8(text.hint) << "\n";
    return 1;
}

}  // namespace zoltc
