#include "desktop/window/SharedImage.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/shm.h>

#include <chrono>
#include <utility>

namespace desktop {
namespace {

/// Far longer than the server takes to read any picture. A report that has not come by then is not waited for.
constexpr std::chrono::milliseconds longestRead{250};

/// Holds the errors that the server reports while it lives, instead of Xlib's handler, which ends the program.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display), previous_(XSetErrorHandler(note)) { hasCaught = false; }
    ~ErrorTrap() { XSetErrorHandler(previous_); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    /// Whether the server has refused any request so far.
    bool hasCaughtAny() {
        XSync(display_, False);
        return hasCaught;
    }

private:
    static int note(Display*, XErrorEvent*) {
        hasCaught = true;
        return 0;
    }

    static inline bool hasCaught = false;
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

} // namespace

/// A connection of the game's own to the window's server, so that SDL, which reads the window's events from its own,
/// never sees the server's reports on the pictures.
struct SharedImage::Connection {
    Display* display;
    ::Window window;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    /// The type of the event by which the server says it has read a picture.
    int readReport = 0;

    Connection(Display* display, ::Window window) : display(display), window(window) {}
    ~Connection() {
        if (gc) XFreeGC(display, gc);
        XCloseDisplay(display);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

/// Pixels in a segment of shared memory that the server knows.
struct SharedImage::Image {
    Display* display;
    XShmSegmentInfo segment{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = False};
    XImage* image = nullptr;
    bool isAttached = false;
    SdlHandle<SDL_Surface, SDL_FreeSurface> surface;

    explicit Image(Display* display) : display(display) {}
    ~Image() {
        surface.reset();
        if (isAttached) XShmDetach(display, &segment);
        if (image) {
            image->data = nullptr; // The pixels are the segment's, which is let go of below.
            XDestroyImage(image);
        }
        if (segment.shmaddr) shmdt(segment.shmaddr);
    }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static std::unique_ptr<Image> make(const Connection& connection, int width, int height) {
        auto made = std::make_unique<Image>(connection.display);
        XImage*& image = made->image;
        XShmSegmentInfo& segment = made->segment;
        image = XShmCreateImage(connection.display, connection.visual, connection.depth, ZPixmap, nullptr, &segment,
                                width, height);
        if (!image || image->bits_per_pixel != 32) return nullptr;
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        if (segment.shmid < 0) return nullptr;
        void* address = shmat(segment.shmid, nullptr, 0);
        // Marked for removal at once, the segment goes when the game and the server have both let go of it.
        const auto attach = [&] {
            if (address == reinterpret_cast<void*>(-1)) return false;
            segment.shmaddr = image->data = static_cast<char*>(address);
            segment.readOnly = False;
            ErrorTrap trap(connection.display);
            made->isAttached = XShmAttach(connection.display, &segment) != 0 && !trap.hasCaughtAny();
            return made->isAttached;
        };
        const bool isShared = attach();
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (!isShared) return nullptr;
        made->surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32, image->bytes_per_line,
                                                               SDL_PIXELFORMAT_XRGB8888));
        return made->surface ? std::move(made) : nullptr;
    }
};

std::unique_ptr<SharedImage> SharedImage::open(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = XOpenDisplay(DisplayString(info.info.x11.display));
    if (!display) return nullptr;
    auto connection = std::make_unique<Connection>(display, info.info.x11.window);
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, connection->window, &attributes)) return nullptr;

    // The canvas's own layout: 32 bits a pixel, blue first, with nothing in the top byte for the server to read.
    const Visual* visual = attributes.visual;
    const bool isCanvasLayout = attributes.depth == 24 && visual->red_mask == 0xFF0000 &&
                                visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF &&
                                ImageByteOrder(display) == LSBFirst;
    if (!isCanvasLayout) return nullptr;
    connection->visual = attributes.visual;
    connection->depth = attributes.depth;
    connection->gc = XCreateGC(display, connection->window, 0, nullptr);
    connection->readReport = XShmGetEventBase(display) + ShmCompletion;
    return std::unique_ptr<SharedImage>(new SharedImage(std::move(connection)));
}

SharedImage::SharedImage(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SharedImage::~SharedImage() {
    waitUntilRead();
}

SDL_Surface* SharedImage::pixels(int width, int height) {
    waitUntilRead();
    const SDL_Surface* surface = image_ ? image_->surface.get() : nullptr;
    if (!surface || surface->w != width || surface->h != height) {
        // Made before the old ones go, the new pixels cannot lie where the old ones did.
        auto image = Image::make(*connection_, width, height);
        image_ = std::move(image);
    }
    return image_ ? image_->surface.get() : nullptr;
}

bool SharedImage::show(std::span<const SDL_Rect> areas) {
    if (!image_) return false;
    Display* display = connection_->display;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const auto [x, y, width, height] = areas[index];
        const bool isLast = index + 1 == areas.size();
        // The server's report carries the number of the request that it answers.
        if (isLast) awaitedReport_ = NextRequest(display);
        XShmPutImage(display, connection_->window, connection_->gc, image_->image, x, y, x, y,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), isLast);
    }
    XFlush(display);
    return true;
}

void SharedImage::waitUntilRead() {
    if (!awaitedReport_) return;
    const unsigned long awaited = *std::exchange(awaitedReport_, std::nullopt);
    Display* display = connection_->display;
    const auto deadline = std::chrono::steady_clock::now() + longestRead;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // A report that comes too late answers an older picture, and is passed over.
            if (event.type == connection_->readReport && event.xany.serial >= awaited) return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        pollfd server{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        if (poll(&server, 1, static_cast<int>(left.count())) == 0) return;
    }
}

} // namespace desktop
