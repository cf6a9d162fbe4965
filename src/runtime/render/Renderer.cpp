#include "runtime/render/Renderer.h"

#include "runtime/core/Error.h"
#include "runtime/render/Painter.h"

namespace rt {

struct Renderer::State {
    double scale;
    PixelRect area;
    Surface canvas = makeSurface(area.width, area.height);
    std::optional<Painter> painter{};
    DrawList shown{};
};

Renderer::Renderer(double scale, const Rect& view) : view_(view) {
    setScale(scale);
}

Renderer::~Renderer() = default;

void Renderer::setScale(double scale) {
    const auto pixels = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    state_.reset();
    state_ = std::make_unique<State>(scale, PixelRect{0, 0, pixels(view_.width), pixels(view_.height)});
    if (cairo_surface_status(state_->canvas.get()) != CAIRO_STATUS_SUCCESS) throw Error("the picture is too large");
}

std::vector<PixelRect> Renderer::draw(const Stage& stage) {
    auto& [scale, whole, canvas, painter, shown] = *state_;
    const Matrix toCanvas = Matrix::scaling(scale) * Matrix::translation({-view_.x, -view_.y});
    DrawList list = recordDrawList(stage, toCanvas, whole.toRect());

    const bool startsAfresh = !painter || painter->quality() != stage.quality;
    if (startsAfresh) painter.emplace(scale, stage.quality, whole);
    const std::vector<PixelRect> areas = startsAfresh ? std::vector{whole} : changedAreas(shown, list);

    painter->repaint({canvas.get(), whole}, list, areas);
    shown = std::move(list);
    return areas;
}

Pixels Renderer::pixels() const {
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(state_->canvas.get())),
            state_->area.width, state_->area.height};
}

void Renderer::savePng(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(state_->canvas.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace rt
