#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include <cairo-pdf.h>
#include <cairo.h>

#include "console/code_page.h"
#include "pdf/pdf.h"

namespace pdf {

namespace {

// The four arms of a box-drawing character, each none, single or double.
enum Stroke : std::uint8_t { none = 0, single = 1, doubled = 2 };
struct Arms {
    Stroke up = none, right = none, down = none, left = none;
};
struct BoxCharacter {
    char32_t code;
    Arms arms;
};
constexpr Stroke o = none, s = single, d = doubled;
// Every line character of the PC character set, and the half lines.
constexpr BoxCharacter boxCharacters[] = {
    {U'─', {o, s, o, s}}, {U'│', {s, o, s, o}}, {U'┌', {o, s, s, o}}, {U'┐', {o, o, s, s}}, {U'└', {s, s, o, o}},
    {U'┘', {s, o, o, s}}, {U'├', {s, s, s, o}}, {U'┤', {s, o, s, s}}, {U'┬', {o, s, s, s}}, {U'┴', {s, s, o, s}},
    {U'┼', {s, s, s, s}}, {U'═', {o, d, o, d}}, {U'║', {d, o, d, o}}, {U'╒', {o, d, s, o}}, {U'╓', {o, s, d, o}},
    {U'╔', {o, d, d, o}}, {U'╕', {o, o, s, d}}, {U'╖', {o, o, d, s}}, {U'╗', {o, o, d, d}}, {U'╘', {s, d, o, o}},
    {U'╙', {d, s, o, o}}, {U'╚', {d, d, o, o}}, {U'╛', {s, o, o, d}}, {U'╜', {d, o, o, s}}, {U'╝', {d, o, o, d}},
    {U'╞', {s, d, s, o}}, {U'╟', {d, s, d, o}}, {U'╠', {d, d, d, o}}, {U'╡', {s, o, s, d}}, {U'╢', {d, o, d, s}},
    {U'╣', {d, o, d, d}}, {U'╤', {o, d, s, d}}, {U'╥', {o, s, d, s}}, {U'╦', {o, d, d, d}}, {U'╧', {s, d, o, d}},
    {U'╨', {d, s, o, s}}, {U'╩', {d, d, o, d}}, {U'╪', {s, d, s, d}}, {U'╫', {d, s, d, s}}, {U'╬', {d, d, d, d}},
    {U'╴', {o, o, o, s}}, {U'╵', {s, o, o, o}}, {U'╶', {o, s, o, o}}, {U'╷', {o, o, s, o}},
};

std::optional<Arms> boxArms(char32_t c) {
    if (c < U'─' || c > U'╷') return std::nullopt;
    for (const BoxCharacter& box : boxCharacters)
        if (box.code == c) return box.arms;
    return std::nullopt;
}

constexpr std::size_t gridColumns = 80;
constexpr double margin = 36;                // half an inch on every side
constexpr double tightestLineSpacing = 1.1;  // line height over font size
constexpr double loosestLineSpacing = 1.3;
constexpr double lineWidthOfCell = 0.09;  // stroke width over cell width
constexpr double capitalMiddle = 0.36;    // half the capital height, over font size

// Where the character grid lies on the page.
struct Layout {
    double left = 0, top = 0;
    double cellWidth = 0, lineHeight = 0, fontSize = 0;
    double x(std::size_t column) const { return left + static_cast<double>(column) * cellWidth; }
    double y(std::size_t row) const { return top + static_cast<double>(row) * lineHeight; }
};

// One scale for the whole document: the width of the widest line (at least
// 80 columns) and the height of the longest page fit inside the margins.
Layout layoutFor(const std::vector<Page>& pages, const Paper& paper, double advancePerPoint) {
    std::size_t columns = gridColumns, rows = 1;
    for (const Page& page : pages) {
        rows = std::max(rows, page.size());
        for (const Line& line : page) columns = std::max(columns, line.size());
    }
    const double width = paper.width - 2 * margin;
    const double height = paper.height - 2 * margin;
    Layout layout;
    layout.cellWidth = width / static_cast<double>(columns);
    layout.fontSize = layout.cellWidth / advancePerPoint;
    layout.lineHeight = height / static_cast<double>(rows);
    if (layout.lineHeight < layout.fontSize * tightestLineSpacing) {
        layout.fontSize = layout.lineHeight / tightestLineSpacing;
        layout.cellWidth = layout.fontSize * advancePerPoint;
    }
    layout.lineHeight = std::min(layout.lineHeight, layout.fontSize * loosestLineSpacing);
    layout.left = (paper.width - layout.cellWidth * static_cast<double>(columns)) / 2;
    layout.top = margin;
    return layout;
}

bool isLetter(char32_t c) { return c > U' ' && !boxArms(c); }

// A font face at size 1, for looking glyphs up and measuring them.
class Face {
public:
    explicit Face(const char* family)
        : face_(cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)) {
        cairo_matrix_t unit;
        cairo_matrix_init_identity(&unit);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        scaled_ = cairo_scaled_font_create(face_, &unit, &unit, options);
        cairo_font_options_destroy(options);
    }
    ~Face() {
        cairo_scaled_font_destroy(scaled_);
        cairo_font_face_destroy(face_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    cairo_font_face_t* face() const { return face_; }
    // The glyph of a character, 0 when the font has none.
    unsigned long glyph(char32_t c) const {
        std::string utf8;
        console::appendUtf8(utf8, c);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        unsigned long index = 0;
        if (cairo_scaled_font_text_to_glyphs(scaled_, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1)
            index = glyphs[0].index;
        cairo_glyph_free(glyphs);
        return index;
    }
    double advance(unsigned long glyph) const {
        cairo_glyph_t one{glyph, 0, 0};
        cairo_text_extents_t extents{};
        cairo_scaled_font_glyph_extents(scaled_, &one, 1, &extents);
        return extents.x_advance;
    }

private:
    cairo_font_face_t* face_;
    cairo_scaled_font_t* scaled_;
};

// The fonts of a document: the monospaced font, and for the letters it lacks
// (Hebrew among them) the proportional font of the same family, narrowed as
// much as its widest letter in the document needs to fit a cell and centred
// in the cell.
class Fonts {
public:
    struct Placed {
        int font = 0;  // 0 monospaced, 1 fallback
        unsigned long glyph = 0;
        double offset = 0;  // from the cell's left edge, at size 1
    };

    explicit Fonts(const std::vector<Page>& pages) : mono_(monospacedFamily), fallback_(fallbackFamily) {
        const unsigned long wide = mono_.glyph(U'M'), narrow = mono_.glyph(U'i');
        cellAdvance_ = mono_.advance(wide);
        if (wide == 0 || cellAdvance_ <= 0 || cellAdvance_ != mono_.advance(narrow))
            throw std::runtime_error(std::string("no monospaced font \"") + monospacedFamily +
                                     "\" (Debian package fonts-dejavu-core)");
        double widest = 0;
        for (const Page& page : pages)
            for (const Line& line : page)
                for (const char32_t c : line) {
                    if (!isLetter(c) || placed_.contains(c)) continue;
                    Placed place{0, mono_.glyph(c), 0};
                    if (place.glyph == 0) {
                        if (const unsigned long other = fallback_.glyph(c); other != 0) {
                            place = {1, other, fallback_.advance(other)};  // the advance for now
                            widest = std::max(widest, place.offset);
                        }
                    }
                    placed_.emplace(c, place);
                }
        squeeze_ = widest > cellAdvance_ ? cellAdvance_ / widest : 1;
        for (auto& [c, place] : placed_)
            if (place.font == 1) place.offset = (cellAdvance_ - place.offset * squeeze_) / 2;
    }

    double cellAdvance() const { return cellAdvance_; }  // of the monospaced font at size 1
    const Placed& place(char32_t c) const { return placed_.at(c); }

    // Makes a font the current one of the drawing, at the given size.
    void select(cairo_t* cr, int font, double size) const {
        cairo_set_font_face(cr, font == 0 ? mono_.face() : fallback_.face());
        cairo_matrix_t matrix;
        cairo_matrix_init_scale(&matrix, font == 0 ? size : size * squeeze_, size);
        cairo_set_font_matrix(cr, &matrix);
    }

private:
    static constexpr const char* monospacedFamily = "DejaVu Sans Mono";
    static constexpr const char* fallbackFamily = "DejaVu Sans";
    Face mono_;
    Face fallback_;
    double cellAdvance_ = 0;
    double squeeze_ = 1;
    std::unordered_map<char32_t, Placed> placed_;
};

bool isRightToLeft(char32_t c) { return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F); }

// The letters of one line in one font, each in its cell, with the text they
// stand for so that the PDF's text can be copied and searched. A run of
// right-to-left letters (words apart by single blanks) is one cluster, its
// text in the visual order of the line like its glyphs: readers turn such a
// run into reading order as a whole, where letters of their own, with the
// gaps of their narrower glyphs, read as loose letters.
void drawLetters(cairo_t* cr, const Fonts& fonts, int font, const Line& line, const Layout& layout, double baseline) {
    std::string utf8;
    std::vector<cairo_glyph_t> placed;
    std::vector<cairo_text_cluster_t> clusters;
    for (std::size_t column = 0; column < line.size();) {
        const char32_t c = line[column];
        if (!isLetter(c) || fonts.place(c).font != font) {
            ++column;
            continue;
        }
        const auto rightToLeftAt = [&](std::size_t k) {
            return k < line.size() && isRightToLeft(line[k]) && fonts.place(line[k]).font == font;
        };
        std::size_t end = column + 1;
        if (isRightToLeft(c))
            while (rightToLeftAt(end) || (line[end] == U' ' && rightToLeftAt(end + 1))) ++end;
        const std::size_t before = utf8.size();
        const std::size_t glyphsBefore = placed.size();
        for (std::size_t k = column; k < end; ++k) {
            console::appendUtf8(utf8, line[k]);
            if (line[k] == U' ') continue;
            const Fonts::Placed& place = fonts.place(line[k]);
            placed.push_back({place.glyph, layout.x(k) + place.offset * layout.fontSize, baseline});
        }
        clusters.push_back({static_cast<int>(utf8.size() - before), static_cast<int>(placed.size() - glyphsBefore)});
        column = end;
    }
    if (placed.empty()) return;
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), placed.data(),
                           static_cast<int>(placed.size()), clusters.data(), static_cast<int>(clusters.size()),
                           cairo_text_cluster_flags_t{});
}

// Adds one straight run of a single or double stroke; a double stroke is two
// lines either side of the cell's middle line.
void addRun(cairo_t* cr, Stroke stroke, bool horizontal, double from, double to, double at, double gap) {
    const double offsets[2] = {stroke == doubled ? -gap : 0, gap};
    for (int k = 0; k < (stroke == doubled ? 2 : 1); ++k) {
        const double where = at + offsets[k];
        if (horizontal) {
            cairo_move_to(cr, from, where);
            cairo_line_to(cr, to, where);
        } else {
            cairo_move_to(cr, where, from);
            cairo_line_to(cr, where, to);
        }
    }
}

// Adds the runs of a track of half cells: neighbouring halves with the same
// stroke become one line, so that the lines of neighbouring cells join.
void addTrack(cairo_t* cr, const std::vector<Stroke>& halves, bool horizontal, double start, double half, double at,
              double gap) {
    std::size_t k = 0;
    while (k < halves.size()) {
        const Stroke stroke = halves[k];
        std::size_t end = k + 1;
        while (end < halves.size() && halves[end] == stroke) ++end;
        if (stroke != none)
            addRun(cr, stroke, horizontal, start + static_cast<double>(k) * half,
                   start + static_cast<double>(end) * half, at, gap);
        k = end;
    }
}

// The box-drawing characters of a page as lines: one track per row across
// the middles of its cells, one per column down them.
void drawBoxLines(cairo_t* cr, const Page& page, const Layout& layout) {
    std::size_t columns = 0;
    for (const Line& line : page) columns = std::max(columns, line.size());
    const double gap = layout.cellWidth * lineWidthOfCell * 1.2;
    std::vector<std::vector<Stroke>> verticals(columns, std::vector<Stroke>(2 * page.size(), none));
    for (std::size_t row = 0; row < page.size(); ++row) {
        const Line& line = page[row];
        std::vector<Stroke> horizontal(2 * line.size(), none);
        bool any = false;
        for (std::size_t column = 0; column < line.size(); ++column) {
            const std::optional<Arms> arms = boxArms(line[column]);
            if (!arms) continue;
            any = true;
            horizontal[2 * column] = arms->left;
            horizontal[2 * column + 1] = arms->right;
            verticals[column][2 * row] = arms->up;
            verticals[column][2 * row + 1] = arms->down;
        }
        if (any)
            addTrack(cr, horizontal, true, layout.x(0), layout.cellWidth / 2, layout.y(row) + layout.lineHeight / 2,
                     gap);
    }
    for (std::size_t column = 0; column < columns; ++column)
        addTrack(cr, verticals[column], false, layout.y(0), layout.lineHeight / 2,
                 layout.x(column) + layout.cellWidth / 2, gap);
    cairo_set_line_width(cr, layout.cellWidth * lineWidthOfCell);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr);
}

cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length) {
    const Sink& sink = *static_cast<const Sink*>(closure);
    return sink(std::string_view(reinterpret_cast<const char*>(data), length)) ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

// Frees the cairo objects however the drawing ends.
struct Drawing {
    cairo_surface_t* surface;
    cairo_t* cr;
    ~Drawing() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

}  // namespace

void writePdf(const std::vector<Page>& pages, const Paper& paper, const Sink& sink) {
    Drawing drawing{
        cairo_pdf_surface_create_for_stream(writeToSink, const_cast<Sink*>(&sink), paper.width, paper.height), nullptr};
    drawing.cr = cairo_create(drawing.surface);
    cairo_t* cr = drawing.cr;
    cairo_pdf_surface_set_metadata(drawing.surface, CAIRO_PDF_METADATA_CREATOR, "luach-pdf");
    const Fonts fonts(pages);
    const Layout layout = layoutFor(pages, paper, fonts.cellAdvance());
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Page& page : pages) {
        for (int font = 0; font < 2; ++font) {
            fonts.select(cr, font, layout.fontSize);
            for (std::size_t row = 0; row < page.size(); ++row)
                drawLetters(cr, fonts, font, page[row], layout,
                            layout.y(row) + layout.lineHeight / 2 + layout.fontSize * capitalMiddle);
        }
        drawBoxLines(cr, page, layout);
        cairo_show_page(cr);
    }
    cairo_surface_finish(drawing.surface);
    if (const cairo_status_t status = cairo_surface_status(drawing.surface); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(status == CAIRO_STATUS_WRITE_ERROR ? "cannot write the output"
                                                                    : cairo_status_to_string(status));
}

}  // namespace pdf
