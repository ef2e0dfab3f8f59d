/*
 * Converts single-precision numbers to text and back. fileNumberText writes a whole value of under
 * eight digits directly. Any other value goes through significantOf, which rounds it to seven
 * significant digits; the result is then laid out in plain form or with a two-digit exponent.
 * numberText adds the leading blank, formatNumber fills a '#' template with fixed decimals,
 * toWhole rounds into 16 bits, and parseNumber accepts only a plain decimal form before strtod
 * reads it.
 */
#include "files/number_form.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "files/failure.h"

namespace files {

namespace {
// Digits and decimal exponent of |value| rounded to 7 significant digits,
// trailing zeros dropped: 49.9 gives ("499", 1).
struct Significant {
    std::string digits;
    int exponent = 0;
};

// Scientific form with precision 6 gives seven significant digits. For 49.9f the double
// 49.9000015... prints as "4.990000e+01", which gives digits "499" and exponent 1.
Significant significantOf(float value) {
    char text[32];  // "d.dddddde+XX", rounded as printf rounds
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(static_cast<double>(value)), std::chars_format::scientific, 6)
            .ptr;
    Significant s;
    // text[0] is the first digit, and text + 2 skips the point to take the six digits after it.
    s.digits += text[0];
    s.digits.append(text + 2, 6);
    // from_chars rejects a leading '+', so the '+' at text[9] is skipped. A '-' is kept, so a
    // negative exponent parses as negative.
    std::from_chars(text[9] == '+' ? text + 10 : text + 9, end, s.exponent);
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    return s;
}

constexpr int maximumDigits = 7;
constexpr float smallestPlain = 0.01f;  // below this a value is written with an exponent
}  // namespace

std::string fileNumberText(float value) {
    // Negative zero also takes this path and comes out as "0"; -17.0f gives "-17".
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) {  // a whole number of up to 7 digits, zero too
        char text[16];
        return std::string(text, std::to_chars(text, text + sizeof text, static_cast<long>(value)).ptr);
    }
    // NaN fails here as well, because isfinite is false for it.
    if (!std::isfinite(value)) fail(error::overflow);  // no single-precision number is that large
    std::string sign = value < 0 ? "-" : "";
    const Significant s = significantOf(value);
    const int count = static_cast<int>(s.digits.size());
    // The value is plain only when it is at least 0.01 in magnitude and fits seven places. With a
    // non-negative exponent, both the digit count and the integer width (exponent + 1) must be 7
    // or less. With a negative exponent, the zeros after the point plus the digits must be 7 or
    // less. For 1.5e7, digits "15" and exponent 7 give width 8, so the result is "1.5E+07". For
    // 0.0001, the value is below 0.01, so the result is "1E-04".
    const bool plain =
        std::fabs(value) >= smallestPlain && (s.exponent >= 0 ? std::max(count, s.exponent + 1) <= maximumDigits
                                                              : (-s.exponent - 1) + count <= maximumDigits);
    if (plain) {
        if (s.exponent >= 0) {
            std::string whole = s.digits.substr(0, std::min(count, s.exponent + 1));
            // Zeros fill the integer part when it is wider than the trimmed digits, as happens
            // when rounding to seven digits carries into a new place.
            whole.append(static_cast<std::size_t>(std::max(0, s.exponent + 1 - count)), '0');
            std::string fraction = count > s.exponent + 1 ? s.digits.substr(s.exponent + 1) : "";
            return sign + whole + (fraction.empty() ? "" : "." + fraction);
        }
        // 0.05f gives digits "5" and exponent -2, so one zero follows the point: ".05".
        return sign + "." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    }
    std::string mantissa = s.digits.substr(0, 1);
    if (count > 1) mantissa += "." + s.digits.substr(1);
    const int magnitude = std::abs(s.exponent);  // two digits for every float
    const char exponent[] = {'E', s.exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 10),
                             static_cast<char>('0' + magnitude % 10), '\0'};
    return sign + mantissa + exponent;
}

std::string numberText(float value) {
    std::string text = fileNumberText(value);
    return value < 0 ? text : " " + text;
}

std::string formatNumber(std::string_view numberTemplate, float value) {
    // The lead is everything before the first '#'. For "  ##.#" the lead is "  ", the places are
    // "##.#", there are 2 whole places and there is 1 decimal.
    const auto firstPlace = numberTemplate.find('#');
    const std::string_view lead = numberTemplate.substr(0, firstPlace);
    const std::string_view places = numberTemplate.substr(firstPlace);
    const auto point = places.find('.');
    const int wholePlaces = static_cast<int>(point == std::string_view::npos ? places.size() : point);
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(places.size() - point - 1);

    char text[64];
    std::string digits(
        text,
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, decimals).ptr);
    // -0.04 with 1 decimal prints "-0.0", which becomes "0.0". "-0.5" keeps its sign, because a
    // digit other than 0 is found.
    if (digits == "-0" || digits.rfind("-0.", 0) == 0) {
        // A negative value that rounds to zero is shown without its sign.
        if (digits.find_first_not_of("-0.") == std::string::npos) digits.erase(0, 1);
    }
    // The width counts the sign too. With "  ##.#", 3.0 gives "3.0" of width 1, padded to "
    // 3.0". 123.0 gives width 3, which is more than 2, so the result is "  %123.0".
    const int width = static_cast<int>(digits.size()) - (decimals > 0 ? decimals + 1 : 0);
    if (width > wholePlaces) return std::string(lead) + "%" + digits;
    return std::string(lead) + std::string(static_cast<std::size_t>(wholePlaces - width), ' ') + digits;
}

std::int16_t toWhole(float value) {
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    // The negated test also rejects NaN, because every comparison with it is false. 32767.5 rounds
    // to 32768 and fails.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) fail(error::overflow);
    return static_cast<std::int16_t>(rounded);
}

std::optional<float> parseNumber(std::string_view text) {
    // Empty text, or text that is all blanks, is no number.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(' ');
    std::string body(text.substr(first, last - first + 1));
    // Only plain decimal numbers: sign, digits, point, exponent (E or D).
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    bool anyDigit = false;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, anyDigit = true;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, anyDigit = true;
    }
    // "5." and ".5" pass, while ".", "+" and "-" alone have no digit and are refused.
    if (!anyDigit) return std::nullopt;
    if (i < body.size() && (body[i] == 'E' || body[i] == 'e' || body[i] == 'D' || body[i] == 'd')) {
        // A 'D' exponent is rewritten as 'E' because strtod would stop reading at 'D'.
        body[i] = 'E';
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        std::size_t digitsStart = j;
        while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j]))) ++j;
        // An exponent letter with no digits after it, such as "1E" or "1E+", is refused.
        if (j == digitsStart) return std::nullopt;
        i = j;
    }
    // Anything left over, such as "12abc" or an inner blank in "1 2", makes the text no number.
    if (i != body.size()) return std::nullopt;
    const double value = std::strtod(body.c_str(), nullptr);
    // A magnitude above FLT_MAX, such as "1E39", becomes an infinity of the same sign instead of
    // being converted to float out of range.
    if (std::fabs(value) > FLT_MAX) return value < 0 ? -INFINITY : INFINITY;
    return static_cast<float>(value);
}

}  // namespace files
