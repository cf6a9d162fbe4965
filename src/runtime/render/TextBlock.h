#pragma once

#include "runtime/display/TextFormat.h"
#include "runtime/render/Artwork.h"

#include <memory>

namespace rt {

/// Laid-out text. Its measures are the same at every scale.
class TextBlock : public Artwork {
public:
    struct Request {
        std::vector<TextRun> runs;
        /// The top left corner and the width of the column in which the lines are aligned.
        Point origin;
        double width;
        TextAlign align;
        bool wordWrap;
    };

    /// Recent requests are remembered, so asking again is cheap and gives the same block.
    static std::shared_ptr<const TextBlock> layOut(Request request);

    explicit TextBlock(Request request);

    Point size() const { return size_; }

    Rect bounds() const override { return bounds_; }
    void paint(cairo_t* context, Color ink) const override;
    bool isThreadSafe() const override { return false; }
    Technique technique() const override;

private:
    Request request_;
    Point size_;
    Point offset_;
    Rect bounds_;
};

} // namespace rt
