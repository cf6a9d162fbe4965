/*
 * Shrinks the font of one text until it fits a fixed box, then aligns the text vertically in that
 * box. Placement in the art runs the layout at once, while a new size or new parameters only ask
 * for it on the next tick. Both ways end in `validate`, which first writes the parameters to the
 * field and then fits it. That order matters: writing the parameters restores the full font size,
 * from which the fit counts down.
 */
#include "game/localisation/TextFieldFit.h"

#include "runtime/Engine.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Numbers.h"

namespace game {
namespace {

// The gutters on two opposite sides, added to the measured text in both directions before it is
// compared with the box.
constexpr double gutters = 2 * rt::TextField::gutter;
constexpr double tooSmall = 3;
constexpr long shortestWrappedWord = 14;
constexpr int mostGlowPasses = 15;

// Skips UTF-8 continuation bytes, those of the form 10xxxxxx, so that an accented letter of two
// bytes counts as one character.
long countCharacters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

void TextFieldFit::bindTo(rt::ArtLibrary& library) {
    library.bind("TextFieldFit", [](auto definition) { return std::make_shared<TextFieldFit>(std::move(definition)); });
}

void TextFieldFit::onPlaced() {
    // The art's scale is the size of the box, whose unscaled bounds are 1 by 1: an instance scaled
    // to 120 by 30 gets a box of 120 by 30. It must be read before `setSize`, which resets the
    // scale; a mirrored instance still gets a positive size.
    const rt::Point size{std::abs(scaleX()), std::abs(scaleY())};
    if (numChildren() > 0) removeChild(*children().front());
    addChild(field_);
    setMouseInput(false);
    setSize(size.x, size.y);
    parameters_ = parametersFromArt();
    // Lays out at once, and thereby ends the request that `setSize` has just made.
    validate();
}

TextFieldFit::Parameters TextFieldFit::parametersFromArt() const {
    const auto flag = [this](const char* key) { return rt::parseFlag(property(key)); };
    const auto number = [this](const char* key) { return rt::parseNumber(property(key)); };
    // The fit counts down from it a size at a time.
    const double textSize = rt::checkedTextSize(number("textSize"));
    return {.text = property("text"),
            .textColor = rt::Color::parse(property("textColor")),
            .textSize = textSize,
            .multiline = flag("multiline"),
            .disableWordwrap = flag("disableWordwrap"),
            .hAlign = property("hAlign"),
            .vAlign = property("vAlign"),
            .bold = flag("bold"),
            .underline = flag("underline"),
            .italic = flag("italic"),
            .selectable = flag("selectable"),
            .font = property("font"),
            .embedFonts = flag("embedFonts"),
            .antiAliasType = property("antiAliasType"),
            .gridFitType = property("gridFitType"),
            .useGlowFilter = flag("useGlowFilter"),
            .glowBlur = number("glowBlur"),
            .glowColor = rt::Color::parse(property("glowColor")),
            .glowStrength = number("glowStrength"),
            .glowQuality = rt::parseWholeNumber(property("glowQuality"), 0, mostGlowPasses)};
}

void TextFieldFit::setParameters(Parameters parameters) {
    // `parameters` gives the new values from here on, while the field shows the old ones until the
    // layout runs.
    parameters_ = std::move(parameters);
    scheduleLayout();
}

void TextFieldFit::setSize(double width, double height) {
    box_ = {0, 0, width, height};
    // The size now lives in the box, so a scale left on the clip would stretch the text a second
    // time.
    setScale(1);
    field_->setSize(width, height);
    scheduleLayout();
}

void TextFieldFit::scheduleLayout() {
    rt::engine().tick.connect(pendingLayout_, this, &TextFieldFit::validate);
}

void TextFieldFit::validate() {
    // One request gives one layout; a connection left open would repeat it on later ticks.
    pendingLayout_.end();
    applyParameters();
    layOut();
}

// A short single word stays on one line even when `multiline` is set: "Settings", with 8
// characters and no blank, is shrunk to the width and not broken. A blank, or 14 characters,
// allows wrapping.
bool TextFieldFit::isMultiline() const {
    const std::string& text = parameters_.text;
    return parameters_.multiline &&
           (text.find(' ') != std::string::npos || countCharacters(text) >= shortestWrappedWord);
}

void TextFieldFit::applyParameters() {
    const Parameters& p = parameters_;
    field_->setText(p.text);
    field_->setWordWrap(isMultiline() && !p.disableWordwrap);
    field_->setFormat({.font = forceFont.value_or(p.font),
                       .size = p.textSize,
                       .color = p.textColor,
                       .bold = p.bold,
                       .italic = p.italic,
                       .underline = p.underline,
                       .align = rt::parseTextAlign(p.hAlign),
                       .embedFonts = choosesToEmbed()});
    // Parameters are applied repeatedly, and without this each pass would add another glow.
    field_->filters.clear();
    if (p.useGlowFilter) {
        field_->filters.emplace_back(
            rt::GlowFilter{p.glowColor, p.glowBlur, p.glowBlur, p.glowStrength, p.glowQuality});
    }
}

// Embedding needs the instance's flag, a font name and the shared flag, and then a font of that
// name among the embedded ones. Otherwise it is turned off for this text.
bool TextFieldFit::choosesToEmbed() const {
    if (!parameters_.embedFonts || parameters_.font.empty() || !embedFonts) return false;
    const bool isEmbedded = std::ranges::count(rt::embeddedFonts(), parameters_.font) > 0;
    if (isEmbedded) {
        rt::trace("Found Embedded font '{}' using font", parameters_.font);
    } else {
        rt::trace("WARNING: Embedded font '{}' not found, disabling embedding of fonts, text = {}", parameters_.font,
                  parameters_.text);
    }
    return isEmbedded;
}

// Width counts only for a single line; a multiline text is judged by its height alone.
bool TextFieldFit::fits() const {
    return field_->textHeight() + gutters <= box_.height &&
           (isMultiline() || field_->textWidth() + gutters <= box_.width);
}

void TextFieldFit::layOut() {
    // The step of the loop applies the lowered size before `fits` measures again: from 12 it tries
    // 11, then 10. An empty text skips the loop.
    for (rt::TextFormat format = field_->format(); !parameters_.text.empty() && !fits(); field_->setFormat(format)) {
        if (--format.size <= tooSmall) {
            rt::trace("WARNING: Text resised to 3px, either an error occured or the text just wont fit");
            break;
        }
    }
    // Measured after the fit, since the field takes the height of its text and is then moved
    // within the box. With a box of 40 and a text of 30, "middle" gives 5 and "bottom" 10.
    const double height = field_->textHeight() + gutters;
    field_->setSize(box_.width, height);
    if (parameters_.vAlign == "top") field_->setY(0);
    if (parameters_.vAlign == "middle") field_->setY((box_.height - height) / 2);
    if (parameters_.vAlign == "bottom") field_->setY(box_.height - height);
}

} // namespace game
