// The pool loaders: sizes, frames and cells, the load-time values with their
// random draws in order, shared frame images and their release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "entities/loaders.h"
#include "entities/pools.h"
#include "entities/test_load_sheet.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "shell/random.h"

namespace {

// An independent copy of the generator's rule, to work out what each record
// should hold.
struct REFERENCE {
    uint32_t s;
    int next()
    {
        // Unsigned arithmetic wraps modulo 2^32, and the draw is bits 16 to 30 of the new state,
        // so 0 to 32767. From s = 1 the state becomes 1103527590 and the draw is 16838.
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) & 32767u);
    }
    // Exactly one draw, giving 0 to n - 1: a draw is never negative, so neither is its remainder.
    int mod(int n) { return next() % n; }
    int world_x()
    {
        // The first draw is the one subtracted. Named variables fix that order; two next() calls
        // inside one expression could run in either order. The result lies between -2079 and 2719.
        const int r1 = next(), r2 = next();
        return r2 % 2720 - r1 % 2080;
    }
};

// The record fields that the loaders are checked on. Fields() and the base value in
// LoadTimeValuesDrawInOrder fill them by position, so a change of order here must be made there
// too.
struct EXPECT {
    int x, y, vx, vy, frame, timer_a, timer_b, state;
};

using CELLS = std::vector<std::pair<int, int>>;

struct POOL_CASE {
    const char* name;
    void (*loader)();  // null: loaded by the case before
    BOB* pool;
    int size;
    const char* sheet;
    // "frames" is the declared count and may exceed cells.size(): mines declare 6 but list 5
    // cells, mini subs 18 and 16, whales 12 and 10.
    int width, height, frames;
    CELLS cells;  // frame k is loaded from cells[k]
    // Position a record has before "values" runs. A case that sets no x or y, such as the bombs at
    // 200, 200, is expected to keep it.
    int at_x, at_y;
    // Values of record i, drawing from r as the loader must; e starts as the
    // record as it was copied (or created).
    std::function<void(REFERENCE& r, int i, EXPECT& e)> values;
};

// Cells of one sheet row from left to right: Row(1, 3) gives (0,1), (1,1), (2,1).
CELLS Row(int row, int n, int from = 0)
{
    CELLS c;
    for (int k = 0; k < n; ++k)
        c.push_back({from + k, row});
    return c;
}
// The same down one sheet column, for sheets whose frames are stacked: Column(1, 2) gives (1,0),
// (1,1).
CELLS Column(int column, int n)
{
    CELLS c;
    for (int k = 0; k < n; ++k)
        c.push_back({column, k});
    return c;
}
// Keeps the order of both lists, because a cell's position in the list is its frame number. For
// the whales, frames 0 to 4 come from column 0 and 5 to 9 from column 1.
CELLS Join(CELLS a, const CELLS& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For loaders that draw nothing: the reference generator is left where it was. The lambda captures
// s by value because it outlives this call.
auto state_only(int s)
{
    return [s](REFERENCE&, int, EXPECT& e) { e.state = s; };
}

// In the order start-up calls them.
std::vector<POOL_CASE> Pool_cases()
{
    // The order of the rows matters: one random sequence runs through them all, so moving a row
    // changes the values expected of those after it. A row with a null loader must follow the row
    // whose loader fills its pool.
    return {
        {"laser shots", Laser_shot_load, laser_shots, LASER_SHOTS, "sonlas.BMP", 120, 10, 6,
         Join(Row(0, 3), Row(1, 3)), 0, 0, state_only(0)},
        {"divers", Diver_load, divers, DIVERS, "diver3.BMP", 38, 44, 2, Row(0, 2), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             // The statements follow the order of the draws, here y before x; swapping them would
             // give each field the other's number. y is 0 to -479, at or above the top edge.
             e.y = -r.mod(480);
             e.x = r.mod(640);
             e.state = 0;
         }},
        {"mini subs", Mini_sub_load, mini_subs, MINI_SUBS, "minisub2.BMP", 24, 15, 18,
         Join(Row(0, 8), Row(1, 8)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             // Three draws for each record, one for y and two inside world_x().
             e.x = r.world_x();
             e.state = 0;
         }},
        {"sub pods", Sub_pod_load, sub_pods, SUB_PODS, "subpod.BMP", 33, 30, 8, Row(0, 8), 0, 0,
         [](REFERENCE& r, int i, EXPECT& e) {
             e.y = r.mod(480);
             // Record 0 takes one draw for x and the others two, so it uses two draws in all where
             // they use three.
             e.x = i == 0 ? r.mod(640) : r.world_x();
             e.state = 1;
         }},
        {"jellyfish", Jellyfish_load, jellyfish, JELLYFISH, "jelly3.BMP", 52, 31, 4, Join(Row(0, 2), Row(1, 2)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             e.x = r.mod(640);
             e.state = 2;
             e.timer_b = r.mod(20);
         }},
        {"puffers", Puffer_load, puffers, PUFFERS, "puffer.BMP", 76, 76, 6, Join(Row(0, 3), Row(1, 3)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             e.x = r.mod(640);
             // vx is -16 to 15 and vy -2 to 1; with the position that makes four draws for each
             // record.
             e.vx = r.mod(32) - 16;
             e.vy = r.mod(4) - 2;
             e.timer_a = 1;
             e.state = 6;
         }},
        {"250 tags", Bonus_tags_load, bonus_250, BONUS_TAGS, "250bonus.BMP", 50, 32, 7, Row(0, 7), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             // Only this first of the three tag pools draws; the 500 and 1000 rows expect their
             // records to stay at 0, 0.
             e.y = r.mod(400);
             e.x = r.mod(600);
             e.state = 0;
         }},
        {"500 tags", nullptr, bonus_500, BONUS_TAGS, "500bonus.BMP", 50, 32, 7, Row(0, 7), 0, 0, state_only(0)},
        {"1000 tags", nullptr, bonus_1000, BONUS_TAGS, "1kbonus.BMP", 50, 32, 7, Row(0, 7), 0, 0, state_only(0)},
        {"baby puffers", Baby_puffer_load, baby_puffers, BABY_PUFFERS, "babypuf2.BMP", 18, 16, 2, Row(0, 2), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             e.x = r.mod(640);
             e.timer_a = 1;
             e.state = 0;
         }},
        {"enemy bullets", Bullet_load, enemy_bullets, ENEMY_BULLETS, "bullet.BMP", 7, 7, 3, Row(0, 3), 0, 0,
         [](REFERENCE&, int, EXPECT& e) {
             // No draws: each bullet waits at -100, -100.
             e.x = e.y = -100;
             e.state = 0;
         }},
        {"mines", Mine_load, mines, MINES, "mine3.BMP", 42, 44, 6, Row(0, 5), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             e.x = r.mod(640);
             e.state = 1;
         }},
        {"radar blips", Radar_blip_load, radar_blips, RADAR_BLIPS, "hudblip2.BMP", 16, 16, 3, Row(0, 3), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.state = 0;
             // The draw picks frame 0 or 1 only, though three frames are loaded.
             e.frame = r.mod(2);
         }},
        {"small divers", Small_diver_load, small_divers, SMALL_DIVERS, "lildude3.BMP", 29, 40, 10,
         Join(Row(0, 5), Row(1, 5)), 0, 0,
         [](REFERENCE& r, int i, EXPECT& e) {
             e.y = 440;
             e.x = r.world_x();
             e.state = 1;
             // The speed depends on the index, not on a draw: records 0 to 4 get 20, later ones
             // 21.
             e.vx = i < 5 ? 20 : 21;
         }},
        {"scuba divers", Scuba_diver_load, scuba_divers, SCUBA_DIVERS, "scuba3.BMP", 70, 21, 10,
         Join(Row(0, 4), Row(1, 4)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480);
             e.x = r.mod(640);
             e.state = 0;
         }},
        {"walkers", Walker_load, walkers, WALKERS, "walker2.BMP", 63, 56, 16, Join(Row(0, 8), Row(1, 8)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = 416;
             e.x = r.world_x();
             e.state = 1;
         }},
        {"attack subs", Attack_sub_load, attack_subs, ATTACK_SUBS, "atksub3.BMP", 81, 35, 2, Row(0, 2), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             // y is -35 to 244. The sprite is 35 high, so the smallest value puts it just above
             // the top edge.
             e.y = r.mod(280) - 35;
             e.x = r.world_x();
             e.state = 18;
         }},
        {"depth charges", Depth_charge_load, depth_charges, DEPTH_CHARGES, "dcharge4.BMP", 53, 29, 1, Row(0, 1), 0,
         0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = -r.mod(300);
             e.x = r.mod(640);
             e.state = 1;
             e.vy = 5;
         }},
        {"anglerfish", Anglerfish_load, anglerfish, ANGLERFISH, "angler3.BMP", 70, 40, 2, Column(0, 2), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(460);
             e.x = r.mod(640);
             e.state = 1;
         }},
        {"enemy lasers", Enemy_laser_load, enemy_lasers, ENEMY_LASERS, "alaser.BMP", 48, 18, 3, Row(0, 3), 0, 0,
         state_only(0)},
        {"whales", Whale_load, whales, WHALES, "whale3.BMP", 114, 40, 12, Join(Column(0, 5), Column(1, 5)), 0, 0,
         [](REFERENCE& r, int, EXPECT& e) {
             e.y = r.mod(480) - 40;
             e.x = r.world_x();
             e.state = 1;
         }},
        {"squids", Squid_load, squids, SQUIDS, "squidan3.BMP", 95, 62, 8,
         Join(Join(Row(0, 3), Row(1, 1)), Join(Row(2, 3), Row(3, 1))), 0, 0,
         [](REFERENCE& r, int i, EXPECT& e) {
             e.y = r.mod(480);
             if (i == 0) {
                 e.x = r.mod(640);
             } else {
                 // A single doubled draw, unlike world_x(): the result is even and lies between
                 // -2080 and 638.
                 e.x = (2 * r.next()) % 2720 - 2080;
                 e.frame = r.mod(2);
                 // The comparison stores 1 or 0. Records after the first use four draws each,
                 // record 0 only two.
                 e.timer_a = r.mod(100) >= 50;
             }
             e.state = 8;
         }},
        {"bombs", Bomb_load, bombs, BOMBS, "bomb.BMP", 8, 18, 5, Row(0, 5), 200, 200, state_only(0)},
    };
}

EXPECT Fields(const BOB& b) { return {b.x, b.y, b.vx, b.vy, b.frame, b.timer_a, b.timer_b, b.state}; }

// The EXPECT checks don't stop at the first difference, so one run reports every wrong field; the
// trace adds the pool and record number.
void Expect_record(const POOL_CASE& c, int i, const EXPECT& e)
{
    const EXPECT got = Fields(c.pool[i]);
    SCOPED_TRACE(std::string(c.name) + " record " + std::to_string(i));
    EXPECT_EQ(got.x, e.x);
    EXPECT_EQ(got.y, e.y);
    EXPECT_EQ(got.vx, e.vx);
    EXPECT_EQ(got.vy, e.vy);
    EXPECT_EQ(got.frame, e.frame);
    EXPECT_EQ(got.timer_a, e.timer_a);
    EXPECT_EQ(got.timer_b, e.timer_b);
    EXPECT_EQ(got.state, e.state);
}

}  // namespace

// Whales from seed 1 by hand: the draws 16838, 5758, 10113 give record 1
// y = 16838 mod 480 - 40 = -2 and x = 10113 mod 2720 - 5758 mod 2080 = 355;
// then 17515, 31051, 5627 give record 2 y = 195, x = 187 - 1931 = -1744.
TEST(PoolLoaders, WhalesFromSeedOneByHand)
{
    // Only positions are checked, so the test needs no sheet files.
    Data_dir_set("/nonexistent-brinefall-data");
    Random_seed(1);
    Whale_load();
    EXPECT_EQ(whales[1].y, -2);
    EXPECT_EQ(whales[1].x, 355);
    EXPECT_EQ(whales[2].y, 195);
    EXPECT_EQ(whales[2].x, -1744);
    for (BOB& b : whales)
        BOB_destroy(&b);
}

// Every loader in start-up order from one seed: each record's values, records
// 1 to N - 1 before record 0, and no draw more or less than its rule makes.
TEST(PoolLoaders, LoadTimeValuesDrawInOrder)
{
    Data_dir_set("/nonexistent-brinefall-data");
    Random_seed(20261218);
    // Must start from the same seed as the line above, since every expected value comes from this
    // copy.
    REFERENCE ref{20261218};
    for (const POOL_CASE& c : Pool_cases()) {
        if (c.loader)
            c.loader();
        // Fields that a case doesn't set must still hold these values, so a stray write by a
        // loader shows up as a difference.
        EXPECT base{c.at_x, c.at_y, 0, 0, 0, 0, 0, 1};  // what BOB_create leaves
        std::vector<EXPECT> want(c.size, base);
        for (int i = 1; i < c.size; ++i)
            c.values(ref, i, want[i]);
        // Record 0 comes last here as in the loaders; taking it first would hand each record
        // another one's draws.
        c.values(ref, 0, want[0]);
        for (int i = 0; i < c.size; ++i)
            Expect_record(c, i, want[i]);
        // Catches a surplus or missing draw even where no field shows it. It is an ASSERT because
        // once the two sequences part, the later pools would fail as well.
        ASSERT_EQ(random_state, ref.s) << "draw count differs after " << c.name;
    }
}

// Each record is a copy of record 0 sharing its frame images; destroying every
// record of every pool releases each image exactly once.
TEST(PoolLoaders, CopiesShareTheImagesOfRecordZero)
{
    Data_dir_set("/nonexistent-brinefall-data");
    // Only the change from this count is checked, so surfaces alive before the test don't matter.
    const int before = Surface_live_count();
    auto cases = Pool_cases();
    for (const POOL_CASE& c : cases)
        if (c.loader)
            c.loader();
    int images = 0;
    for (const POOL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const BOB& first = c.pool[0];
        EXPECT_EQ(first.width, c.width);
        EXPECT_EQ(first.height, c.height);
        EXPECT_EQ(first.frame_count, c.frames);
        // BOB_LOADED is masked out, so the check holds whether or not that bit is set; no other
        // bit may accompany BOB_ATTR_MULTI.
        EXPECT_EQ(first.attributes & ~BOB_LOADED, BOB_ATTR_MULTI);
        for (int k = 0; k < c.frames; ++k)
            EXPECT_NE(first.frames[k], nullptr);
        // Adds record 0's frames only, including declared frames with no cell. Copies with images
        // of their own would push the live count past this sum.
        images += c.frames;
        for (int i = 1; i < c.size; ++i) {
            const BOB& b = c.pool[i];
            EXPECT_EQ(b.image_owner, &first);
            EXPECT_EQ(b.width, c.width);
            EXPECT_EQ(b.frame_count, c.frames);
            // Runs to BOB_MAX_FRAMES rather than c.frames, so the unused slots must match too.
            for (int k = 0; k < BOB_MAX_FRAMES; ++k)
                ASSERT_EQ(b.frames[k], first.frames[k]) << "record " << i << " frame " << k;
        }
    }
    EXPECT_EQ(Surface_live_count() - before, images);
    // Copies first in one pool, record 0 first in another: either order
    // releases each image once.
    for (const POOL_CASE& c : cases) {
        if (c.pool == whales) {
            BOB_destroy(&c.pool[0]);
            for (int i = 1; i < c.size; ++i)
                BOB_destroy(&c.pool[i]);
        } else {
            // Counts down so that record 0, the owner of the images, goes last.
            for (int i = c.size - 1; i >= 0; --i)
                BOB_destroy(&c.pool[i]);
        }
    }
    EXPECT_EQ(Surface_live_count(), before);
}

// Over sheets whose every cell has its own colour: frame k holds exactly the
// cell it is loaded from, and the declared frames beyond stay empty.
TEST(PoolLoaders, FramesComeFromTheirCells)
{
    const auto dir = Fresh_dir("loaders");
    auto cases = Pool_cases();
    for (const POOL_CASE& c : cases) {
        // Finds the smallest grid that holds every listed cell: for the squids the largest column
        // is 2 and the largest row 3, giving 3 x 4.
        int columns = 0, rows = 0;
        for (auto [col, row] : c.cells) {
            columns = std::max(columns, col + 1);
            rows = std::max(rows, row + 1);
        }
        // All sheets are written before the first loader runs, because Bonus_tags_load alone fills
        // the pools of three rows and needs all three sheets.
        Write_grid_sheet(dir, c.sheet, c.width, c.height, columns, rows);
    }
    Data_dir_set(dir.string().c_str());
    for (const POOL_CASE& c : cases)
        if (c.loader)
            c.loader();
    for (const POOL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const BOB& first = c.pool[0];
        for (int k = 0; k < c.frames; ++k) {
            const SURFACE* img = first.frames[k];
            ASSERT_NE(img, nullptr);
            // Frames past the cell list, such as frame 5 of the mines, must have no pixels.
            // Leaving the loop body here also keeps c.cells[k] within range.
            if (k >= static_cast<int>(c.cells.size())) {
                EXPECT_EQ(BOB_frame_has_pixels(&first, k), 0) << "frame " << k;
                continue;
            }
            // For cell (2, 1) this is 1 + 2 + 16 = 19. The colour is never 0, so a border pixel
            // can't pass for a cell.
            const uint8_t want = Cell_colour(c.cells[k].first, c.cells[k].second);
            // Opposite corners are enough: with one colour per cell, a frame cut a pixel off in
            // either direction has a border pixel at one of them.
            for (auto [x, y] : {std::pair{0, 0}, std::pair{c.width - 1, c.height - 1}})
                EXPECT_EQ(img->pixels[static_cast<size_t>(y) * img->pitch + x], want)
                    << "frame " << k << " at " << x << "," << y;
        }
    }
    std::filesystem::remove_all(dir);
}
