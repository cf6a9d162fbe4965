#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/PixelRect.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rt {

/// The canvas: rows of 0xAARRGGBB pixels, all opaque, that begin `stride` pixels apart.
struct Pixels {
    const std::uint32_t* data;
    int width;
    int height;
    int stride;
};

/// Draws a display tree on a canvas that it keeps, repainting only what has changed since the last time.
class Renderer {
public:
    /// Shows `view` of the tree with `scale` canvas pixels to a stage pixel.
    explicit Renderer(double scale, const Rect& view = Stage::area);
    ~Renderer();

    /// Makes a new canvas and forgets the rasters of the old scale.
    void setScale(double scale);
    /// Paints from now on straight into pixels that the caller keeps for it, such as a window's, whose rows begin
    /// `stride` pixels apart; the canvas's size stays. The next `draw` paints all of it.
    void drawInto(std::uint32_t* pixels, int stride);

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
