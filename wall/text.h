// Texts and marks on a Cairo page, laid out with Pango: measured, wrapped in
// a box and set smaller only when they do not fit. For the wall pages alone.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "wall/fitting.h"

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

// How a text is laid out: its words, weight, style, the width it is wrapped
// at in Pango units of the layout size (none below 0), its alignment and the
// lines it is cut to (none at 0).
struct Setting {
    std::string text;
    Weight weight = Weight::regular;
    int width = -1;
    Align align = Align::start;
    int lines = 0;
    bool italic = false;
    auto operator<=>(const Setting&) const = default;
};

// Every text is laid out at this size and drawn scaled to its own: with
// unhinted metrics a layout scales exactly, and a few fonts serve every
// size, each loaded and measured once rather than once per size tried.
inline constexpr double layoutSize = 10;

// The Pango layouts of a drawing in the page's direction: left to right, or
// right to left, where `start` is the right side. Each setting is laid out
// (shaped, wrapped, measured) once: a text set again as before, such as a
// weekday's name, a day's number or the footer on every page, or an
// unwrapped text at another size, takes the layout already made.
class Layouts {
public:
    Layouts(cairo_t* cr, bool rightToLeft);
    ~Layouts();
    Layouts(const Layouts&) = delete;
    Layouts& operator=(const Layouts&) = delete;

    PangoLayout* layout(const Setting& setting);
    cairo_t* cr() const { return cr_; }
    // Draws on `cr` from now on (a page of its own, say).
    void drawOn(cairo_t* cr) { cr_ = cr; }
    bool rightToLeft() const { return rightToLeft_; }

private:
    cairo_t* cr_;
    PangoContext* context_;
    bool rightToLeft_;
    std::map<Setting, PangoLayout*> made_;
};

// A text of the page, one setting at a time, drawn with the layouts of
// `layouts`.
class Text {
public:
    explicit Text(Layouts& layouts) : layouts_(layouts) {}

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
    Layouts& layouts_;
    PangoLayout* layout_ = nullptr;
    double scale_ = 1;  // of the layout to the text's size
};

// Small drawn marks, `size` high with the top left corner at x, y.
void drawCandle(cairo_t* cr, double x, double y, double size, bool hollow);
void drawCup(cairo_t* cr, double x, double y, double size);
void drawMoon(cairo_t* cr, double x, double y, double size);
void drawDiamond(cairo_t* cr, double x, double y, double size);
inline double markWidth(double size) { return size * 0.62; }

}  // namespace wall
