// How numbers become text and whole numbers, in single precision.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The number form without the trailing blank: a leading blank for zero or a
// positive value, a minus sign for a negative one, then at most 7 significant
// digits (" 12", "-12", " .5", " 1E-04").
std::string numberText(float value);

// The number form without the leading blank, as written to files ("49.9", "-17").
std::string fileNumberText(float value);

// Fills a template such as "  ##.#" or " ###"; a value too wide for it comes
// out in full behind "%".
std::string formatNumber(std::string_view numberTemplate, float value);

// Rounds to the nearest whole number, halves away from zero (2.5 -> 3,
// -2.5 -> -3); outside the 16-bit range it is error 6.
std::int16_t toWhole(float value);

// Parses a typed or stored number ("1901", "-3", ".5", "1E-04"). Blanks
// around it are allowed. Empty when it is not a number; infinite when it is
// too large for single precision.
std::optional<float> parseNumber(std::string_view text);

}  // namespace files
