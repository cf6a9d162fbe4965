#include "runtime/render/Renderer.h"

#include "runtime/core/Error.h"
#include "runtime/render/Painter.h"

namespace rt {
namespace {

/// Beside what is shown, the raster cache holds this many canvases' worth of pixels.
constexpr std::size_t spareCanvases = 2;
constexpr std::size_t leastSpareBytes = 3 << 20;

} // namespace

struct Renderer::State {
    double scale;
    PixelRect area;
    Surface canvas = makeSurface(area.width, area.height);
    Context context{cairo_create(canvas.get())};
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
    auto& [scale, whole, canvas, context, painter, shown] = *state_;
    const Matrix toCanvas = Matrix::scaling(scale) * Matrix::translation({-view_.x, -view_.y});
    DrawList list = recordDrawList(stage, toCanvas, whole.toRect());

    const bool startsAfresh = !painter || painter->quality() != stage.quality;
    if (startsAfresh)
        painter.emplace(scale, stage.quality, std::max(leastSpareBytes, spareCanvases * 4 * whole.area()));
    const std::vector<PixelRect> areas = startsAfresh ? std::vector{whole} : changedAreas(shown, list);

    painter->prepare(list, areas);
    for (const PixelRect& area : areas) painter->repaint(context.get(), list, area);
    cairo_surface_flush(canvas.get());
    shown = std::move(list);
    painter->finishFrame(shown);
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
