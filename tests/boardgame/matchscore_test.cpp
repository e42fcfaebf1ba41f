// The rating difference of a match score and its 95% interval.
#include <gtest/gtest.h>

#include <cmath>

#include "boardgame/core/matchscore.h"

using boardgame::MatchScore;
using boardgame::ratingDifference;

TEST(MatchScore, RatingDifferenceFollowsTheLogisticFormula) {
    // 75% of the points: 400 log10(3) = 190.85 above the other player.
    const auto threeQuarters = ratingDifference(MatchScore{3, 1, 0});
    EXPECT_NEAR(threeQuarters.value, 190.85, 0.01);
    // Standard error sqrt(0.1875 / 4) = 0.2165; 0.75 +- 0.4243 leaves 0.3257 .. 1.1743, so the
    // upper end is unbounded.
    EXPECT_NEAR(threeQuarters.low, -400 * std::log10(1 / (0.75 - 1.959964 * std::sqrt(0.1875 / 4)) - 1), 0.01);
    EXPECT_TRUE(std::isinf(threeQuarters.high) && threeQuarters.high > 0);

    const auto even = ratingDifference(MatchScore{10, 10, 20});
    EXPECT_EQ(even.value, 0);
    EXPECT_NEAR(even.low, -even.high, 1e-9) << "an even score gives a symmetric interval";
    // p = 0.5, spread sqrt((10*0.25 + 10*0.25) / 40) = 0.3536, margin 1.96 * 0.3536 / sqrt(40).
    EXPECT_NEAR(even.high, -400 * std::log10(1 / (0.5 + 1.959964 * 0.353553 / std::sqrt(40.0)) - 1), 0.01);

    const auto lostAll = ratingDifference(MatchScore{0, 4, 0});
    EXPECT_TRUE(std::isinf(lostAll.value) && lostAll.value < 0);
    EXPECT_EQ(ratingDifference(MatchScore{}).value, 0) << "no games, no difference";
}
