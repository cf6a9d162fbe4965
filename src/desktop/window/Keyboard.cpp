/*
 * Turns SDL's key presses into the game's key events. A key code is found first, by the key's
 * symbol or else by its place, and then a character: the typed text decides it when there is any,
 * and otherwise it is worked out from the key code and Shift.
 */
#include "desktop/window/Keyboard.h"

#include <bit>

namespace desktop {
namespace {

constexpr SDL_Keycode firstBeyondAscii = 0x80;

bool isAscii(SDL_Keycode symbol) {
    return symbol > 0 && symbol < firstBeyondAscii;
}

int keyCodeOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return rt::keys::backspace;
    case SDLK_TAB: return rt::keys::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return rt::keys::enter;
    case SDLK_ESCAPE: return rt::keys::escape;
    case SDLK_SPACE: return rt::keys::space;
    case SDLK_PAGEUP: return rt::keys::pageUp;
    case SDLK_PAGEDOWN: return rt::keys::pageDown;
    default: break;
    }
    // Latin letters go by the user's layout, so the key that types A on a French keyboard is 'A'
    // wherever it lies.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);

    // Digits, and the letters of other scripts, go by their place on the keyboard.
    const int place = key.scancode;
    // SDL numbers the place of 0 after that of 9, so it cannot join the range below.
    if (place == SDL_SCANCODE_0) return '0';
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
    // A Cyrillic letter on the place of A gives 'A'. An ASCII sign on a letter's place keeps its
    // meaning and gives 0.
    if (!isAscii(key.sym) && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
    return 0;
}

// Needs text that is not empty. The lead byte's leading ones count the bytes: for C3 A9 there are
// two, so 3 is kept, and 3 << 6 | 0x29 makes 0xE9.
char32_t firstCharacterOf(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    char32_t character = lead & (0xFF >> length);
    for (const char following : utf8.substr(1, length - 1)) character = character << 6 | (following & 0x3F);
    return character;
}

char32_t untypedCharacterOf(const SDL_Keysym& key, int keyCode) {
    // The page keys type nothing, and further down their codes would be passed on as characters.
    if (keyCode == rt::keys::pageUp || keyCode == rt::keys::pageDown) return 0;
    if (keyCode >= 'A' && keyCode <= 'Z') return key.mod & KMOD_SHIFT ? keyCode : SDL_tolower(keyCode);
    if (keyCode != 0) return keyCode;
    return isAscii(key.sym) && SDL_isprint(key.sym) ? key.sym : 0;
}

} // namespace

rt::Modifiers modifiersOf(Uint16 sdlModifiers) {
    return {.ctrl = (sdlModifiers & KMOD_CTRL) != 0,
            .alt = (sdlModifiers & KMOD_ALT) != 0,
            .shift = (sdlModifiers & KMOD_SHIFT) != 0};
}

rt::KeyEvent keyEventOf(const SDL_Keysym& key, std::string_view typed) {
    const int keyCode = keyCodeOf(key);
    return {keyCode, typed.empty() ? untypedCharacterOf(key, keyCode) : firstCharacterOf(typed), modifiersOf(key.mod)};
}

} // namespace desktop
