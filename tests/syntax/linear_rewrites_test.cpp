// The rewrites that run in one pass give what their plain definitions give: each definition is
// written here the direct way (edit the string, scan again) and compared on random texts, with
// unbalanced brackets, blanks and line breaks among them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "syntax/gap_text.h"
#include "syntax/intake.h"
#include "syntax/text_utils.h"
#include "syntax/writer_steps.h"

namespace zolt::syntax {
namespace {

std::string randomText(std::mt19937& generator, std::string_view alphabet, size_t maxLength) {
    std::uniform_int_distribution<size_t> length(0, maxLength), pick(0, alphabet.size() - 1);
    std::string text(length(generator), ' ');
    for (char& c : text) c = alphabet[pick(generator)];
    return text;
}

// '((' ... '))' whose inner pair matches loses the inner pair; look again one place back.
void doubledParenthesesByDefinition(std::string& text) {
    Pos p = 1;
    while (p < lastPos(text)) {
        if (charAt(text, p) == '(' && charAt(text, p + 1) == '(') {
            const Pos inner = MatchingClose(text, p + 1);
            if (inner > 0 && charAt(text, inner + 1) == ')') {
                eraseAt(text, inner, 1);
                eraseAt(text, p + 1, 1);
                p = p > 1 ? p - 1 : 1;
                continue;
            }
        }
        ++p;
    }
}

Pos skipBlanks(std::string_view text, Pos p) {
    while (charAt(text, p) == ' ') ++p;
    return p <= lastPos(text) ? p : 0;
}

// '{ {...} }': delete the outer opening and the inner closing brace and look again at the same
// place; otherwise go on after the inner opening brace.
void doubledGroupsByDefinition(std::string& text) {
    Pos p = 1;
    while (p <= lastPos(text)) {
        if (charAt(text, p) != '{') {
            ++p;
            continue;
        }
        const Pos inner = skipBlanks(text, p + 1);
        if (inner == 0 || charAt(text, inner) != '{') {
            ++p;
            continue;
        }
        const Pos innerClose = MatchingClose(text, inner, '{', '}');
        const Pos after = innerClose ? skipBlanks(text, innerClose + 1) : 0;
        if (after != 0 && charAt(text, after) == '}') {
            eraseAt(text, innerClose, 1);
            eraseAt(text, p, 1);
            continue;
        }
        p = inner + 1;
    }
}

void repeatedlyByDefinition(std::string& text, std::string_view from, std::string_view to) {
    while (text.find(from) != std::string::npos) ReplaceAll(text, from, to);
}

TEST(LinearRewrites, DoubledParenthesesAsDefined) {
    std::mt19937 generator(11);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(generator, "((()))ax,", 40);
        std::string expected = text, actual = text;
        doubledParenthesesByDefinition(expected);
        RemoveDoubledParentheses(actual);
        ASSERT_EQ(actual, expected) << "text: " << text;
    }
}

TEST(LinearRewrites, DoubledGroupsAsDefined) {
    // Chains, blanks on either side, a group stepped over after a failed merge, unbalanced braces.
    for (std::string text : {"{{{a}}}", "{ { {a} } }", "{{{a}} {b}}", "{ {a} {b} }", "{{a}", "}{{a}}{", "{ {a} x}"}) {
        std::string expected = text;
        doubledGroupsByDefinition(expected);
        MergeDoubledGroups(text);
        EXPECT_EQ(text, expected);
    }
    std::mt19937 generator(12);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(generator, "{{{}}}   a;", 40);
        std::string expected = text, actual = text;
        doubledGroupsByDefinition(expected);
        MergeDoubledGroups(actual);
        ASSERT_EQ(actual, expected) << "text: " << text;
    }
}

TEST(LinearRewrites, RepeatedReplacementAsDefined) {
    struct Rule {
        std::string_view from, to, alphabet;
    };
    const Rule rules[] = {
        {";;", ";", ";;;a\r\n"}, {"  ", " ", "   a;"}, {"\r\n\r\n", "\r\n", "\r\n\r\na"}, {"\r\n;", ";", "\r\n;;a"},
        {"\r\n)", ")", "\r\n))a;"},
    };
    std::mt19937 generator(13);
    for (const Rule& rule : rules) {
        for (int round = 0; round < 1000; ++round) {
            const std::string text = randomText(generator, rule.alphabet, 30);
            std::string expected = text, actual = text;
            repeatedlyByDefinition(expected, rule.from, rule.to);
            ReplaceRepeatedly(actual, rule.from, rule.to);
            ASSERT_EQ(actual, expected) << "text: " << text;
        }
    }
}

// Random edits of a GapText, mirrored on a plain string with the text utilities.
TEST(LinearRewrites, GapTextEditsAsAString) {
    std::mt19937 generator(14);
    std::uniform_int_distribution<int> operation(0, 5);
    for (int round = 0; round < 200; ++round) {
        std::string plain = randomText(generator, "ab;\r\n", 20);
        GapText gap{std::string(plain)};
        for (int step = 0; step < 60; ++step) {
            std::uniform_int_distribution<Pos> position(-1, lastPos(plain) + 2);
            const Pos p = position(generator);
            const std::string piece = randomText(generator, "xy;\r\n", 4);
            switch (operation(generator)) {
                case 0: insertAt(plain, p, piece); gap.insert(p, piece); break;
                case 1: eraseAt(plain, p, static_cast<Pos>(piece.size())); gap.erase(p, static_cast<Pos>(piece.size())); break;
                case 2: {
                    const size_t before = plain.size();
                    BreakLineAfter(plain, p);
                    ASSERT_EQ(gap.breakLineAfter(p), static_cast<Pos>(plain.size() - before));
                    break;
                }
                case 3: ASSERT_EQ(gap.find(piece, p), findFrom(plain, piece, p)) << piece; break;
                case 4: ASSERT_EQ(gap.startsAt(p, piece), startsAt(plain, p, piece)); break;
                case 5: ASSERT_EQ(gap.substr(p, 3), p >= 1 && p <= lastPos(plain) ? plain.substr(p - 1, 3) : ""); break;
            }
            ASSERT_EQ(gap.size(), lastPos(plain));
            ASSERT_EQ(gap.at(p), charAt(plain, p));
        }
        EXPECT_EQ(std::move(gap).release(), plain);
    }
}

}  // namespace
}  // namespace zolt::syntax
