// The browser's key table numbers every key as the desktop's table does.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/host/scan_codes.h"
#include "platform/host/web/keys_web.h"

namespace {

// Looks up browser key names and the matching SDL scancodes in their two tables and requires equal
// results, so a key means the same to the game on either platform.
TEST(WebKeys, EveryKeyHasTheDesktopsScanCode)
{
    struct CASE {
        const char* page_code;
        SDL_Scancode sdl;
    };
    // The names are the browser's KeyboardEvent.code values. Like SDL scancodes they stand for a
    // key's position, not its letter, so the pairs hold under any keyboard layout.
    const CASE cases[] = {
        {"Escape", SDL_SCANCODE_ESCAPE},       {"Digit1", SDL_SCANCODE_1},
        {"Digit0", SDL_SCANCODE_0},            {"Backspace", SDL_SCANCODE_BACKSPACE},
        {"KeyA", SDL_SCANCODE_A},              {"KeyZ", SDL_SCANCODE_Z},
        {"KeyX", SDL_SCANCODE_X},              {"KeyP", SDL_SCANCODE_P},
        {"Enter", SDL_SCANCODE_RETURN},        {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
        {"Space", SDL_SCANCODE_SPACE},         {"ShiftLeft", SDL_SCANCODE_LSHIFT},
        {"ShiftRight", SDL_SCANCODE_RSHIFT},   {"ControlLeft", SDL_SCANCODE_LCTRL},
        {"ControlRight", SDL_SCANCODE_RCTRL},  {"AltLeft", SDL_SCANCODE_LALT},
        {"AltRight", SDL_SCANCODE_RALT},       {"ArrowUp", SDL_SCANCODE_UP},
        {"ArrowDown", SDL_SCANCODE_DOWN},      {"ArrowLeft", SDL_SCANCODE_LEFT},
        {"ArrowRight", SDL_SCANCODE_RIGHT},    {"F1", SDL_SCANCODE_F1},
        {"F12", SDL_SCANCODE_F12},             {"Numpad2", SDL_SCANCODE_KP_2},
        {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY}, {"Slash", SDL_SCANCODE_SLASH},
        {"Backquote", SDL_SCANCODE_GRAVE},     {"IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH},
        {"Home", SDL_SCANCODE_HOME},           {"PageDown", SDL_SCANCODE_PAGEDOWN},
        {"Delete", SDL_SCANCODE_DELETE},       {"MetaLeft", SDL_SCANCODE_LGUI},
        {"CapsLock", SDL_SCANCODE_CAPSLOCK},   {"Pause", SDL_SCANCODE_PAUSE},
    };
    for (const CASE& c : cases) {
        // Without this check a key absent from both tables would pass, because both would answer
        // 0.
        EXPECT_NE(Scan_code_from_web(c.page_code), 0) << c.page_code;
        EXPECT_EQ(Scan_code_from_web(c.page_code), Scan_code_from_sdl(c.sdl)) << c.page_code;
    }
    // A name must match in full and in case: "keya" and "KeyAA" are near misses of "KeyA", and
    // both give 0.
    for (const char* unknown : {"", "Fn", "keya", "KeyAA"}) EXPECT_EQ(Scan_code_from_web(unknown), 0) << unknown;
    // A null name is answered like an unknown one.
    EXPECT_EQ(Scan_code_from_web(nullptr), 0);
}

}  // namespace
