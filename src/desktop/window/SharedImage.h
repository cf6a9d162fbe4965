#pragma once

#include "desktop/SdlHandle.h"

#include <memory>
#include <optional>
#include <span>

namespace desktop {

/// Shows pictures in an X11 window from memory shared with the display server. SDL can do the same, but it then waits
/// for the server at every frame until the server has read the picture. Here the server reports when it has read one,
/// and that report is looked for only before the next picture is drawn, by when it has long come.
class SharedImage {
public:
    /// None where the window is not on an X11 display, or the display cannot share memory with the game.
    static std::unique_ptr<SharedImage> open(SDL_Window& window);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    /// Pixels of that size to draw the next picture on, once the server has read the last. Pixels of a new size lie
    /// elsewhere and hold nothing yet. Null when the server cannot make them.
    SDL_Surface* pixels(int width, int height);
    /// Shows those parts of the pixels. False when there are none to show them from.
    bool show(std::span<const SDL_Rect> areas);

private:
    struct Connection;
    struct Image;

    explicit SharedImage(std::unique_ptr<Connection> connection);
    void waitUntilRead();

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Image> image_;
    /// The number of the request whose report is awaited, while the server may still be reading the pixels.
    std::optional<unsigned long> awaitedReport_;
};

} // namespace desktop
