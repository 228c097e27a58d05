// The five collision passes. Each has one attacker and walks the target
// pools in a fixed order; every kill follows the target's recipe, with the
// few differences each pass makes.
#include "combat/collisions.h"

#include "combat/effects.h"
#include "combat/kill_recipes.h"
#include "combat/particles.h"
#include "frame/craft.h"
#include "world/world_scroll.h"
#include "entities/machines.h"
#include "entities/pools.h"
#include "platform/sound.h"
#include "shell/random.h"
#include "shell/sprites.h"

namespace {

// The pass decides what Kill does besides the target's recipe: the player pass also hits the
// craft, bomb and laser use up their attacker, and the two sweeps have no attacker and leave out
// some effects.
enum PASS { PASS_PLAYER, PASS_BOMB, PASS_LASER, PASS_SMART_BOMB, PASS_TELERAY };

constexpr int32_t CRAFT_STATE_FLYING = 1;
constexpr int32_t CRAFT_STATE_EXPLODING = 25;
constexpr int32_t CRAFT_STATE_BETWEEN_LIVES = 0;
constexpr int32_t CRAFT_STATE_GAME_OVER = 26;
constexpr int32_t CRAFT_EXPLOSION_FRAMES = 24;
constexpr int BURST_COUNT = 60;
constexpr int BURST_SPEED = 10;
constexpr int MINI_SUBS_RELEASED = 3;

// A size or range of zero or less counts as 1, so halving a box one pixel high still gives
// Rand_mod a valid range.
int Mod(int n) { return Rand_mod(n > 0 ? n : 1); }

// The spot inside a target's box, vertical draw first. The two forms of the
// half spot: (rand mod size) / 2 or rand mod (size / 2).
void Spot(SPOT kind, const BOB* t, bool second_form, int* sx, int* sy)
{
    // The box corner is shifted 25 left and 15 up for the wake kind, which then takes a half spot
    // like the others.
    int bx = t->x, by = t->y;
    if (kind == SPOT_HALF_FROM_WAKE) {
        bx -= 25;
        by -= 15;
    }
    if (kind == SPOT_FULL) {
        int ry = Mod(t->height);
        int rx = Mod(t->width);
        *sx = bx + rx;
        *sy = by + ry;
    } else if (second_form) {
        // Both half forms cover about the same area but turn one random number into different
        // spots: with height 40, 25 gives 25 % 20 = 5 here and 25 / 2 = 12 in the other form.
        // Swapping them, or the order of the draws, changes a seeded game.
        int ry = Mod(t->height / 2);
        int rx = Mod(t->width / 2);
        *sx = bx + rx;
        *sy = by + ry;
    } else {
        int ry = Mod(t->height);
        int rx = Mod(t->width);
        *sx = bx + rx / 2;
        *sy = by + ry / 2;
    }
}

void Kill(int kind, BOB* t, PASS pass, BOB* attacker)
{
    const KILL_RECIPE& r = kill_recipes[kind];
    const bool sweeping = pass == PASS_SMART_BOMB || pass == PASS_TELERAY;
    const bool weapon = pass == PASS_BOMB || pass == PASS_LASER;

    // Only the state is cleared; the effects below still read the target's place, size and speed.
    t->state = 0;
    score += r.score;
    if (pass == PASS_PLAYER)
        Craft_hit();
    // The craft also comes in as an attacker, in the player pass, and must not be cleared here;
    // its state belongs to Craft_hit.
    if (weapon && attacker)
        attacker->state = 0;
    if (kind == TARGET_SMALL_DIVER)
        Sound_play(sound_dudedie, SOUND_PLAY_ONCE);
    if (r.burst && !(sweeping && kind == TARGET_DIVER)) {
        const int base_vx = kind == TARGET_SMALL_DIVER ? 0 : t->vx;
        // A small diver's burst ignores its sideways speed and takes a tenth of its vertical one,
        // so a vy of 35 gives 3.
        const int base_vy = kind == TARGET_SMALL_DIVER ? t->vy / 10 : t->vy;
        Particles_start(BURST_COUNT, BURST_SPEED, base_vx, base_vy, t->x + t->width / 2, t->y + t->height / 2);
    }
    if (r.releases_mini_subs && !sweeping) {
        for (int i = 0; i < MINI_SUBS_RELEASED; ++i) {
            int dy = Mod(t->height);
            int dx = Mod(t->width);
            Mini_sub_start(t->x + dx, t->y + dy);
        }
    }
    int bubbles = r.bubbles_per_volley;
    if (sweeping && (kind == TARGET_WHALE || kind == TARGET_JELLYFISH))
        bubbles = 1;
    // These flags only choose between the half forms; Spot ignores them for a full spot.
    const bool second_explosion = sweeping || (weapon && kind == TARGET_WALKER);
    const bool second_bubble = sweeping || (weapon && (kind == TARGET_WALKER || kind == TARGET_BABY_PUFFER));
    for (int v = 0; v < r.volleys; ++v) {
        int frame = Mod(r.first_frame_range);
        int sx, sy;
        Spot(r.explosion_spot, t, second_explosion, &sx, &sy);
        Explosion_start(sx, sy, r.explosion_width, r.explosion_height, frame);
        for (int b = 0; b < bubbles; ++b) {
            // The spread leans one step to the positive side: a reach of 5 gives 5 down to -4.
            int vy = r.bubble_vy_reach - Mod(2 * r.bubble_vy_reach);
            int vx = r.bubble_vx_reach - Mod(2 * r.bubble_vx_reach);
            Spot(r.bubble_spot, t, second_bubble, &sx, &sy);
            Bubble_start(sx, sy, r.bubble_width_range, r.bubble_height_range, vx, vy);
        }
    }
}

bool Carried_by_craft(const BOB* d) { return d->state == SMALL_DIVER_CARRIED && d->timer_b == CARRIED_BY_CRAFT; }

// Test one attacker against the small divers and the enemy pools; returns 1
// after the first kill when the pass stops there.
int Weapon_pass(BOB* attacker, PASS pass)
{
    // The index into kill_recipes is also the target kind handed to Kill, so the table and the
    // kinds must keep the same order.
    for (int k = KILL_SMALL_DIVER; k < KILL_RECIPES; ++k) {
        const KILL_RECIPE& r = kill_recipes[k];
        for (int i = 0; i < r.records; ++i) {
            BOB* t = &r.pool[i];
            // A diver aboard the craft is spared from its shots and bombs; one carried by anything
            // else can be hit.
            if (!t->state || (k == TARGET_SMALL_DIVER && Carried_by_craft(t)))
                continue;
            if (!BOB_collide(t, attacker, r.target_inset, r.attacker_inset))
                continue;
            Kill(k, t, pass, attacker);
            // A laser shot ends at its first kill, while a bomb goes on testing the remaining
            // targets after Kill has cleared its state.
            if (pass == PASS_LASER)
                return 1;
        }
    }
    return 0;
}

template <typename HIT>
void Sweep(PASS pass, HIT hit)
{
    // Starts past the small divers, so neither sweep harms them.
    for (int k = KILL_FIRST_ENEMY; k < KILL_RECIPES; ++k) {
        const KILL_RECIPE& r = kill_recipes[k];
        for (int i = 0; i < r.records; ++i)
            if (r.pool[i].state && hit(&r.pool[i]))
                Kill(k, &r.pool[i], pass, nullptr);
    }
}

}  // namespace

void Craft_hit()
{
    // Hits on a craft already exploding change nothing, so several in one frame cannot restart the
    // countdown.
    if (craft.state == CRAFT_STATE_FLYING) {
        craft.state = CRAFT_STATE_EXPLODING;
        death_counter = CRAFT_EXPLOSION_FRAMES;
    }
}

int BOB_on_screen(const BOB* b)
{
    // Touching an edge is not enough: a box whose right side is at x 0, or whose left side is at
    // 640, is off the screen.
    return b && b->x + b->width > 0 && b->x < 640 && b->y + b->height > 0 && b->y < 480;
}

int Teleray_overlap(const BOB* b)
{
    // The beam is a column as wide as the pod; height counts only through the limit of 450, with
    // no test against the pod's own y.
    return b && b->x < teleport_pod.x + teleport_pod.width && b->x + b->width > teleport_pod.x && b->y < 450;
}

void Player_collisions()
{
    // An exploding craft is still tested, so enemies that run into it die and score although
    // Craft_hit then does nothing.
    if (craft.state == CRAFT_STATE_BETWEEN_LIVES || craft.state == CRAFT_STATE_GAME_OVER)
        return;
    const BOB& p = craft;
    for (BOB& s : enemy_lasers) {
        if (s.state && s.x + s.width > p.x && p.x + p.width > s.x && s.y + 9 > p.y + 12 &&
            s.y + 9 < p.y + p.height - 18) {
            s.state = 0;
            Craft_hit();
        }
    }
    for (BOB& s : enemy_bullets) {
        // Bullets use their whole height against the same trimmed band.
        if (s.state && s.x + s.width > p.x && p.x + p.width > s.x && s.y + s.height > p.y + 12 &&
            p.y + p.height - 18 > s.y) {
            s.state = 0;
            Craft_hit();
        }
    }
    for (int k = KILL_FIRST_ENEMY; k < KILL_RECIPES; ++k) {
        const KILL_RECIPE& r = kill_recipes[k];
        for (int i = 0; i < r.records; ++i) {
            BOB* t = &r.pool[i];
            if (t->state && BOB_collide(t, &craft, r.target_inset, r.attacker_inset))
                Kill(k, t, PASS_PLAYER, &craft);
        }
    }
}

void Bomb_collisions()
{
    for (BOB& b : bombs)
        if (b.state == 1)
            Weapon_pass(&b, PASS_BOMB);
}

void Laser_shots_update()
{
    for (BOB& s : laser_shots) {
        if (s.state != 1)
            continue;
        // The move comes before the test, so a shot is checked where it will be drawn.
        s.x += s.vx;
        // Frames 0 to 2 belong to shots going right and 3 to 5 to those going left, each looping
        // within its own three.
        if (s.vx > 0)
            s.frame = s.frame >= 2 ? 0 : s.frame + 1;
        if (s.vx < 0)
            s.frame = s.frame >= 5 ? 3 : s.frame + 1;
        if (Weapon_pass(&s, PASS_LASER))
            return;
        if (s.x + s.width < 0 || s.x > 680)
            s.state = 0;
    }
}

void Smart_bomb_blast()
{
    Sweep(PASS_SMART_BOMB, [](const BOB* b) { return BOB_on_screen(b) != 0; });
    // One bomb is spent even when the sweep finds nothing on the screen.
    smart_bombs -= 1;
}

void Teleray_collisions()
{
    Sweep(PASS_TELERAY, [](const BOB* b) { return Teleray_overlap(b) != 0; });
}
