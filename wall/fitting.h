// The search for the largest size at which something fits, in quarter
// points, for the wall pages' texts.
#pragma once

#include <cmath>

namespace wall {

// The largest size from `largest` down to `least`, in quarter points, at
// which `fits(size)` holds, found by halving (a smaller size never fits
// worse); `least` when none does. `guess()`, asked once `largest` has not
// fitted, names the size it is likely to be (0 for none): where that fits
// and the step above it does not, it is the size, found in two tries rather
// than halving's five or more.
template <class Fits, class Guess>
double largestFitting(double largest, double least, Fits fits, Guess guess) {
    if (fits(largest)) return largest;
    int low = 0, high = static_cast<int>((largest - least) * 4);  // `low` fits once tried, `high` does not
    if (high <= 0) return least;
    bool leastTried = false;
    const int step = static_cast<int>(std::floor((guess() - least) * 4));
    if (step > 0 && step < high) {
        if (fits(least + step * 0.25)) {
            if (step + 1 == high || !fits(least + (step + 1) * 0.25)) return least + step * 0.25;
            low = step + 1;
            leastTried = true;  // a larger size fits
        } else {
            high = step;
        }
    }
    if (!leastTried && !fits(least)) return least;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(least + middle * 0.25) ? low : high) = middle;
    }
    return least + low * 0.25;
}
template <class Fits>
double largestFitting(double largest, double least, Fits fits) {
    return largestFitting(largest, least, fits, [] { return 0.0; });
}

}  // namespace wall
