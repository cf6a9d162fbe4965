/*
 * The text is kept as formatted runs, and its layout is a cache built on first demand. Whatever
 * changes the runs, the wrapping or the width must reset block_, or old text would be measured and
 * drawn.
 */
#include "runtime/display/TextField.h"

#include "runtime/render/TextBlock.h"

namespace rt {

TextField::TextField(double width, double height, TextFormat format)
    : box_{0, 0, width, height}, format_(std::move(format)) {}

std::string TextField::text() const {
    std::string whole;
    for (const TextRun& run : runs_) whole += run.text;
    return whole;
}

void TextField::setText(std::string text) {
    runs_.clear();
    appendText(std::move(text), format_);
}

void TextField::appendText(std::string text, const TextFormat& format) {
    runs_.push_back({std::move(text), format});
    block_.reset();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    // Joins all runs into one, so formats given to appendText are lost.
    setText(text());
}

void TextField::setSize(double width, double height) {
    // The layout does not depend on the height, so a change of height alone keeps it.
    if (width != box_.width) block_.reset();
    box_ = {0, 0, width, height};
}

void TextField::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    block_.reset();
}

double TextField::textWidth() const {
    return block().size().x;
}

double TextField::textHeight() const {
    return block().size().y;
}

std::shared_ptr<const Artwork> TextField::artwork() const {
    block();
    return block_;
}

const TextBlock& TextField::block() const {
    // A box 100 wide leaves 96 for the text.
    if (!block_)
        block_ = TextBlock::layOut({runs_, {gutter, gutter}, box_.width - 2 * gutter, format_.align, wordWrap_});
    return *block_;
}

} // namespace rt
