#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"

namespace rt {

class TextBlock;

/// A box of text with its top left corner at the origin. The player can neither select nor edit it.
/// Text that is larger than the box is not cut, and never changes the bounds.
class TextField : public DisplayObject {
public:
    /// The margin between the box and its text, on every side.
    static constexpr double gutter = 2;

    TextField(double width, double height, TextFormat format = {});

    std::string text() const;
    /// Replaces the text, in the field's format.
    void setText(std::string text);
    /// Adds to the text in a format of its own; the alignment stays the field's.
    void appendText(std::string text, const TextFormat& format);

    const TextFormat& format() const { return format_; }
    /// Sets the field's format and applies it to the whole text.
    void setFormat(const TextFormat& format);
    void setSize(double width, double height);
    /// Breaks lines between words at the box's width. Line breaks in the text always count.
    void setWordWrap(bool wordWrap);

    /// The size of the laid-out text, without the gutters.
    double textWidth() const;
    double textHeight() const;

    Rect localBounds() const override { return box_; }
    bool covers(Point local) const override { return box_.contains(local); }
    std::shared_ptr<const Artwork> artwork() const override;

private:
    const TextBlock& block() const;

    Rect box_;
    TextFormat format_;
    std::vector<TextRun> runs_;
    bool wordWrap_ = false;
    mutable std::shared_ptr<const TextBlock> block_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace rt
