// The keyboard table of the web host: the page's key codes (the physical key,
// whatever the layout) to the PC keyboard's scan codes the game numbers keys
// by, the same numbers as the desktop's table.
#include "platform/host/web/keys_web.h"

#include <cstring>
#include <iterator>

namespace {

// Turns the browser's name for a physical key into a scan code by searching a constant table from
// the top until a name matches. It keeps no state between calls, so the lookup needs no setup and
// the same name gives the same number each time.
struct PAIR {
    const char* code;
    int scan;
};

// Keys that share a base number on the PC keyboard differ by 128: Enter is 28 and NumpadEnter 28 +
// 128 = 156, Slash is 53 and NumpadDivide 181. The numbers run from 1 to 223, so 0 stays free to
// mean no key and each one fits as an index into the 256 bytes of key_state.
constexpr PAIR pairs[] = {
    {"Escape", 1}, {"Digit1", 2}, {"Digit2", 3}, {"Digit3", 4}, {"Digit4", 5}, {"Digit5", 6},
    {"Digit6", 7}, {"Digit7", 8}, {"Digit8", 9}, {"Digit9", 10}, {"Digit0", 11}, {"Minus", 12},
    {"Equal", 13}, {"Backspace", 14}, {"Tab", 15}, {"KeyQ", 16}, {"KeyW", 17}, {"KeyE", 18},
    {"KeyR", 19}, {"KeyT", 20}, {"KeyY", 21}, {"KeyU", 22}, {"KeyI", 23}, {"KeyO", 24},
    {"KeyP", 25}, {"BracketLeft", 26}, {"BracketRight", 27}, {"Enter", 28}, {"ControlLeft", 29},
    {"KeyA", 30}, {"KeyS", 31}, {"KeyD", 32}, {"KeyF", 33}, {"KeyG", 34}, {"KeyH", 35},
    {"KeyJ", 36}, {"KeyK", 37}, {"KeyL", 38}, {"Semicolon", 39}, {"Quote", 40}, {"Backquote", 41},
    {"ShiftLeft", 42}, {"Backslash", 43}, {"KeyZ", 44}, {"KeyX", 45}, {"KeyC", 46}, {"KeyV", 47},
    {"KeyB", 48}, {"KeyN", 49}, {"KeyM", 50}, {"Comma", 51}, {"Period", 52}, {"Slash", 53},
    {"ShiftRight", 54}, {"NumpadMultiply", 55}, {"AltLeft", 56}, {"Space", 57}, {"CapsLock", 58},
    {"F1", 59}, {"F2", 60}, {"F3", 61}, {"F4", 62}, {"F5", 63}, {"F6", 64}, {"F7", 65},
    {"F8", 66}, {"F9", 67}, {"F10", 68}, {"NumLock", 69}, {"ScrollLock", 70}, {"Numpad7", 71},
    {"Numpad8", 72}, {"Numpad9", 73}, {"NumpadSubtract", 74}, {"Numpad4", 75}, {"Numpad5", 76},
    {"Numpad6", 77}, {"NumpadAdd", 78}, {"Numpad1", 79}, {"Numpad2", 80}, {"Numpad3", 81},
    {"Numpad0", 82}, {"NumpadDecimal", 83}, {"IntlBackslash", 86}, {"F11", 87}, {"F12", 88},
    {"F13", 100}, {"F14", 101}, {"F15", 102}, {"KanaMode", 112}, {"IntlRo", 115},
    {"Convert", 121}, {"NonConvert", 123}, {"IntlYen", 125}, {"NumpadEqual", 141},
    {"NumpadEnter", 156}, {"ControlRight", 157}, {"AudioVolumeMute", 160},
    {"AudioVolumeDown", 174}, {"AudioVolumeUp", 176}, {"NumpadComma", 179}, {"NumpadDivide", 181},
    {"PrintScreen", 183}, {"AltRight", 184}, {"Pause", 197}, {"Home", 199}, {"ArrowUp", 200},
    {"PageUp", 201}, {"ArrowLeft", 203}, {"ArrowRight", 205}, {"End", 207}, {"ArrowDown", 208},
    {"PageDown", 209}, {"Insert", 210}, {"Delete", 211}, {"MetaLeft", 219}, {"MetaRight", 220},
    {"ContextMenu", 221}, {"Power", 222}, {"Sleep", 223},
};

}  // namespace

int Scan_code_from_web(const char* code)
{
    // strcmp must not be given a null pointer, so null is answered here as an unknown key.
    if (!code) return 0;
    // The match is exact, case included: "KeyA" gives 30, "keya" falls through to 0.
    for (const PAIR& p : pairs)
        if (std::strcmp(p.code, code) == 0) return p.scan;
    return 0;
}
