// The input script: parsing, and applying its events at the input reads.
#include "platform/host/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/host.h"

SCRIPT_STATE script_state;

// Kept sorted by flip, because Input_script_apply stops at the first event that is not yet due.
static std::vector<SCRIPT_EVENT> script_events;
static size_t script_next;   // first event not yet applied
static bool script_loaded;

namespace {

// A key name and its scan code. Names are compared after squeeze, so the spaces and dashes in the
// table don't matter, and several names may share one code.
struct KEY_NAME {
    const char* name;
    int code;
};

// The key names of the control setup, then a few the script adds.
constexpr KEY_NAME key_names[] = {
    {"BKSPACE", 14}, {"L-TAB", 15}, {"ENTER", 28}, {"R-CNTRL", 29}, {"L-SHIFT", 42},
    {"R-SHIFT", 54}, {"NPAD *", 55}, {"L-ALT", 56}, {"SPACE", 57}, {"CAPS", 58},
    {"F1", 59}, {"F2", 60}, {"F3", 61}, {"F4", 62}, {"F5", 63}, {"F6", 64}, {"F7", 65},
    {"F8", 66}, {"F9", 67}, {"F10", 68}, {"NUMLCK", 69}, {"SCRLCK", 70}, {"NPAD 7", 71},
    {"NPAD 8", 72}, {"NPAD 9", 73}, {"NPAD -", 74}, {"NPAD 4", 75}, {"NPAD 5", 76},
    {"NPAD 6", 77}, {"NPAD +", 78}, {"NPAD 1", 79}, {"NPAD 2", 80}, {"NPAD 3", 81},
    {"NPAD 0", 82}, {"NPAD .", 83}, {"F11", 87}, {"F12", 88}, {"R-CTRL", 157},
    {"NPAD /", 181}, {"PRTSCN", 183}, {"R-ALT", 184}, {"BREAK", 197}, {"HOME", 199},
    {"UP", 200}, {"PG UP", 201}, {"LEFT", 203}, {"RIGHT", 205}, {"END", 207},
    {"DOWN", 208}, {"PG DWN", 209}, {"INSERT", 210}, {"DEL", 211},
    {"ESCAPE", 1}, {"ESC", 1}, {"TAB", 15}, {"BACKSPACE", 14}, {"RETURN", 28},
    {"L-CTRL", 29}, {"DELETE", 211}, {"PG DN", 209},
};

// Letters and punctuation: the key that types them (either shift state).
int char_key_code(char c)
{
    // Both characters of a shifted pair give the same key, since a scan code names the key and not
    // the character typed: ';' and ':' are both 39.
    static const char rows[][2] = {{'-', 12}, {'=', 13}, {'[', 26}, {']', 27}, {';', 39}, {':', 39},
                                   {'\'', 40}, {'`', 41}, {'~', 41}, {'\\', 43}, {'|', 43},
                                   {',', 51}, {'<', 51}, {'.', 52}, {'>', 52}, {'/', 53}, {'?', 53}};
    // Codes run on without a gap along each row of letters, so a letter's code is the row's start
    // plus its place: 'S' is second in its row, 30 + 1 = 31.
    static const char* const letter_rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const int row_start[] = {16, 30, 44};
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int r = 0; r < 3; r++) {
        const char* p = std::strchr(letter_rows[r], u);
        // strchr also finds the closing zero of a string, so the test on u keeps a zero character
        // from passing as a letter.
        if (u != 0 && p) return row_start[r] + static_cast<int>(p - letter_rows[r]);
    }
    for (const auto& row : rows)
        if (row[0] == c) return row[1];
    return -1;
}

// Upper case without spaces, dashes and underscores: "pg_up" and "PG UP" meet.
std::string squeeze(const char* s)
{
    std::string out;
    for (; *s; s++) {
        // "NPAD -" loses its dash here too and becomes "NPAD", which no other name in the table
        // squeezes to.
        if (*s == ' ' || *s == '-' || *s == '_') continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
    }
    return out;
}

// Accepts a token only when all of it is a decimal number within lo..hi, both ends included. On
// failure *out is left as it was.
bool parse_int(const std::string& token, long lo, long hi, long* out)
{
    if (token.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise look like a failure of this call.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    if (errno != 0 || *end != 0 || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool parse_flip(const std::string& token, uint32_t* out)
{
    // The first character must be a digit because strtoull takes a minus sign and wraps the value
    // round: "-1" would become a huge count instead of an error.
    if (token.empty() || !std::isdigit(static_cast<unsigned char>(token[0]))) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(token.c_str(), &end, 10);
    // The 64-bit result is checked before it is narrowed, so 4294967296 is refused and does not
    // turn into flip 0.
    if (errno != 0 || *end != 0 || v > UINT32_MAX) return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

bool parse_updown(const std::string& token, int* down)
{
    if (token == "down") { *down = 1; return true; }
    if (token == "up") { *down = 0; return true; }
    return false;
}

// One line's tokens into an event; the reason when they do not make one.
const char* parse_event(const std::vector<std::string>& t, SCRIPT_EVENT* ev)
{
    // t must hold at least one token; Input_script_parse skips empty lines before it calls here.
    if (!parse_flip(t[0], &ev->flip)) return "the flip count must be a whole number from 0";
    if (t.size() < 2) return "a verb must follow the flip count";
    const std::string& verb = t[1];
    long v = 0;
    if (verb == "key") {
        if (t.size() != 4) return "usage: <flip> key <key> down|up";
        ev->verb = SCRIPT_KEY;
        // Both a and b can be partly filled when a reason is returned; the caller then throws the
        // event away.
        ev->a = Input_script_key_code(t[2].c_str());
        if (ev->a < 0) return "unknown key (a scan code 0..255, a key name such as SPACE, or a letter)";
        if (!parse_updown(t[3], &ev->b)) return "a key goes down or up";
    } else if (verb == "mouse") {
        if (t.size() != 4) return "usage: <flip> mouse <dx> <dy>";
        ev->verb = SCRIPT_MOUSE;
        if (!parse_int(t[2], -100000, 100000, &v)) return "dx must be a whole number (-100000..100000)";
        ev->a = static_cast<int>(v);
        if (!parse_int(t[3], -100000, 100000, &v)) return "dy must be a whole number (-100000..100000)";
        ev->b = static_cast<int>(v);
    } else if (verb == "button" || verb == "joybutton") {
        bool joy = verb == "joybutton";
        if (t.size() != 4) return joy ? "usage: <flip> joybutton <n> down|up" : "usage: <flip> button <n> down|up";
        ev->verb = joy ? SCRIPT_JOYBUTTON : SCRIPT_BUTTON;
        // These bounds match the button arrays in SCRIPT_STATE, 32 for the joystick and 4 for the
        // mouse.
        if (!parse_int(t[2], 0, joy ? 31 : 3, &v)) return joy ? "joystick buttons are 0..31" : "mouse buttons are 0..3";
        ev->a = static_cast<int>(v);
        if (!parse_updown(t[3], &ev->b)) return "a button goes down or up";
    } else if (verb == "joy") {
        if (t.size() != 4) return "usage: <flip> joy x|y <value>";
        ev->verb = SCRIPT_JOY;
        if (t[2] == "x") ev->a = 0;
        else if (t[2] == "y") ev->a = 1;
        else return "the joystick axis is x or y";
        if (!parse_int(t[3], -16, 16, &v)) return "a joystick axis value is -16..16";
        ev->b = static_cast<int>(v);
    } else if (verb == "focus") {
        if (t.size() != 3) return "usage: <flip> focus in|out";
        ev->verb = SCRIPT_FOCUS;
        if (t[2] == "in") ev->a = 1;
        else if (t[2] == "out") ev->a = 0;
        else return "focus is in or out";
    } else if (verb == "quit") {
        if (t.size() != 2) return "quit takes no arguments";
        ev->verb = SCRIPT_QUIT;
    } else {
        return "unknown verb (key, mouse, button, joy, joybutton, focus, quit)";
    }
    return nullptr;
}

}  // namespace

int Input_script_key_code(const char* token)
{
    if (!token || !*token) return -1;
    size_t n = std::strlen(token);
    // A leading digit means a scan code, not the character: "1" is code 1, the same as ESCAPE, and
    // "256" or "2x" gives -1 without a try at the names.
    if (std::isdigit(static_cast<unsigned char>(token[0]))) {
        long v = 0;
        return parse_int(token, 0, 255, &v) ? static_cast<int>(v) : -1;
    }
    // Single characters are settled before squeeze, which would turn "-" into an empty string.
    if (n == 1) return char_key_code(token[0]);
    std::string want = squeeze(token);
    for (const auto& k : key_names)
        if (squeeze(k.name) == want) return k.code;
    return -1;
}

// Works line by line and stops at the first bad one, leaving out empty so that no half of a script
// is ever returned. The name serves just for the message, and a null text counts as an empty
// script.
int Input_script_parse(const char* text, const char* name, std::vector<SCRIPT_EVENT>* out, char* err, int err_size)
{
    out->clear();
    std::istringstream in(text ? text : "");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the file.
        number++;
        size_t hash = line.find('#');
        // Cutting at the '#' before the split lets a comment follow an event on the same line; it
        // also means '#' can't be part of a token.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        // Splitting on white space also drops the carriage return that a file with CRLF line ends
        // leaves at the end of each line, as the file is read in binary.
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        // Zeroed, so verbs with fewer arguments leave a or b at 0; quit has neither.
        SCRIPT_EVENT ev{};
        ev.line = number;
        if (const char* why = parse_event(tokens, &ev)) {
            std::snprintf(err, static_cast<size_t>(err_size), "%s line %d: %s", name, number, why);
            out->clear();
            return 0;
        }
        out->push_back(ev);
    }
    // Events of the same flip keep their file order.
    std::stable_sort(out->begin(), out->end(),
                     [](const SCRIPT_EVENT& a, const SCRIPT_EVENT& b) { return a.flip < b.flip; });
    return 1;
}

int Input_script_load(const char* file_name, char* err, int err_size)
{
    std::ifstream file(file_name, std::ios::binary);
    if (!file) {
        std::snprintf(err, static_cast<size_t>(err_size), "%s: cannot open: %s", file_name, std::strerror(errno));
        return 0;
    }
    std::stringstream all;
    // An empty file gives an empty text here, which parses as a script without events and loads
    // with success.
    all << file.rdbuf();
    const std::string text = all.str();
    // The parser reads a C string: a zero byte would end the script there
    // without a word, so such a file is refused.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) {
        // Line numbers start at 1, so it is one more than the line ends before the zero byte.
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(zero), '\n');
        std::snprintf(err, static_cast<size_t>(err_size), "%s:%ld: a zero byte (not a text file)", file_name, line);
        return 0;
    }
    std::vector<SCRIPT_EVENT> events;
    // Parsing goes into a local list, so a malformed file leaves the script already installed
    // untouched.
    if (!Input_script_parse(text.c_str(), file_name, &events, err, err_size)) return 0;
    Input_script_set(events);
    return 1;
}

void Input_script_set(const std::vector<SCRIPT_EVENT>& events)
{
    // Clearing first lets go of all that the previous script held and starts again from its first
    // event.
    Input_script_clear();
    script_events = events;
    // Events given directly may come in any order. Those from the parser are sorted already, and a
    // stable sort leaves them as they are.
    std::stable_sort(script_events.begin(), script_events.end(),
                     [](const SCRIPT_EVENT& a, const SCRIPT_EVENT& b) { return a.flip < b.flip; });
    script_loaded = true;
    // Found out now rather than when the events are applied, so that a program looking for a
    // joystick at its start finds one.
    for (const auto& ev : script_events)
        if (ev.verb == SCRIPT_JOY || ev.verb == SCRIPT_JOYBUTTON) script_state.uses_joystick = true;
}

void Input_script_clear()
{
    script_events.clear();
    script_next = 0;
    script_loaded = false;
    script_state = SCRIPT_STATE{};
}

int Input_script_loaded() { return script_loaded ? 1 : 0; }

void Input_script_apply(uint32_t flips)
{
    SCRIPT_STATE& s = script_state;
    // The test is "at or before" since reads can be several flips apart: with reads at flips 3 and
    // 7, events for 4 and 6 both apply at the second. A key pressed at 4 and released at 6 is then
    // read as up.
    while (script_next < script_events.size() && script_events[script_next].flip <= flips) {
        // Moving on as the event is taken makes each one apply once, however often the same flip
        // count is passed in.
        const SCRIPT_EVENT& ev = script_events[script_next++];
        uint8_t press = ev.b ? 0x80 : 0;
        switch (ev.verb) {
        // The mask keeps the index inside the array for events that came through Input_script_set
        // and were never checked by the parser.
        case SCRIPT_KEY: s.keys[ev.a & 255] = press; break;
        case SCRIPT_MOUSE:
            // Movement adds up until the next mouse read. The sum is made in 64 bits and then
            // clamped, so it can't overflow: 999950000 + 100000 stays at 1000000000.
            s.mouse_dx = static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.mouse_dx} + ev.a, -1000000000, 1000000000));
            s.mouse_dy = static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.mouse_dy} + ev.b, -1000000000, 1000000000));
            break;
        case SCRIPT_BUTTON: s.mouse_buttons[ev.a & 3] = press; break;
        // The value replaces the old one instead of adding to it, so an axis holds its place until
        // the next event for that axis.
        case SCRIPT_JOY: (ev.a == 0 ? s.joy_x : s.joy_y) = ev.b; break;
        case SCRIPT_JOYBUTTON: s.joy_buttons[ev.a & 31] = press; break;
        case SCRIPT_FOCUS: Host_push_event(ev.a ? HOST_EVENT_FOCUS_IN : HOST_EVENT_FOCUS_OUT); break;
        case SCRIPT_QUIT:
            Host_push_event(HOST_EVENT_QUIT);
            Host_request_quit();
            break;
        default: break;
        }
    }
}
