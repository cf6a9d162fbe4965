#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/PixelRect.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rt {

/// The canvas: rows of 0xAARRGGBB pixels without padding, all opaque.
struct Pixels {
    const std::uint32_t* data;
    int width;
    int height;
};

/// Draws a display tree on a canvas that it keeps, repainting only what has changed since the last time.
class Renderer {
public:
    /// Shows `view` of the tree with `scale` canvas pixels to a stage pixel.
    explicit Renderer(double scale, const Rect& view = Stage::area);
    ~Renderer();

    /// Makes a new canvas and forgets the rasters of the old scale.
    void setScale(double scale);

    /// Brings the canvas up to date and gives the areas that changed: none when nothing did.
    std::vector<PixelRect> draw(const Stage& stage);

    Pixels pixels() const;
    /// Throws Error when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    struct State;
    Rect view_;
    std::unique_ptr<State> state_;
};

} // namespace rt
