// The bot plays in phases that follow the program: the menu (move the
// pointer onto the start button and click), play (bursts of thrust, turns,
// climbs and dives, the gun, bombs, the cloak, teleports, smart bombs, diver
// catches, idling, now and then a pause or a run of level skips), and after a
// game over the name entry (a few letters, then Enter). Its input goes into
// the host's scripted device state, which the host merges into every read.
#include "bot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "entities/pools.h"
#include "frame/craft.h"
#include "frontend/controls.h"
#include "platform/host/input_script.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/sprites.h"
#include "world/levels.h"
#include "entities/small_divers.h"

namespace {

// splitmix64: the bot's own generator.
struct BOT_RANDOM {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int per_mille) { return below(1000) < per_mille; }
};

enum PHASE { PHASE_MENU, PHASE_PLAY, PHASE_NAME };

// A control held for a while, then left up for a while.
struct BURST {
    int held;    // flips left down
    int rest;    // flips left up
    bool down() const { return held > 0; }
    void step()
    {
        if (held > 0) --held;
        else if (rest > 0) --rest;
    }
    bool ready() const { return held == 0 && rest == 0; }
};

BOT_RANDOM rng;
BOT_STATS stats;
PHASE phase = PHASE_MENU;

// Menu.
enum ERRAND { ERRAND_NONE, ERRAND_PANELS, ERRAND_PAGING, ERRAND_OPTIONS };
ERRAND errand;        // a visit before the start button
int page_presses;     // presses left on the instruction panels
int page_gap;         // flips until the next press
bool tour_pending;    // the next menu visit shows the panels and the options
int menu_wait;        // flips to dawdle before moving
int click_hold;       // flips the button stays down
int target_x, target_y;   // where on the start button, from its corner
int start_key;        // R or E held into the game start, or 0

// Name entry.
int name_letters;     // letters still to type
int name_gap;         // flips until the next key
int name_key;         // key down now, or 0
int name_key_hold;

// Play.
BURST thrust, turn, climb, dive, gun, cloak, steer_left, steer_right;
int idle;             // flips of doing nothing
int tap_key, tap_hold;
int pause_step;       // >0 while a pause is being opened and closed
int skip_hold;        // flips left holding the level-skip keys
bool skipper;         // this game uses the level skip
int skip_budget;      // how many skip flips this game may still use
int escape_after;     // flips of play after which this game is left by Escape (0: never)
int game_flips;
int seek_diver;       // flips left steering towards a falling diver
int last_game_state;
bool diver_held[SMALL_DIVERS];   // held by the craft at the last flip

void Keys_clear() { std::memset(script_state.keys, 0, sizeof script_state.keys); }
void Key(int code, bool down) { script_state.keys[code & 255] = down ? 0x80 : 0; }

void Menu_begin()
{
    phase = PHASE_MENU;
    menu_wait = rng.range(0, 40);
    click_hold = 0;
    // Somewhere on the start button, inside the hit box of the pointer.
    target_x = rng.range(0, 100);
    target_y = rng.range(0, 8);
    start_key = 0;
    errand = ERRAND_NONE;
    if (tour_pending || rng.chance(100)) errand = rng.chance(500) || tour_pending ? ERRAND_PANELS : ERRAND_OPTIONS;
    const int r = rng.below(100);
    if (r < 8) start_key = DIK_R;
    else if (r < 16 && stats.recordings > 0) start_key = DIK_E;
}

void Play_begin()
{
    phase = PHASE_PLAY;
    ++stats.games;
    if (start_key == DIK_R) ++stats.recordings;
    if (start_key == DIK_E) ++stats.playbacks;
    Keys_clear();
    script_state.mouse_buttons[0] = 0;
    thrust = turn = climb = dive = gun = cloak = steer_left = steer_right = BURST{};
    idle = tap_key = tap_hold = pause_step = skip_hold = 0;
    seek_diver = 0;
    game_flips = 0;
    skipper = rng.below(100) < 40;
    // Some skipping games go far past the end of the table in one push.
    skip_budget = skipper ? (rng.chance(500) ? rng.range(100, 260) : rng.range(5, 60)) : 0;
    escape_after = rng.chance(80) ? rng.range(300, 6000) : 0;
    // A played-back game holds its last recorded frame once the file ends,
    // and may go on for ever: watch a while, then leave it.
    if (start_key == DIK_E) escape_after = rng.range(1500, 6000);
}

void Name_begin()
{
    phase = PHASE_NAME;
    ++stats.name_entries;
    Keys_clear();
    name_letters = rng.range(0, 8);
    name_gap = rng.range(2, 20);
    name_key = 0;
    name_key_hold = 0;
}

void Menu_flip()
{
    Keys_clear();
    if (start_key) Key(start_key, true);
    if (menu_wait > 0) {
        --menu_wait;
        script_state.mouse_dx = rng.range(-3, 3);
        script_state.mouse_dy = rng.range(-3, 3);
        return;
    }
    // On the instruction panels: the space bar pages on, now and then
    // Escape leaves before the last page.
    if (errand == ERRAND_PAGING) {
        script_state.mouse_buttons[0] = 0;
        if (page_gap > 0) {
            --page_gap;
            return;
        }
        if (page_presses <= 0) {
            if (tour_pending) {
                // The tour goes on to the options dialog, then to the start.
                tour_pending = false;
                errand = ERRAND_OPTIONS;
            } else {
                errand = ERRAND_NONE;
            }
            return;
        }
        --page_presses;
        const bool leave_early = !tour_pending && rng.chance(60);
        Key(leave_early ? DIK_ESCAPE : DIK_SPACE, true);
        if (leave_early) page_presses = 0;
        page_gap = rng.range(1, 6);
        return;
    }
    // An open dialog (Escape left in play opens the quit box) is closed
    // with its no or cancel button first.
    const BOB& goal = errand == ERRAND_PANELS ? button_intro : errand == ERRAND_OPTIONS ? button_options : button_start;
    int tx = goal.x + target_x, ty = goal.y + target_y;
    if (quit_dialog.state) tx = 370, ty = 280;
    else if (options_dialog.state) tx = 550, ty = 406;   // the pointer stops at y 410
    const int dx = tx - pointer.x, dy = ty - pointer.y;
    // A hand on a mouse: fast when far, slow and a little shaky when close.
    script_state.mouse_dx = std::clamp(dx, -40, 40) / (std::abs(dx) > 40 ? 1 : 2) + rng.range(-1, 1);
    script_state.mouse_dy = std::clamp(dy, -40, 40) / (std::abs(dy) > 40 ? 1 : 2) + rng.range(-1, 1);
    if (std::abs(dx) < 12 && std::abs(dy) < 8 && click_hold == 0) click_hold = rng.range(1, 4);
    if (click_hold > 0) {
        script_state.mouse_buttons[0] = 0x80;
        if (--click_hold == 0 && !quit_dialog.state && !options_dialog.state) {
            if (errand == ERRAND_PANELS) {
                ++stats.panel_visits;
                errand = ERRAND_PAGING;
                page_presses = rng.range(8, 11);
                page_gap = rng.range(2, 8);
            } else if (errand == ERRAND_OPTIONS) {
                ++stats.options_visits;
                errand = ERRAND_NONE;
            }
        }
    } else {
        script_state.mouse_buttons[0] = 0;
    }
}

void Name_flip()
{
    Keys_clear();
    if (name_key && name_key_hold > 0) {
        Key(name_key, true);
        --name_key_hold;
        return;
    }
    name_key = 0;
    if (name_gap > 0) {
        --name_gap;
        return;
    }
    static const int letters[] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_F, DIK_G, DIK_H, DIK_J, DIK_K, DIK_L,
                                  DIK_M, DIK_N, DIK_O, DIK_Q, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X,
                                  DIK_Y, DIK_Z, DIK_1, DIK_SPACE, DIK_BACK};
    if (name_letters > 0) {
        name_key = letters[rng.below(static_cast<int>(sizeof letters / sizeof letters[0]))];
        --name_letters;
    } else if (name_letters == 0) {
        name_key = DIK_RETURN;
        name_letters = -1;
    } else {
        // The entry is over (or there was none): on to the menu.
        Menu_begin();
        return;
    }
    name_key_hold = rng.range(1, 3);
    name_gap = rng.range(1, 12);
    Key(name_key, true);
}

// Start a burst when the control is free: held for [lo, hi] flips with the
// given chance per flip.
void Maybe(BURST& b, int per_mille, int lo, int hi, int rest_lo, int rest_hi)
{
    if (b.ready() && rng.chance(per_mille)) {
        b.held = rng.range(lo, hi);
        b.rest = rng.range(rest_lo, rest_hi);
    }
}

// A falling small diver on screen, or -1.
int Falling_diver()
{
    for (int i = 0; i < SMALL_DIVERS; ++i)
        if (small_divers[i].state == SMALL_DIVER_FALLING && small_divers[i].x > -40 && small_divers[i].x < 680)
            return i;
    return -1;
}

void Play_flip()
{
    ++stats.play_frames;
    ++game_flips;
    if (game_state == GAME_STATE_WAVE_OVER && last_game_state != GAME_STATE_WAVE_OVER) ++stats.waves;
    if (game_state == GAME_STATE_PLAY && last_game_state == GAME_STATE_LEVEL_INTRO && current_level > LAST_LEVEL)
        ++stats.levels_past_table;
    for (int i = 0; i < SMALL_DIVERS; ++i) {
        const bool held = small_divers[i].state == SMALL_DIVER_HELD && small_divers[i].timer_b == CARRIER_CRAFT;
        if (held && !diver_held[i]) ++stats.catches;
        diver_held[i] = held;
    }
    last_game_state = game_state;
    stats.highest_level = std::max(stats.highest_level, current_level);
    Keys_clear();
    script_state.mouse_dx = script_state.mouse_dy = 0;
    script_state.mouse_buttons[0] = 0;

    // The pause: P, let go, look at the box, Enter.
    if (pause_step > 0) {
        ++pause_step;
        if (pause_step > 8 && pause_step < 11) Key(DIK_RETURN, true);
        if (pause_step >= 11) pause_step = 0;
        return;
    }
    // Enough of this game (not while the pause box is up: it wants Enter).
    if (escape_after && game_flips > escape_after) {
        Key(DIK_ESCAPE, true);
        return;
    }
    if (game_state == GAME_STATE_PLAY && rng.chance(1)) {
        ++stats.pauses;
        pause_step = 1;
        Key(DIK_P, true);
        return;
    }
    if (idle > 0) {
        --idle;
        return;
    }
    if (rng.chance(3)) {
        idle = rng.range(10, 150);
        return;
    }

    // The level skip (L, U and V together) in some games.
    if (skip_hold > 0) {
        --skip_hold;
        ++stats.level_skips;
        Key(DIK_L, true);
        Key(DIK_U, true);
        Key(DIK_V, true);
        return;
    }
    // A far push comes early, so that the rest of the game plays levels past the table.
    const bool early_push = skip_budget >= 100 && game_flips < 400;
    if (skipper && skip_budget > 0 && game_state == GAME_STATE_PLAY && (early_push || rng.chance(20))) {
        skip_hold = early_push ? skip_budget : rng.range(1, skip_budget);
        skip_budget -= skip_hold;
    }

    thrust.step(); turn.step(); climb.step(); dive.step(); gun.step(); cloak.step();
    steer_left.step(); steer_right.step();
    Maybe(thrust, 120, 5, 60, 0, 30);
    Maybe(turn, 25, 1, 4, 10, 120);
    Maybe(climb, 60, 2, 20, 0, 25);
    Maybe(dive, 60, 2, 20, 0, 25);
    Maybe(gun, 600, 1, 3, 1, 4);
    Maybe(cloak, 4, 10, 90, 100, 600);
    Maybe(steer_left, 15, 3, 40, 20, 200);
    Maybe(steer_right, 15, 3, 40, 20, 200);

    // Catch a falling diver: get under it and meet it.
    const int d = Falling_diver();
    if (d >= 0 && seek_diver == 0 && rng.chance(300)) seek_diver = rng.range(20, 90);
    if (seek_diver > 0) {
        --seek_diver;
        if (d >= 0) {
            const BOB& diver = small_divers[d];
            const int cx = craft.x + craft.width / 2, cy = craft.y + craft.height / 2;
            climb.held = dive.held = 0;
            if (diver.y + diver.height / 2 < cy - 10) climb.held = 1;
            if (diver.y + diver.height / 2 > cy + 10) dive.held = 1;
            const bool diver_right = diver.x + diver.width / 2 > cx;
            if (diver_right != (facing == 1) && turn.ready()) { turn.held = 1; turn.rest = 8; }
            thrust.held = std::abs(diver.x - cx) > 30 ? 1 : 0;
        }
    }

    Key(controls[CONTROL_KEY_THRUST], thrust.down());
    Key(controls[CONTROL_KEY_TURN], turn.down());
    Key(controls[CONTROL_KEY_CLIMB], climb.down() && !dive.down());
    Key(controls[CONTROL_KEY_DIVE], dive.down() && !climb.down());
    Key(controls[CONTROL_KEY_GUN], gun.down());
    Key(controls[CONTROL_KEY_CLOAK], cloak.down());
    Key(DIK_LEFT, steer_left.down());
    Key(DIK_RIGHT, steer_right.down());

    // One-press controls: bombs, weapon change, teleport, smart bomb.
    if (tap_hold > 0) {
        --tap_hold;
        Key(tap_key, true);
    } else {
        const int r = rng.below(1000);
        int code = -1;
        if (r < 25) { code = controls[CONTROL_KEY_FIRE_WEAPON]; ++stats.bombs; }
        else if (r < 29) code = controls[CONTROL_KEY_CHANGE_WEAPON];
        else if (r < 32) { code = controls[CONTROL_KEY_TELEPORT]; ++stats.teleports; }
        else if (r < 34) { code = controls[CONTROL_KEY_SMART_BOMB]; ++stats.smart_bombs; }
        if (code >= 0) {
            tap_key = code;
            tap_hold = rng.range(1, 3);
            Key(tap_key, true);
        }
    }
    if (cloak.down()) ++stats.cloaks;
    if (gun.down()) ++stats.shots;
}

}  // namespace

void Bot_start(uint64_t seed, bool tour)
{
    tour_pending = tour;
    rng = BOT_RANDOM{seed * 0x2545F4914F6CDD1Dull + 1};
    stats = BOT_STATS{};
    Input_script_clear();
    Menu_begin();
}

void Bot_flip(uint32_t)
{
    if (game_state != GAME_STATE_FRONT_END) {
        if (phase != PHASE_PLAY) Play_begin();
        Play_flip();
        return;
    }
    if (phase == PHASE_PLAY) Name_begin();
    if (phase == PHASE_NAME) Name_flip();
    else Menu_flip();
    ++stats.menu_flips;
}

const BOT_STATS& Bot_stats() { return stats; }
