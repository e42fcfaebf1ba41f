/*
 * Turns a match score into a rating difference with a normal 95% interval.
 */
#include "boardgame/core/matchscore.h"

#include <cmath>
#include <limits>

namespace boardgame {

double ratingOfScore(double fraction) {
    if (fraction <= 0) return -std::numeric_limits<double>::infinity();
    if (fraction >= 1) return std::numeric_limits<double>::infinity();
    // For example, 0.75 gives 1/0.75 - 1 = 1/3 and log10 of about -0.477, so about +191.
    return -400.0 * std::log10(1.0 / fraction - 1.0);
}

RatingDifference ratingDifference(const MatchScore& score) {
    const int n = score.games();
    if (n == 0) return {};
    const double p = score.points() / n;
    // The spread of the single game scores (1, 1/2 or 0) round their mean.
    const double variance = (score.wins * (1 - p) * (1 - p) + score.draws * (0.5 - p) * (0.5 - p) +
                             score.losses * p * p) / n;
    // 1.959964 is the two-sided 95% normal quantile; an end becomes infinite once p plus or minus
    // the margin leaves 0 to 1.
    const double margin = 1.959964 * std::sqrt(variance / n);
    return {ratingOfScore(p), ratingOfScore(p - margin), ratingOfScore(p + margin)};
}

}  // namespace boardgame
