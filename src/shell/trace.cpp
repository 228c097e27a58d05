/*
 * Writes a text trace of play: a header line, then one numbered line for each Trace_frame call
 * made while the stream is open. A line carries the main game numbers, a hash over the pools and
 * the live count of each pool. Hash and counts walk the same pool table and then the particles,
 * which have their own record type. The stream pointer is the only switch: while it is null, no
 * line is written.
 */
#include "shell/trace.h"

#include <cinttypes>
#include <cstdio>

#include "combat/particles.h"
#include "entities/pools.h"
#include "shell/globals.h"
#include "frame/craft.h"
#include "frame/frame.h"
#include "frame/lit.h"
#include "world/world_scroll.h"
#include "frontend/controls.h"
#include "frontend/fade.h"
#include "frontend/menu.h"
#include "shell/random.h"
#include "shell/sprites.h"
#include "world/levels.h"

namespace {

FILE* trace_stream = nullptr;
uint32_t trace_count = 0;

struct TRACED_POOL {
    const BOB* records;
    int count;
};

// The header's order; particles come last and are walked apart.
const TRACED_POOL traced_pools[] = {
    {mines, MINES}, {sub_pods, SUB_PODS}, {jellyfish, JELLYFISH}, {baby_puffers, BABY_PUFFERS},
    {puffers, PUFFERS}, {anglerfish, ANGLERFISH}, {enemy_lasers, ENEMY_LASERS},
    {depth_charges, DEPTH_CHARGES}, {mini_subs, MINI_SUBS}, {walkers, WALKERS},
    {scuba_divers, SCUBA_DIVERS}, {divers, DIVERS}, {small_divers, SMALL_DIVERS}, {squids, SQUIDS},
    {attack_subs, ATTACK_SUBS}, {whales, WHALES}, {laser_shots, LASER_SHOTS},
    {enemy_bullets, ENEMY_BULLETS}, {explosions, EXPLOSIONS}, {bubbles, BUBBLES},
    {field_sprites, FIELD_SPRITES}, {bonus_250, BONUS_TAGS}, {bonus_500, BONUS_TAGS},
    {bonus_1000, BONUS_TAGS}, {ink_clouds, INK_CLOUDS}, {bombs, BOMBS}, {radar_blips, RADAR_BLIPS},
};

// Spaces split the columns and commas split the live counts; the pools column is the hash in 16
// hex digits, not a count.
constexpr const char* TRACE_HEADER =
    "# n game_state level score lives craft_state craft_x craft_y scroll_dx rng pools "
    "live:mines,sub_pods,jellyfish,baby_puffers,puffers,anglerfish,enemy_lasers,depth_charges,"
    "mini_subs,walkers,scuba_divers,divers,small_divers,squids,attack_subs,whales,laser_shots,"
    "enemy_bullets,explosions,bubbles,field_sprites,bonus_250,bonus_500,bonus_1000,ink_clouds,"
    "bombs,radar_blips,particles";

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

// Takes the value low byte first by shifting, so the hash does not depend on the machine's byte
// order: 258 goes in as 2, 1, 0, 0. Each byte is xored in before the multiply, as FNV-1a requires.
void Hash_int(uint64_t& h, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        h ^= (v >> shift) & 0xFF;
        h *= FNV_PRIME;
    }
}

}  // namespace

// Closing first lets a second call start a new file without leaking the old stream; the line count
// starts again with it.
int Trace_open(const char* file_name)
{
    Trace_close();
    trace_stream = std::fopen(file_name, "w");
    if (!trace_stream) {
        std::fprintf(stderr, "brinefall: cannot create the trace file %s\n", file_name);
        return 0;
    }
    std::setvbuf(trace_stream, nullptr, _IOLBF, 0);   // whole lines reach the file as they are made
    trace_count = 0;
    std::fprintf(trace_stream, "%s\n", TRACE_HEADER);
    return 1;
}

// Free records are hashed too, so a leftover position in a dead record changes the result even
// when the live counts agree.
uint64_t Trace_pools_hash()
{
    uint64_t h = FNV_OFFSET;
    for (const TRACED_POOL& pool : traced_pools)
        for (int i = 0; i < pool.count; ++i) {
            Hash_int(h, pool.records[i].state);
            Hash_int(h, pool.records[i].x);
            Hash_int(h, pool.records[i].y);
        }
    for (const PARTICLE& p : particles) {
        Hash_int(h, p.alive);
        Hash_int(h, p.x);
        Hash_int(h, p.y);
    }
    return h;
}

void Trace_frame()
{
    if (!trace_stream)
        return;
    ++trace_count;
    std::fprintf(trace_stream, "%" PRIu32 " %d %d %d %d %d %d %d %d %08" PRIx32 " %016" PRIx64 " ", trace_count,
                 game_state, current_level, score, lives, craft.state, craft.x, craft.y, scroll_dx, random_state,
                 Trace_pools_hash());
    for (const TRACED_POOL& pool : traced_pools) {
        int live = 0;
        for (int i = 0; i < pool.count; ++i)
            live += pool.records[i].state != 0;
        std::fprintf(trace_stream, "%d,", live);
    }
    // Particles mark life with alive instead of state; their count takes no comma and ends the
    // line.
    int alive = 0;
    for (const PARTICLE& p : particles)
        alive += p.alive != 0;
    std::fprintf(trace_stream, "%d\n", alive);
}

// Clearing the pointer makes a second close harmless and turns Trace_frame off.
void Trace_close()
{
    if (trace_stream)
        std::fclose(trace_stream);
    trace_stream = nullptr;
}
