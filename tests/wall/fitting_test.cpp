// The search for the largest fitting size: whatever the guess, the size is
// the one a walk down every quarter point finds; a right guess takes two tries.
#include <gtest/gtest.h>

#include "wall/fitting.h"

namespace {

// The largest quarter point from `largest` down to `least` at or under `bound`.
double walkedDown(double largest, double least, double bound) {
    for (double size = largest; size > least; size -= 0.25)
        if (size <= bound) return size;
    return least;
}

TEST(WallFitting, AnyGuessFindsTheLargestFittingSize) {
    struct Case {
        double largest, least, bound;
    };
    const Case cases[] = {
        {15, 8, 20},      // fits at once
        {15, 8, 14.75},   // a step under the largest
        {15, 8, 14.6},    // between steps
        {15, 8, 8.1},     // the least
        {15, 8, 3},       // nothing fits: the least
        {9.5, 6, 7.3},    // a cell's lines
        {10.5, 5, 5.25},  // a step over the least
        {8, 8, 5},        // no room to search
    };
    const double guesses[] = {0, -4, 3, 5.9, 6, 7.25, 7.3, 7.5, 8, 8.1, 11.5, 14.5, 14.6, 14.75, 15, 40};
    for (const Case& c : cases)
        for (const double guess : guesses) {
            int tries = 0;
            const double found = wall::largestFitting(
                c.largest, c.least,
                [&](double size) {
                    ++tries;
                    return size <= c.bound;
                },
                [&] { return guess; });
            EXPECT_EQ(found, walkedDown(c.largest, c.least, c.bound))
                << c.largest << " to " << c.least << ", fitting up to " << c.bound << ", guessed " << guess;
            EXPECT_LE(tries, 9) << "guessed " << guess;
        }
}

TEST(WallFitting, ARightGuessTakesTwoTriesAfterTheLargest) {
    for (const double bound : {14.75, 14.6, 11.5, 9.1}) {
        int tries = 0;
        const auto fits = [&](double size) {
            ++tries;
            return size <= bound;
        };
        EXPECT_EQ(wall::largestFitting(15, 8, fits, [&] { return bound; }), walkedDown(15, 8, bound));
        EXPECT_LE(tries, 3) << bound;
        tries = 0;
        wall::largestFitting(15, 8, fits);  // halving alone
        EXPECT_GE(tries, 5) << bound;
    }
}

}  // namespace
