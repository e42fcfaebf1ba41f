// The built-in demonstration script: its size, its command counts and the rows every script
// must hold, since the player's scenes and the window's checks rely on them.
#include <gtest/gtest.h>

#include <string>

#include "painter/demo/demoscript.h"

namespace {

using painter::demoScript;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(DemoScript, HasItsLengthAndCommandCounts) {
    const std::string& script = demoScript();
    EXPECT_EQ(script.size(), 5448u);
    EXPECT_EQ(occurrences(script, "B"), 97u);
    EXPECT_EQ(occurrences(script, "-"), 3u);
    EXPECT_EQ(occurrences(script, "M"), 637u);
    EXPECT_EQ(occurrences(script, "U"), 16u);
}

TEST(DemoScript, BeginsAndEndsWithTheGivenRows) {
    const std::string& script = demoScript();
    const std::string begin = "WbK173,47B173,48M174,48M176,49M175,50M173,50M173,50M171,52M169,54M";
    const std::string end = "S261,130B294,177M294,177UC280,155B304,139M304,139U.S2,2B4,4M4,4U$J152,152BI&=";
    EXPECT_EQ(script.substr(0, begin.size()), begin);
    ASSERT_GE(script.size(), end.size());
    EXPECT_EQ(script.substr(script.size() - end.size()), end);
}

TEST(DemoScript, PlaysItsScenesInOrder) {
    const std::string& script = demoScript();
    // the selection of most of the picture comes right before the shadow effect
    const std::size_t shadow = script.find("}V10,3B320,235M320,235U!$Y");
    ASSERT_NE(shadow, std::string::npos);
    // then the geranium, drawn once and duplicated seven times
    const std::size_t geranium = script.find("rQ", shadow);
    ASSERT_NE(geranium, std::string::npos);
    const std::size_t duplicating = script.find("RV", geranium);
    ASSERT_NE(duplicating, std::string::npos);
    EXPECT_EQ(occurrences(script.substr(duplicating), "S261,130B294,177M294,177UC280,155B"), 7u);
    EXPECT_EQ(occurrences(script, "C"), 7u);
    // captions in the order of the scenes
    std::size_t at = 0;
    for (const char caption : std::string("WT[]{}!YR.=")) {
        const std::size_t found = script.find(caption, at);
        ASSERT_NE(found, std::string::npos) << caption;
        at = found + 1;
    }
}

TEST(DemoScript, HoldsOnlyCommandsThePlayerKnows) {
    const std::string known = "0123456789,B-MUSCKLZQVObpgktsrzw$JI&WT[]{}R!Y.=";
    for (const char c : demoScript()) EXPECT_NE(known.find(c), std::string::npos) << "unknown command " << c;
}

}  // namespace
