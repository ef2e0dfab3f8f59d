#include "wall/text.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <numbers>

namespace wall {

namespace {
double points(int units) { return static_cast<double>(units) / PANGO_SCALE; }
int units(double points) { return static_cast<int>(std::lround(points * PANGO_SCALE)); }
}  // namespace

Layouts::Layouts(cairo_t* cr, bool rightToLeft)
    : cr_(cr), context_(pango_cairo_create_context(cr)), rightToLeft_(rightToLeft) {
    // The metrics of the PDF, not of a screen's pixels: the same widths at
    // every size, so that what is measured is what is drawn.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // Sizes in points, as on the page, not in the pixels of a 96 dpi screen.
    pango_cairo_context_set_resolution(context_, 72);
    // Each glyph where the font puts it: rounded to whole points, the
    // letters of a small text stand unevenly, and the PDF needs a position
    // of its own for almost every glyph.
    pango_context_set_round_glyph_positions(context_, FALSE);
    pango_context_set_base_dir(context_, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
}

Layouts::~Layouts() {
    for (const auto& [setting, layout] : made_) g_object_unref(layout);
    g_object_unref(context_);
}

PangoLayout* Layouts::layout(const Setting& setting) {
    if (const auto found = made_.find(setting); found != made_.end()) return found->second;
    PangoLayout* layout = pango_layout_new(context_);
    // The alignment is the page's, not flipped by the direction of each text.
    pango_layout_set_auto_dir(layout, FALSE);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, (std::string(latinFamily) + "," + hebrewFamily).c_str());
    pango_font_description_set_size(font, units(layoutSize));
    pango_font_description_set_weight(font, setting.weight == Weight::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, setting.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, setting.text.data(), static_cast<int>(setting.text.size()));
    pango_layout_set_width(layout, setting.width);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_height(layout, setting.lines > 0 ? -setting.lines : -1);
    pango_layout_set_ellipsize(layout, setting.lines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    const bool left = (setting.align == Align::start) != rightToLeft_;
    pango_layout_set_alignment(layout, setting.align == Align::centre ? PANGO_ALIGN_CENTER
                                       : left                         ? PANGO_ALIGN_LEFT
                                                                      : PANGO_ALIGN_RIGHT);
    made_.emplace(setting, layout);
    return layout;
}

void Text::set(std::string_view text, double size, Weight weight, double width, Align align, int lines, bool italic) {
    scale_ = size / layoutSize;
    layout_ =
        layouts_.layout({std::string(text), weight, width > 0 ? units(width / scale_) : -1, align, lines, italic});
}

double Text::fit(std::string_view text, double size, double least, double width, double height, Weight weight,
                 Align align, bool italic) {
    double setAt = 0;
    bool fitted = false;
    const auto fits = [&](double at) {
        set(text, at, weight, width, align, 0, italic);
        setAt = at;
        fitted = this->height() <= height && inkWidth() <= width;
        return fitted;
    };
    // Heights and widths grow about as the size: the size at which the text
    // set at `size` would just fit.
    const auto guess = [&] {
        const double high = this->height(), wide = inkWidth();
        return size * std::min(high > 0 ? height / high : 1.0, wide > 0 ? width / wide : 1.0);
    };
    const double found = largestFitting(size, least, fits, guess);
    if ((setAt == found && fitted) || fits(found)) return found;
    // The lines that fit at the least size; a line at least.
    set(text, least, weight, width, align, 1, italic);
    const double line = this->height();
    set(text, least, weight, width, align, std::max(1, static_cast<int>(height / line)), italic);
    return least;
}

double Text::width() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const int box = pango_layout_get_width(layout_);
    return points(box > 0 ? box : logical.width) * scale_;
}

double Text::height() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return points(logical.height) * scale_;
}

double Text::inkWidth() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return points(logical.width) * scale_;
}

int Text::lineCount() const { return pango_layout_get_line_count(layout_); }

namespace {
// Where the text of the cluster that starts at `start` ends.
int clusterEnd(const PangoGlyphString* glyphs, int length, int start) {
    int end = length;
    for (int g = 0; g < glyphs->num_glyphs; ++g)
        if (glyphs->log_clusters[g] > start) end = std::min(end, glyphs->log_clusters[g]);
    return end;
}

bool isHebrew(gunichar c) { return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F); }

// A right-to-left run of glyphs. Each stretch of Hebrew letters (a word, with
// its geresh or gershayim) is one cluster, its text in the visual order of
// the glyphs: a PDF reader turns it into reading order as a whole and finds
// the word, where clusters of their own would read as loose letters. Every
// other character (a blank, a hyphen, a bracket) is a cluster of its own, in
// its place.
void showRightToLeft(cairo_t* cr, const char* text, const PangoGlyphItem* run, double x, double y) {
    const PangoGlyphString* glyphs = run->glyphs;
    const char* itemText = text + run->item->offset;
    const bool ellipsis = run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS;
    std::vector<cairo_glyph_t> placed;
    std::vector<cairo_text_cluster_t> clusters;
    std::string visual;
    double advance = 0;
    for (int k = 0; k < glyphs->num_glyphs;) {
        // The glyphs of one cluster: a Hebrew stretch, or one character's.
        const int start = glyphs->log_clusters[k];
        const bool hebrew = !ellipsis && isHebrew(g_utf8_get_char(itemText + start));
        int end = k + 1;
        while (end < glyphs->num_glyphs &&
               (ellipsis || glyphs->log_clusters[end] == start ||
                (hebrew && isHebrew(g_utf8_get_char(itemText + glyphs->log_clusters[end])))))
            ++end;
        // Visual order runs from the end of the text to its start.
        int low = start, high = start;
        for (int g = k; g < end; ++g) {
            low = std::min(low, glyphs->log_clusters[g]);
            high = std::max(high, glyphs->log_clusters[g]);
        }
        char* reversed = ellipsis
                             ? g_strdup("…")
                             : g_utf8_strreverse(itemText + low, clusterEnd(glyphs, run->item->length, high) - low);
        const int glyphsBefore = static_cast<int>(placed.size());
        for (int g = k; g < end; ++g) {
            const PangoGlyphInfo& glyph = glyphs->glyphs[g];
            if (glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
                placed.push_back(
                    {glyph.glyph, x + advance + points(glyph.geometry.x_offset), y + points(glyph.geometry.y_offset)});
            advance += points(glyph.geometry.width);
        }
        if (static_cast<int>(placed.size()) > glyphsBefore) {
            clusters.push_back(
                {static_cast<int>(std::strlen(reversed)), static_cast<int>(placed.size()) - glyphsBefore});
            visual += reversed;
        }
        g_free(reversed);
        k = end;
    }
    if (placed.empty()) return;
    cairo_set_scaled_font(cr, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font)));
    cairo_show_text_glyphs(cr, visual.data(), static_cast<int>(visual.size()), placed.data(),
                           static_cast<int>(placed.size()), clusters.data(), static_cast<int>(clusters.size()),
                           cairo_text_cluster_flags_t{});
}
}  // namespace

void Text::draw(double x, double y, Colour colour) const {
    cairo_t* cr = layouts_.cr();
    cairo_save(cr);
    cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale_, scale_);
    const char* text = pango_layout_get_text(layout_);
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        const double left = points(logical.x), baseline = points(pango_layout_iter_get_baseline(iter));
        if (run->item->analysis.level % 2 == 1) {
            showRightToLeft(cr, text, run, left, baseline);
        } else {
            cairo_move_to(cr, left, baseline);
            pango_cairo_show_glyph_item(cr, text, run);
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    cairo_restore(cr);
}

void drawCandle(cairo_t* cr, double x, double y, double size, bool hollow) {
    const double w = markWidth(size);
    const double body = w * 0.46, bodyTop = y + size * 0.45;
    const double middle = x + w / 2;
    cairo_save(cr);
    cairo_set_line_width(cr, size * 0.07);
    cairo_rectangle(cr, middle - body / 2, bodyTop, body, y + size - bodyTop);
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.25);
    if (hollow)
        cairo_stroke(cr);
    else
        cairo_fill(cr);
    // The flame: a drop, its point up.
    const double flameBottom = bodyTop - size * 0.06, flameTop = y;
    const double r = w * 0.22;
    cairo_move_to(cr, middle, flameTop);
    cairo_curve_to(cr, middle + r * 0.4, flameTop + size * 0.12, middle + r * 1.2, flameBottom - r * 1.6, middle + r,
                   flameBottom - r * 0.9);
    cairo_arc(cr, middle, flameBottom - r, r, 0, std::numbers::pi);
    cairo_curve_to(cr, middle - r * 1.2, flameBottom - r * 1.6, middle - r * 0.4, flameTop + size * 0.12, middle,
                   flameTop);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.93, 0.55, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawCup(cairo_t* cr, double x, double y, double size) {
    const double w = markWidth(size);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.45, 0.2, 0.35);
    // The bowl, the stem and the foot of a cup of wine.
    const double rim = y + size * 0.12, bowlBottom = y + size * 0.58;
    cairo_move_to(cr, x, rim);
    cairo_line_to(cr, x + w, rim);
    cairo_curve_to(cr, x + w, bowlBottom, x + w * 0.6, bowlBottom, x + w / 2, bowlBottom);
    cairo_curve_to(cr, x + w * 0.4, bowlBottom, x, bowlBottom, x, rim);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, size * 0.09);
    cairo_move_to(cr, x + w / 2, bowlBottom);
    cairo_line_to(cr, x + w / 2, y + size * 0.92);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w * 0.18, y + size * 0.88, w * 0.64, size * 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMoon(cairo_t* cr, double x, double y, double size) {
    const double r = size * 0.36;
    const double cx = x + markWidth(size) / 2, cy = y + size * 0.55;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.45, cy - r * 0.2, r * 0.85, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawDiamond(cairo_t* cr, double x, double y, double size) {
    const double w = markWidth(size) * 0.8;
    const double cx = x + markWidth(size) / 2, cy = y + size * 0.55;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.65, 0.15, 0.12);
    cairo_move_to(cr, cx, cy - w / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + w / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace wall
