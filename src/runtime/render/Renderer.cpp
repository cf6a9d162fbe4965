/*
 * Keeps a canvas in step with a stage, painting only what has changed. Each drawing records the
 * stage as a list, compares it with the list shown before, has the painter repaint the areas that
 * differ, and returns them. A new scale replaces the canvas, the painter and the list together, so
 * pixels lent by a caller must be lent again after it.
 */
#include "runtime/render/Renderer.h"

#include "runtime/core/Error.h"
#include "runtime/render/Painter.h"

namespace rt {

// The canvas is sized by `area`, which must stay declared before it. `draw` unpacks the members in
// this order.
struct Renderer::State {
    double scale;
    PixelRect area;
    Surface canvas = makeSurface(area.width, area.height);
    std::optional<Painter> painter{};
    DrawList shown{};
    bool isBlank = true;
};

Renderer::Renderer(double scale, const Rect& view) : view_(view) {
    setScale(scale);
}

Renderer::~Renderer() = default;

// The stride is in pixels, while cairo wants bytes: 800 becomes 3200. Cairo keeps the pointer, so
// the pixels must outlive their use as the canvas.
void Renderer::drawInto(std::uint32_t* pixels, int stride) {
    const PixelRect& area = state_->area;
    state_->canvas.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                             CAIRO_FORMAT_ARGB32, area.width, area.height,
                                                             stride * static_cast<int>(sizeof *pixels)));
    if (cairo_surface_status(state_->canvas.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("the pixels cannot be drawn on");
    // The new pixels do not hold what `shown` describes, so the next drawing paints them whole.
    state_->isBlank = true;
}

void Renderer::setScale(double scale) {
    const auto pixels = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    // Frees the old canvas before the new one is made, so that memory need not hold both.
    state_.reset();
    state_ = std::make_unique<State>(scale, PixelRect{0, 0, pixels(view_.width), pixels(view_.height)});
    if (cairo_surface_status(state_->canvas.get()) != CAIRO_STATUS_SUCCESS) throw Error("the picture is too large");
}

std::vector<PixelRect> Renderer::draw(const Stage& stage) {
    auto& [scale, whole, canvas, painter, shown, isBlank] = *state_;
    // The view's corner lands on pixel 0, 0: with a view from x = 10 at scale 2, x = 15 lands on
    // 10.
    const Matrix toCanvas = Matrix::scaling(scale) * Matrix::translation({-view_.x, -view_.y});
    DrawList list = recordDrawList(stage, toCanvas, whole.toRect());

    if (!painter || painter->quality() != stage.quality) {
        painter.emplace(scale, stage.quality, whole);
        isBlank = true;
    }
    const auto opaquePart = [&painter](const DrawItem& item) { return painter->opaquePartOf(item); };
    const std::vector<PixelRect> areas =
        std::exchange(isBlank, false) ? std::vector{whole} : changedAreas(shown, list, opaquePart);

    painter->repaint({canvas.get(), whole}, list, areas);
    shown = std::move(list);
    return areas;
}

// The pointer leads into the canvas itself, and is good until `setScale` or `drawInto` replaces
// it.
Pixels Renderer::pixels() const {
    cairo_surface_t* canvas = state_->canvas.get();
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas)), state_->area.width,
            state_->area.height, cairo_image_surface_get_stride(canvas) / static_cast<int>(sizeof(std::uint32_t))};
}

void Renderer::savePng(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(state_->canvas.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace rt
