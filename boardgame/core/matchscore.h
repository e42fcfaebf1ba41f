// The score of a match between two players and the rating difference it suggests, by the
// logistic formula: an expected score p means a difference of -400 log10(1/p - 1).
#pragma once

namespace boardgame {

struct MatchScore {
    int wins = 0, losses = 0, draws = 0;  // of the first player
    int games() const { return wins + losses + draws; }
    double points() const { return wins + 0.5 * draws; }
};

struct RatingDifference {
    double value = 0;  // may be +-infinity when one player took every point
    double low = 0, high = 0;  // the 95% interval, from the score's standard error over the games
};

// The rating difference of a score fraction (0 to 1); -infinity at 0 and +infinity at 1.
double ratingOfScore(double fraction);

// The first player's rating difference and its interval; all zeros for a match without games.
RatingDifference ratingDifference(const MatchScore& score);

}  // namespace boardgame
