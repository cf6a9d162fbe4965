/*
 * Turns runs of formatted text into Pango layouts, measures them and paints them with Cairo.
 * `layOut` looks a request up by a key made from its contents and builds a block when it finds
 * none. A block keeps its request and measures but not the layout, so `paint` makes the layout
 * again; both agree because they go through `makeLayout` and one shared context. That context and
 * the remembered blocks are static and have no lock, so this code belongs on one thread.
 */
#include "runtime/render/TextBlock.h"

#include "runtime/render/Cairo.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <unordered_map>

namespace rt {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

constexpr std::size_t rememberedBlocks = 512;
/// A column of text that is taller than this is mostly out of sight, and not worth a raster.
constexpr double tallestRaster = 600;

/// Hinting and rounding are off, or the text's measures would change with the scale.
PangoContext* sharedContext() {
    // Made on the first call and used by every layout after it. Pango copies the font options, so
    // `options` may be freed at the end of this block.
    static const Owned<PangoContext, g_object_unref> context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        pango_context_set_language(made, pango_language_from_string("en"));
        return Owned<PangoContext, g_object_unref>(made);
    }();
    return context.get();
}

/// The family that is asked for, and after it those that stand in for the glyphs it lacks.
std::string familyList(const TextFormat& format) {
    const bool isGamesOwn = format.font.empty() || std::ranges::count(embeddedFonts(), format.font) > 0;
    // "_sans" becomes DejaVu Sans, and so does an empty or embedded font name while `embedFonts`
    // is off. Any other name is kept, whatever `embedFonts` says.
    const bool isPlain = format.font == "_sans" || (isGamesOwn && !format.embedFonts);
    std::string list = isPlain ? "DejaVu Sans" : format.font;
    // With no font name and `embedFonts` on, the list is still empty here and starts with the
    // first embedded font, without a comma.
    for (const std::string& fallback : embeddedFonts()) list += (list.empty() ? "" : ",") + fallback;
    return list;
}

void addAttributes(PangoAttrList* list, const TextFormat& format, std::size_t begin, std::size_t end) {
    const auto channel = [](double value) { return static_cast<guint16>(value * 0xFFFF); };
    for (PangoAttribute* attribute :
         {pango_attr_family_new(familyList(format).c_str()),
          pango_attr_size_new_absolute(pango_units_from_double(format.size)),
          pango_attr_weight_new(format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL),
          pango_attr_style_new(format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
          pango_attr_underline_new(format.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE),
          pango_attr_foreground_new(channel(format.color.red), channel(format.color.green),
                                    channel(format.color.blue))}) {
        // Pango counts these in bytes of UTF-8, not in characters, and the end is exclusive.
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(list, attribute);
    }
}

Layout makeLayout(const TextBlock::Request& request) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    for (const TextRun& run : request.runs) {
        // The last format runs on past the end, to give an empty last line its height.
        const bool isLast = &run == &request.runs.back();
        // Runs "ab" and "cde" get the ranges 0 to 2 and 2 to 6, although the text has only five
        // bytes.
        addAttributes(attributes.get(), run.format, text.size(), text.size() + run.text.size() + (isLast ? 1 : 0));
        text += run.text;
    }

    Layout layout(pango_layout_new(sharedContext()));
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_alignment(layout.get(), request.align == TextAlign::left     ? PANGO_ALIGN_LEFT
                                             : request.align == TextAlign::center ? PANGO_ALIGN_CENTER
                                                                                  : PANGO_ALIGN_RIGHT);
    // Without a width, Pango breaks lines only where the text does and aligns them within the
    // widest one; the constructor then moves them to their place in the column.
    if (request.wordWrap) {
        // A negative width would switch wrapping off, so it is kept at one pixel or more.
        pango_layout_set_width(layout.get(), pango_units_from_double(std::max(request.width, 1.0)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    return layout;
}

Rect toPixels(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

// Whatever changes the look or the place of the text must be in the key, or different requests
// would share one block. The length before each text keeps one that contains "|" from passing for
// two runs.
std::string keyOf(const TextBlock::Request& request) {
    std::string key = fmt::format("{} {} {} {} {}", request.origin.x, request.origin.y, request.width,
                                  static_cast<int>(request.align), request.wordWrap);
    for (const auto& [text, format] : request.runs) {
        key += fmt::format("|{} {} {} {:d}{:d}{:d}{:d} {}:{}", format.font, format.size, format.color.hex(),
                           format.bold, format.italic, format.underline, format.embedFonts, text.size(), text);
    }
    return key;
}

} // namespace

std::shared_ptr<const TextBlock> TextBlock::layOut(Request request) {
    static std::unordered_map<std::string, std::shared_ptr<const TextBlock>> recent;
    // Forgets all of them at once; blocks still in use live on through their shared pointers.
    if (recent.size() >= rememberedBlocks) recent.clear();
    auto& block = recent[keyOf(request)];
    if (!block) block = std::make_shared<TextBlock>(std::move(request));
    return block;
}

TextBlock::TextBlock(Request request) : request_(std::move(request)) {
    PangoRectangle inked;
    PangoRectangle logical;
    pango_layout_get_extents(makeLayout(request_).get(), &inked, &logical);
    const Rect lines = toPixels(logical);
    size_ = {lines.width, lines.height};

    const double share = request_.align == TextAlign::left ? 0 : request_.align == TextAlign::center ? 0.5 : 1;
    offset_ = request_.origin + Point{(request_.width - lines.width) * share - lines.x, 0};
    // Text that leaves no ink keeps the default bounds.
    if (inked.width > 0) bounds_ = Matrix::translation(offset_).apply(toPixels(inked)).grown(1.5);
}

// The ink passed in is ignored, as each run brings its own colour.
void TextBlock::paint(cairo_t* context, Color) const {
    cairo_move_to(context, offset_.x, offset_.y);
    const Layout layout = makeLayout(request_);
    if (request_.runs.size() == 1) {
        // Shown glyphs snap to whole pixels, which spaces small type unevenly; outlines do not, but have one colour.
        setSource(context, request_.runs.front().format.color);
        pango_cairo_layout_path(context, layout.get());
        cairo_fill(context);
    } else {
        pango_cairo_show_layout(context, layout.get());
    }
    cairo_new_path(context);
}

Artwork::Technique TextBlock::technique() const {
    return bounds_.height > tallestRaster ? Technique::vector : Technique::rasterOnWholePixels;
}

} // namespace rt
