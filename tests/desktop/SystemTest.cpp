/*
 * Checks four pieces of the desktop shell by feeding them plain values: the link filter, the
 * reading of a locale, the sharing out of frames over time and the translation of SDL keys. The
 * tests share no state. Time is passed in as an argument and key events are built by hand, so the
 * results depend on neither a real clock nor a keyboard.
 */
#include "desktop/system/BrowserLinks.h"
#include "desktop/system/SystemLanguage.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/Keyboard.h"
#include "runtime/core/Error.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

TEST(Links, OpenOnlyForTheWebAndMail) {
    for (const char* safe : {"http://a.example/?b=1&c=$(d)", "HTTPS://a.example", "mailto:a@b.example"}) {
        EXPECT_TRUE(isSafeLink(safe)) << safe;
    }
    for (const char* unsafe : {"", "http://", "file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "httpx://a",
                               " http://a.example", "http://a.example\nb"}) {
        // ASSERT leaves the test if such a link is accepted, so open() is not reached with it.
        ASSERT_FALSE(isSafeLink(unsafe)) << unsafe;
        EXPECT_THROW(BrowserLinks().open(unsafe), rt::Error);
    }
}

TEST(SystemLanguage, ComesFromTheLocale) {
    // In a list such as de:en the first entry counts, and for Chinese the region decides: SG gives
    // zh-CN, HK gives zh-TW.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt"}, {"de:en", "de"},          {"C.UTF-8", "en"}, {"", "en"},
        {"zh_SG", "zh-CN"},    {"zh_HK.UTF-8", "zh-TW"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language);
}

TEST(FramePacer, KeepsTheRateOnAnyMachineAndForgetsAStall) {
    const FramePacer::Clock::time_point start;
    for (const auto turn : {1ms, 16ms, 125ms}) {
        FramePacer pacer(start);
        int frames = 0;
        // Ten seconds at 40 frames a second hold 400 frames, and the one due at the start makes
        // 401. A turn of 125ms therefore has to yield five frames.
        for (auto now = start; now <= start + 10s; now += turn) frames += pacer.takeDueFrames(now, 40);
        EXPECT_EQ(frames, 401);
        // The gap of five seconds would hold 200 frames, but it is dropped rather than caught up.
        EXPECT_EQ(pacer.takeDueFrames(start + 15s, 40), 1);
    }
}

TEST(Keyboard, GivesKeyAndCharacterCodesOnAnyLayout) {
    struct Case {
        SDL_Keysym key;
        const char* typed;
        int keyCode;
        char32_t charCode;
    };
    // The key code follows the place of the key, so the 1 key that types & still gives '1'. With
    // Ctrl held there is no typed text, and the character has to come from the key itself.
    const Case cases[] = {
        {{SDL_SCANCODE_R, SDLK_r, KMOD_NONE, 0}, "r", 'R', U'r'},
        {{SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, 0}, "", 'Z', U'Z'},
        {{SDL_SCANCODE_R, U'к', KMOD_NONE, 0}, "к", 'R', U'к'},
        {{SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE, 0}, "&", '1', U'&'},
        {{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 0}, "", rt::keys::enter, rt::keys::enter},
        {{SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, 0}, "", rt::keys::pageUp, 0},
        {{SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 0}, "", 0, 0},
    };
    for (const Case& each : cases) {
        const rt::KeyEvent event = keyEventOf(each.key, each.typed);
        EXPECT_EQ(std::pair(event.keyCode, event.charCode), std::pair(each.keyCode, each.charCode));
    }
}

} // namespace
} // namespace desktop
