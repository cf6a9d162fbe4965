#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A still piece of art in the display tree.
class Graphic : public DisplayObject {
public:
    explicit Graphic(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

    std::shared_ptr<const Artwork> artwork() const override { return artwork_; }

private:
    std::shared_ptr<const Artwork> artwork_;
};

} // namespace rt
