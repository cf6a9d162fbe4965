#pragma once

#include "desktop/SdlHandle.h"
#include "desktop/window/SharedImage.h"
#include "runtime/render/Renderer.h"

namespace desktop {

/// The resizable window. It shows the stage as large as it fits, drawn pixel for pixel, between dark bars.
class Window {
public:
    /// Throws rt::Error when there is no display.
    explicit Window(const char* title);

    void setIcon(const rt::Artwork& picture);

    /// Shows what has changed on the stage. It costs nothing while the window is minimised.
    void present(const rt::Stage& stage);
    /// Has the next `present` show everything: the window was resized or uncovered.
    void invalidate() { isValid_ = false; }

    /// The stage position of a point given in a mouse event.
    rt::Point toStage(int x, int y) const;
    void showHandCursor(bool hand);

private:
    /// Where the next picture is drawn, of the window's size.
    SDL_Surface* pixels();
    bool show(std::span<const SDL_Rect> areas);
    void fitStage(SDL_Surface& surface);
    SDL_Rect copyToSurface(const rt::PixelRect& area, SDL_Surface& surface) const;

    SdlSubsystem video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> hand_;
    /// Without it, the pictures go through SDL's own pixels for the window.
    std::unique_ptr<SharedImage> shared_;
    rt::Renderer renderer_{1};
    /// Screen pixels to a stage pixel, and to a unit of mouse events; they differ from those on HiDPI screens.
    double scale_ = 1;
    double pixelDensity_ = 1;
    SDL_Point corner_{};
    bool isValid_ = false;
    /// Those of the window when the whole stage was last shown; new ones are made as the window grows.
    const void* surfacePixels_ = nullptr;
    /// Whether the renderer draws straight into the window's surface.
    bool drawsOnSurface_ = false;
};

} // namespace desktop
