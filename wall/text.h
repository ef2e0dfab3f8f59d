// Texts and marks on a Cairo page, laid out with Pango: measured, wrapped in
// a box and set smaller only when they do not fit. For the wall pages alone.
#pragma once

#include <string>
#include <string_view>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace wall {

// The typeface of the pages: Noto Sans, its Hebrew letters from Noto Sans
// Hebrew (both of the Debian package fonts-noto-core).
inline constexpr const char* latinFamily = "Noto Sans";
inline constexpr const char* hebrewFamily = "Noto Sans Hebrew";
inline constexpr const char* fontPackage = "fonts-noto-core";

enum class Align { start, centre, end };  // in the page's reading direction
enum class Weight { regular, bold };

struct Colour {
    double red = 0, green = 0, blue = 0;
};

// The largest size from `largest` down to `least`, in quarter points, at
// which `fits(size)` holds, found by halving (a smaller size never fits
// worse); `least` when none does.
template <class Fits>
double largestFitting(double largest, double least, Fits fits) {
    if (fits(largest)) return largest;
    int low = 0, high = static_cast<int>((largest - least) * 4);  // `high` does not fit
    if (high <= 0 || !fits(least)) return least;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(least + middle * 0.25) ? low : high) = middle;
    }
    return least + low * 0.25;
}

// One Pango layout at a time, in the page's direction: left to right, or
// right to left, where `start` is the right side.
class Text {
public:
    Text(cairo_t* cr, bool rightToLeft);
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Sets the text at a size in points, wrapped at `width` when it is above
    // zero (and aligned in it), on at most `lines` lines when above zero,
    // the rest cut with an ellipsis.
    void set(std::string_view text, double size, Weight weight = Weight::regular, double width = 0,
             Align align = Align::start, int lines = 0, bool italic = false);
    // The largest size from `size` down to `least` (in quarter points) at
    // which the text fits `width` by `height`, set; at `least` what does not
    // fit is cut with an ellipsis. Returns the size.
    double fit(std::string_view text, double size, double least, double width, double height,
               Weight weight = Weight::regular, Align align = Align::start, bool italic = false);
    double width() const;     // of the longest line, or the box when wrapped
    double height() const;    // of all the lines
    double inkWidth() const;  // of the letters of the longest line
    int lineCount() const;
    // Draws the text with the top left corner of its box at x, y.
    void draw(double x, double y, Colour colour = {}) const;

private:
    cairo_t* cr_;
    PangoLayout* layout_;
    bool rightToLeft_;
};

// Small drawn marks, `size` high with the top left corner at x, y.
void drawCandle(cairo_t* cr, double x, double y, double size, bool hollow);
void drawCup(cairo_t* cr, double x, double y, double size);
void drawMoon(cairo_t* cr, double x, double y, double size);
void drawDiamond(cairo_t* cr, double x, double y, double size);
inline double markWidth(double size) { return size * 0.62; }

}  // namespace wall
