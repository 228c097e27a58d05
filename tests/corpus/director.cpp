/*
 * Plays the program by reading its globals at each flip and setting keys and mouse in
 * script_state, while noting the changes as input-script text. Director_make parses the plans,
 * hands On_flip to the program as its flip hook and writes the collected text once the run is
 * over. On_flip picks the phase from game_state, lets that phase's function set the input, then
 * has Emit write what differs from the flip before. The shared state is in d, which must point at
 * a non-empty list of games before the first flip.
 */
#include "director.h"

#include "corpus_run.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "entities/pools.h"
#include "entities/small_divers.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frontend/controls.h"
#include "platform/host/host.h"
#include "platform/host/input_script.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/sprites.h"

namespace {

constexpr int SKIP_KEYS[3] = {DIK_L, DIK_U, DIK_V};
constexpr int NAME_GAP = 3;       // flips between typed letters
constexpr int BOMB_CROWD = 3;     // counted enemies on screen that earn a smart bomb
constexpr int BOMB_REST = 150;    // frames between smart bombs
constexpr int QUIT_NO_X = 370, QUIT_NO_Y = 280;   // on the quit box's "no"

enum PHASE : int { PHASE_MENU, PHASE_PLAY, PHASE_NAME };

struct DIRECTOR {
    const std::vector<DIRECTOR_GAME>* games;
    size_t game_index;
    PHASE phase = PHASE_MENU;
    int phase_flips;
    // Counts flips outside the front end, so intros and tallies count as well as play. Play_flip
    // raises it before use, so a game's first value is 1.
    int play_frames;
    int level_frames;    // frames of play since the level's play began
    int levels;          // levels begun in this game
    int32_t last_state;
    int last_bomb;
    int name_pos;
    SCRIPT_STATE sent;   // the state the script's events have made so far
    std::ostringstream script;
};
// Global because the flip hook receives nothing but the flip number. Nothing resets it between
// calls of Director_make.
DIRECTOR d;

const DIRECTOR_GAME& Plan()
{
    // The index may run past the list, and the last plan then repeats: with two plans, index 5
    // gives plan 1. An empty list would wrap size() - 1, which is why Director_make adds a default
    // game.
    const size_t i = std::min(d.game_index, d.games->size() - 1);
    return (*d.games)[i];
}

void Key(int code, bool down) { script_state.keys[code & 255] = down ? 0x80 : 0; }
// Goes through the controls table, so the press lands on whatever key is bound to the control.
void Control(int control, bool down) { Key(controls[control], down); }

// The script lines that take the sent state to the one set for this flip.
void Emit(uint32_t flip)
{
    // Compares down with up, not the raw bytes, so a held key gives one line when pressed and one
    // when released.
    for (int k = 0; k < 256; ++k)
        if ((script_state.keys[k] != 0) != (d.sent.keys[k] != 0))
            d.script << flip << " key " << k << (script_state.keys[k] ? " down" : " up") << "\n";
    for (int b = 0; b < 4; ++b)
        if ((script_state.mouse_buttons[b] != 0) != (d.sent.mouse_buttons[b] != 0))
            d.script << flip << " button " << b << (script_state.mouse_buttons[b] ? " down" : " up") << "\n";
    // Motion is relative, so there is no earlier value to compare: each flip with movement gets
    // its own line.
    if (script_state.mouse_dx || script_state.mouse_dy)
        d.script << flip << " mouse " << script_state.mouse_dx << " " << script_state.mouse_dy << "\n";
    std::memcpy(d.sent.keys, script_state.keys, sizeof d.sent.keys);
    std::memcpy(d.sent.mouse_buttons, script_state.mouse_buttons, sizeof d.sent.mouse_buttons);
}

void Menu_flip()
{
    // The keys are built up from nothing at each flip; one not set again below counts as released,
    // and Emit writes its "up".
    std::memset(script_state.keys, 0, sizeof script_state.keys);
    if (Plan().record) Key(DIK_R, true);
    if (Plan().playback) Key(DIK_E, true);
    // A quit box left open (by an Escape in the menu): its "no" first.
    const int tx = quit_dialog.state ? QUIT_NO_X : button_start.x + 40, ty = quit_dialog.state ? QUIT_NO_Y : button_start.y + 4;
    const int dx = tx - pointer.x, dy = ty - pointer.y;
    // At most 40 a flip on each axis: a pointer 100 short of the target is asked to move 40, then
    // 40, then 20 if it follows the motion one to one.
    script_state.mouse_dx = std::clamp(dx, -40, 40);
    script_state.mouse_dy = std::clamp(dy, -40, 40);
    // Press on the button, release, press again until the game starts.
    const bool on = std::abs(dx) < 10 && std::abs(dy) < 6;
    // Two flips down and two up, so a press that did not start the game is followed by a release
    // and a fresh press.
    script_state.mouse_buttons[0] = on && d.phase_flips % 4 < 2 ? 0x80 : 0;
}

void Name_flip()
{
    std::memset(script_state.keys, 0, sizeof script_state.keys);
    script_state.mouse_buttons[0] = 0;
    const std::string& name = Plan().name;
    // A key is down on the first flip of its three and up on the other two, so a doubled letter is
    // two presses. For BOT the letters fall on flips 0, 3 and 6 of the phase and Return on 9.
    const int step = d.phase_flips / NAME_GAP, held = d.phase_flips % NAME_GAP == 0;
    if (step < static_cast<int>(name.size())) {
        const int code = Input_script_key_code(std::string(1, name[static_cast<size_t>(step)]).c_str());
        // A character with no key code is passed over but still uses up its three flips.
        if (held && code >= 0) Key(code, true);
    } else if (step == static_cast<int>(name.size())) {
        if (held) Key(DIK_RETURN, true);
    }
}

int On_screen(std::span<const BOB> pool, int* nearest_x, int* nearest_y, int* nearest_d)
{
    int n = 0;
    const int cx = craft.x + craft.width / 2, cy = craft.y + craft.height / 2;
    for (const BOB& b : pool) {
        // Free records and those wholly off the 640x480 screen do not count.
        if (b.state == 0 || b.x + b.width < 0 || b.x >= 640 || b.y + b.height < 0 || b.y >= 480) continue;
        ++n;
        const int bx = b.x + b.width / 2, by = b.y + b.height / 2;
        const int dist = std::abs(bx - cx) + std::abs(by - cy);
        // The nearest values carry over from pool to pool, so the caller sets *nearest_d very high
        // before the first one. On a tie the earlier record stays.
        if (dist < *nearest_d) {
            *nearest_d = dist;
            *nearest_x = bx;
            *nearest_y = by;
        }
    }
    return n;
}

// Climb or dive to a height, face a place and thrust while far from it.
void Steer(int x, int y, int near)
{
    const int cx = craft.x + craft.width / 2, cy = craft.y + craft.height / 2;
    // Within 8 pixels of the height neither key is held, which keeps the craft from hunting up and
    // down around it.
    Control(CONTROL_KEY_CLIMB, y < cy - 8);
    Control(CONTROL_KEY_DIVE, y > cy + 8);
    const bool right = x > cx;
    // Pressed on one frame in six while the craft faces away, so the key comes up between two
    // turns.
    Control(CONTROL_KEY_TURN, right != (facing == FACING_RIGHT) && d.play_frames % 6 == 0);
    Control(CONTROL_KEY_THRUST, std::abs(x - cx) > near);
}

void Play_flip()
{
    std::memset(script_state.keys, 0, sizeof script_state.keys);
    script_state.mouse_buttons[0] = 0;
    const DIRECTOR_GAME& plan = Plan();
    ++d.play_frames;
    // From this frame on Escape is tapped, two flips down and two up, and nothing else is pressed
    // until the game returns to the front end.
    if (plan.escape && d.play_frames >= plan.escape) {
        Key(DIK_ESCAPE, d.play_frames % 4 < 2);
        return;
    }
    // The step from intro to play marks a new level, so last_state must be updated before the
    // return for idle games and other states.
    const bool level_begins = game_state == GAME_STATE_PLAY && d.last_state == GAME_STATE_LEVEL_INTRO;
    if (level_begins) d.level_frames = 0, ++d.levels;
    d.last_state = game_state;
    if (plan.idle || game_state != GAME_STATE_PLAY) return;
    // With skip=30/5 the keys are held for 30 frames on the first level and 5 on later ones. There
    // is no return here: the craft is still steered meanwhile.
    if (++d.level_frames <= (d.levels <= 1 ? plan.skip : plan.skip_later))
        for (int k : SKIP_KEYS) Key(k, true);

    // A diver the craft holds goes down to the floor; a falling one is caught.
    for (const BOB& s : small_divers)
        if (s.state == SMALL_DIVER_HELD && s.timer_b == CARRIER_CRAFT) {
            Control(CONTROL_KEY_DIVE, true);
            return;
        }
    // Takes the first falling diver in pool order, up to 100 pixels beyond either side of the
    // screen. The return leaves the gun and bombs alone during the chase.
    for (const BOB& s : small_divers)
        if (s.state == SMALL_DIVER_FALLING && s.x > -100 && s.x < 740) {
            Steer(s.x + s.width / 2, s.y + s.height / 2, 20);
            return;
        }

    int nx = 0, ny = 0, nd = 1 << 30, crowd = 0;
    const std::span<const BOB> counted[] = {mines, depth_charges, anglerfish, walkers, squids,
                                            attack_subs, sub_pods, puffers, whales, jellyfish};
    for (std::span<const BOB> pool : counted) crowd += On_screen(pool, &nx, &ny, &nd);
    if (crowd > 0) {
        Steer(nx, ny, 260);
    } else {
        // With no enemy in sight the craft flies on, holding its middle between heights 160 and
        // 300; y grows downwards, so above 300 means climb.
        Control(CONTROL_KEY_THRUST, true);
        const int cy = craft.y + craft.height / 2;
        Control(CONTROL_KEY_CLIMB, cy > 300);
        Control(CONTROL_KEY_DIVE, cy < 160);
    }
    Control(CONTROL_KEY_GUN, crowd > 0 && d.play_frames % 4 < 2);
    if (d.play_frames % 40 == 0) Control(CONTROL_KEY_FIRE_WEAPON, true);
    // last_bomb starts a game at -150, so a crowd on frame 1 already qualifies: 1 + 150 is more
    // than 150.
    if (crowd >= BOMB_CROWD && smart_bombs > 0 && d.play_frames - d.last_bomb > BOMB_REST) {
        Control(CONTROL_KEY_SMART_BOMB, true);
        d.last_bomb = d.play_frames;
    }
    if (plan.teleport && d.play_frames % plan.teleport == 0) Control(CONTROL_KEY_TELEPORT, true);
}

void On_flip(uint32_t flip)
{
    PHASE next = d.phase;
    if (game_state != GAME_STATE_FRONT_END) next = PHASE_PLAY;
    else if (d.phase == PHASE_PLAY) next = craft.state == CRAFT_GAME_OVER ? PHASE_NAME : PHASE_MENU;
    else if (d.phase == PHASE_NAME && d.phase_flips > NAME_GAP * (static_cast<int>(Plan().name.size()) + 2) + 20)
        next = PHASE_MENU;
    if (next != d.phase) {
        if (d.phase == PHASE_PLAY) ++d.game_index;
        if (next == PHASE_PLAY) d.play_frames = d.levels = 0, d.last_bomb = -BOMB_REST, d.last_state = 0;
        d.phase = next;
        d.phase_flips = 0;
    }
    switch (d.phase) {
    case PHASE_MENU: Menu_flip(); break;
    case PHASE_NAME: Name_flip(); break;
    case PHASE_PLAY: Play_flip(); break;
    }
    // Raised after the phase function has run, so that function sees 0 on its first flip.
    ++d.phase_flips;
    Emit(flip);
}

}  // namespace

int Director_game_parse(const std::string& words_given, DIRECTOR_GAME* game)
{
    std::istringstream words(words_given);
    for (std::string w; std::getline(words, w, ',');) {
        const size_t eq = w.find('=');
        const std::string key = w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
        if (key == "record") game->record = true;
        else if (key == "playback") game->playback = true;
        else if (key == "idle") game->idle = true;
        else if (key == "skip" && !value.empty()) {
            // atoi stops at the slash, so "30/5" first sets both to 30 and the part after the
            // slash then makes skip_later 5.
            game->skip = game->skip_later = std::atoi(value.c_str());
            const size_t slash = value.find('/');
            if (slash != std::string::npos) game->skip_later = std::atoi(value.c_str() + slash + 1);
        }
        else if (key == "escape" && !value.empty()) game->escape = std::atoi(value.c_str());
        else if (key == "teleport" && !value.empty()) game->teleport = std::atoi(value.c_str());
        else if (key == "name" && !value.empty()) game->name = value;
        else {
            std::fprintf(stderr, "corpus: a game plan word is not understood: \"%s\"\n", w.c_str());
            return 0;
        }
    }
    return 1;
}

int Director_make(const std::string& out, uint32_t flips, const std::vector<std::string>& plan,
                  const std::string& claims, const char* data_dir)
{
    std::vector<DIRECTOR_GAME> games(plan.size());
    for (size_t i = 0; i < plan.size(); ++i)
        if (!Director_game_parse(plan[i], &games[i])) return 0;
    if (games.empty()) games.emplace_back();
    const std::string save = Corpus_temp_folder();
    if (save.empty()) return 0;
    // Points at a local vector, which is enough because On_flip runs inside the call below.
    d.games = &games;
    const int ran = Corpus_run_program({data_dir, save.c_str(), flips, nullptr, nullptr, On_flip, nullptr, nullptr});
    std::error_code ec;
    // Done before the result is checked, so the folder goes after a failed start too; with the
    // error code a failed removal does not throw.
    std::filesystem::remove_all(save, ec);
    if (!ran) return 0;

    std::ofstream file(out);
    file << "# A game of the corpus, made by brinefall_corpus make (README.md, \"Recorded games\").\n"
         << "# corpus flips " << flips << "\n"
         << "# corpus claims " << claims << "\n"
         << "# corpus plan";
    for (const std::string& p : plan) file << " " << p;
    file << "\n" << d.script.str();
    // A file that did not open fails the writes after it as well, so one test here covers both.
    if (!file.good()) {
        std::fprintf(stderr, "corpus: cannot write %s\n", out.c_str());
        return 0;
    }
    return 1;
}
