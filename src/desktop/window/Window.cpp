/*
 * Shows the stage in an SDL window, centred between bars, and after the first frame redraws only
 * what has changed. For each frame present() gets pixels from memory shared with the X11 server,
 * or else from SDL's window surface, then draws and shows the changed areas. When the picture is
 * no longer valid or the pixels have moved, fitStage() first works out the scale, corner and pixel
 * density, which toStage() also uses for the pointer. The renderer draws straight into the surface
 * where the layouts agree; otherwise copyToSurface() converts each area.
 */
#include "desktop/window/Window.h"

#include "runtime/core/Error.h"
#include "runtime/render/Icon.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {
namespace {

constexpr rt::Rect stageArea = rt::Stage::area;
/// By this name the desktop finds the window's entry.
constexpr const char* applicationId = "glimp-zorvo-space";
constexpr SDL_Color barColor{0x12, 0x0C, 0x2E, 0xFF};
constexpr int iconSide = 128;

/// Sets SDL's options, which it reads when its video starts. The user's environment overrides each of them.
Uint32 configuredVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise SDL asks the desktop to stop compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screensaver back unless told not to.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The last argument, 0, keeps a value that the user has already set.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", applicationId, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId, 0);
    return SDL_INIT_VIDEO;
}

/// About four fifths of the screen, in steps of a quarter so that the stage is a whole number of pixels.
double comfortableScale() {
    constexpr double share = 0.85;
    constexpr double step = 0.25;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    // Where the stage would fit 2.6 times, 2.6 * 0.85 is 2.21, which goes down to 2.0. The result
    // is never below 1, even on a screen too small for that.
    const double fit = share * std::min(screen.w / stageArea.width, screen.h / stageArea.height);
    return std::max(1.0, std::floor(fit / step) * step);
}

} // namespace

Window::Window(const char* title) : video_(configuredVideo()) {
    if (!video_.isRunning()) throw rt::Error(fmt::format("there is no display to play on ({})", SDL_GetError()));
    // X11 takes finished pixels as they are. Going through OpenGL gains nothing, and without a GPU costs dearly.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const double scale = comfortableScale();
    window_.reset(SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageArea.width * scale),
        static_cast<int>(stageArea.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Tried before pixels() is first called, so that SDL makes a window surface of its own only
    // when sharing fails.
    if (window_) shared_ = SharedImage::open(*window_);
    SDL_Surface* surface = window_ ? pixels() : nullptr;
    if (!surface) throw rt::Error(fmt::format("the window cannot be opened ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(stageArea.width / 2),
                             static_cast<int>(stageArea.height / 2));
    // This may fail without harm: showHandCursor() then keeps to the default cursor.
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    // The main loop passes events before it first presents, so toStage() needs its scale and
    // corner already here.
    fitStage(*surface);
}

void Window::setIcon(const rt::Artwork& picture) {
    // The icon's surface borrows these pixels without owning them, so the vector has to outlive
    // it.
    std::vector<std::uint32_t> pixels = rt::iconOf(picture, iconSide);
    const SdlHandle<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), iconSide, iconSide, 0, iconSide * sizeof(std::uint32_t), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::present(const rt::Stage& stage) {
    // A window that cannot be seen is not drawn. The main loop invalidates it when it is restored.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    SDL_Surface* surface = pixels();
    if (!surface) return;

    // Pixels at a new address hold nothing of the last frame, so the bars and the whole stage are
    // painted again.
    if (!isValid_ || surface->pixels != surfacePixels_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, barColor.r, barColor.g, barColor.b));
        fitStage(*surface);
        renderer_.draw(stage);
        if (!drawsOnSurface_) copyToSurface({0, 0, renderer_.pixels().width, renderer_.pixels().height}, *surface);
        // If showing fails, isValid_ turns false and the next frame starts over with a full
        // picture.
        isValid_ = show(std::array{SDL_Rect{0, 0, surface->w, surface->h}});
        surfacePixels_ = surface->pixels;
        return;
    }
    std::vector<SDL_Rect> changed;
    for (const rt::PixelRect& area : renderer_.draw(stage)) {
        // The renderer reports areas from the canvas's corner, while showing them needs positions
        // in the window.
        changed.push_back(drawsOnSurface_ ? SDL_Rect{corner_.x + area.x, corner_.y + area.y, area.width, area.height}
                                          : copyToSurface(area, *surface));
    }
    if (changed.empty()) return;
    isValid_ = show(changed);
}

// May wait a moment for the server to finish reading the last picture. When shared pixels cannot
// be made, sharing is given up for good and SDL's surface serves from then on.
SDL_Surface* Window::pixels() {
    if (shared_) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
        if (SDL_Surface* surface = shared_->pixels(width, height)) return surface;
        shared_.reset();
    }
    return SDL_GetWindowSurface(window_.get());
}

bool Window::show(std::span<const SDL_Rect> areas) {
    // Has to follow pixels() in the same frame, since that call settles which of the two ways is
    // in use.
    if (shared_) return shared_->show(areas);
    return SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size())) == 0;
}

// The pointer comes in window units, which can be larger than pixels. With a density of 2, a
// corner at 100 and a scale of 1.5, x = 200 gives (400 - 100) / 1.5 = 200. A point on the bars
// falls outside the stage.
rt::Point Window::toStage(int x, int y) const {
    return {(x * pixelDensity_ - corner_.x) / scale_, (y * pixelDensity_ - corner_.y) / scale_};
}

void Window::showHandCursor(bool hand) {
    SDL_Cursor* cursor = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

void Window::fitStage(SDL_Surface& surface) {
    // The smaller ratio keeps the whole stage in view, and the bars take up the rest.
    const double scale = std::min(surface.w / stageArea.width, surface.h / stageArea.height);
    if (scale != scale_) renderer_.setScale(scale);
    scale_ = scale;
    const rt::Pixels canvas = renderer_.pixels();
    // A canvas 900 wide on a surface of 1000 starts at 50. One larger than the surface starts at
    // 0, and is then copied and clipped, not drawn in place.
    corner_ = {std::max(0, (surface.w - canvas.width) / 2), std::max(0, (surface.h - canvas.height) / 2)};

    // Where the window keeps its pixels as the canvas does, the stage is drawn there and need not be copied.
    const bool fits = corner_.x + canvas.width <= surface.w && corner_.y + canvas.height <= surface.h;
    const Uint32 format = surface.format->format;
    const bool drewOnSurface = std::exchange(
        drawsOnSurface_, fits && (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888));
    if (drawsOnSurface_) {
        constexpr int pixelSize = sizeof(std::uint32_t);
        // The pitch counts bytes, so the address is worked out in bytes, while drawInto() is given
        // the row length in pixels: a pitch of 4096 becomes 1024.
        auto* corner = static_cast<std::byte*>(surface.pixels) + corner_.y * surface.pitch + corner_.x * pixelSize;
        renderer_.drawInto(reinterpret_cast<std::uint32_t*>(corner), surface.pitch / pixelSize);
    } else if (drewOnSurface) {
        // The scale is set again even if it is unchanged, because drawInto() had pointed the
        // renderer at the earlier surface's memory.
        renderer_.setScale(scale);
    }

    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A surface 3840 pixels wide in a window of 1920 units gives 2.
    pixelDensity_ = static_cast<double>(surface.w) / width;
}

SDL_Rect Window::copyToSurface(const rt::PixelRect& area, SDL_Surface& surface) const {
    const SDL_Rect wanted{corner_.x + area.x, corner_.y + area.y, area.width, area.height};
    SDL_Rect target{};
    // An area wholly outside the surface gives an empty rectangle, and nothing is copied.
    if (!SDL_IntersectRect(&wanted, &surface.clip_rect, &target)) return {};

    const rt::Pixels canvas = renderer_.pixels();
    // The corner is never negative, so clipping an area of the canvas cuts only its right and
    // bottom, and reading still starts at the area's own top left.
    const std::uint32_t* from = canvas.data + area.y * canvas.stride + area.x;
    auto* to =
        static_cast<std::byte*>(surface.pixels) + target.y * surface.pitch + target.x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(target.w, target.h, SDL_PIXELFORMAT_XRGB8888, from,
                      canvas.stride * static_cast<int>(sizeof *from), surface.format->format, to, surface.pitch);
    return target;
}

} // namespace desktop
