#include "desktop/window/MainLoop.h"

#include "desktop/system/Memory.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/Keyboard.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/InputRouter.h"

#include <thread>

namespace desktop {
namespace {

constexpr int framesBetweenSweeps = 80;

/// SDL sends the text that a key types as the event after the key's own.
std::string typedText() {
    SDL_Event next;
    const bool hasNext = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) == 1;
    return hasNext && next.type == SDL_TEXTINPUT ? next.text.text : "";
}

void passKey(const SDL_KeyboardEvent& event, rt::InputRouter& input) {
    const rt::KeyEvent key = keyEventOf(event.keysym, typedText());
    // A key that is held down must not restart the level, or hide and show the hero, thirty times a second.
    const bool mayRepeat =
        key.keyCode == rt::keys::backspace || key.keyCode == rt::keys::pageUp || key.keyCode == rt::keys::pageDown;
    if (!event.repeat || mayRepeat) input.keyDown(key);
}

void passButton(const SDL_MouseButtonEvent& event, const Window& window, rt::InputRouter& input) {
    const rt::Point position = window.toStage(event.x, event.y);
    if (position != input.pointer()) input.mouseMove(position);

    const rt::Modifiers modifiers = modifiersOf(SDL_GetModState());
    const bool isPress = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && isPress) input.mouseDown(modifiers);
    if (event.button == SDL_BUTTON_LEFT && !isPress) input.mouseUp(modifiers);
    if (event.button == SDL_BUTTON_RIGHT && isPress) input.contextClick();
}

void passWindowEvent(const SDL_WindowEvent& event, Window& window, rt::InputRouter& input) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window.invalidate(); break;
    case SDL_WINDOWEVENT_LEAVE: input.mouseLeave(); break;
    default: break;
    }
}

/// Tells whether the game goes on. SDL turns SIGINT and SIGTERM into the same event as the close button.
bool passEvents(Window& window, rt::InputRouter& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: passWindowEvent(event.window, window, input); break;
        case SDL_MOUSEMOTION: input.mouseMove(window.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: passButton(event.button, window, input); break;
        case SDL_KEYDOWN: passKey(event.key, input); break;
        default: break;
        }
    }
    return true;
}

} // namespace

void runMainLoop(rt::Engine& engine, Window& window) {
    FramePacer pacer(FramePacer::Clock::now());
    while (passEvents(window, engine.input())) {
        for (int due = pacer.takeDueFrames(FramePacer::Clock::now(), engine.frameRate); due > 0; --due) engine.step();
        window.present(engine.stage());
        engine.library().throwIfFaulty();
        window.showHandCursor(engine.input().showsHandCursor());
        if (engine.frame() % framesBetweenSweeps == 0) returnFreeMemory();
        std::this_thread::sleep_until(pacer.nextFrame());
    }
}

} // namespace desktop
