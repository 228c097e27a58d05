// The hot drawing primitives: picture copy, keyed and stretched blits, fills,
// and a whole frame's drawing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/bob.h"
#include "platform/display.h"

namespace {

// Holds the display for one benchmark. It is declared before any picture or sprite, so its
// destructor shuts the display down only after their own clean-up calls have run. One clip
// rectangle covers the whole back buffer.
struct Screen {
    Screen()
    {
        Display_init(640, 480, 8);
        CLIP_RECT r{0, 0, 640, 480};
        Clipper_attach(back_surface, 1, &r);
    }
    ~Screen() { Display_shutdown(); }
};

void Fill_frames(BOB& b)
{
    // The value tested is x * (y + 1), so a pixel is 0 when x or y + 1 is a multiple of 3, which
    // is 5 in 9 over a full pattern: x = 1, y = 2 gives 3 and so 0, while x = 1, y = 0 gives 40 +
    // f.
    for (int f = 0; f < b.frame_count; ++f)
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                b.frames[f]->pixels[y * b.frames[f]->pitch + x] = uint8_t((x * y + x) % 3 ? 40 + f : 0);
}

void BM_PictureCopy(benchmark::State& st)
{
    Screen s;
    PICTURE p{};
    Picture_create(&p, 0, 0, 640, 480);
    // Set by hand because no bitmap is loaded into this picture.
    p.flags |= PICTURE_LOADED;
    for (auto _ : st) {
        uint8_t* px = Back_lock();
        Picture_draw(&p, px, back_pitch, 0);
        Back_unlock();
        benchmark::ClobberMemory();
    }
    Picture_destroy(&p);
}
BENCHMARK(BM_PictureCopy);

void BM_KeyedBlit(benchmark::State& st)
{
    Screen s;
    BOB b{};
    BOB_create(&b, 0, 0, int(st.range(0)), int(st.range(1)), 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    Fill_frames(b);
    int x = 0;
    for (auto _ : st) {
        // The running x steps by 37 and both coordinates come from it: first 37 gives (7, 27). The
        // ranges, -30 to 669 and -10 to 489, take in sprites cut by the screen's edges.
        b.x = (x += 37) % 700 - 30;
        b.y = x % 500 - 10;
        BOB_draw(&b, back_surface);
    }
    BOB_destroy(&b);
}
BENCHMARK(BM_KeyedBlit)->Args({32, 32})->Args({73, 45})->Args({120, 10})->Args({95, 62});

void BM_StretchedBlit(benchmark::State& st)
{
    Screen s;
    BOB b{};
    BOB_create(&b, 100, 100, 64, 64, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
    Fill_frames(b);
    for (auto _ : st)
        BOB_draw_scaled(&b, int(st.range(0)), int(st.range(0)), back_surface);
    BOB_destroy(&b);
}
// Two sizes below the 64-pixel source and one above it; at (100, 100) even 120 ends at 220, well
// inside the screen.
BENCHMARK(BM_StretchedBlit)->Arg(16)->Arg(48)->Arg(120);

void BM_Fill(benchmark::State& st)
{
    Screen s;
    for (auto _ : st)
        Rect_fill(0, 0, 640, 480, 3, back_surface);
}
BENCHMARK(BM_Fill);

// The drawing of a busy frame of play: the background copy, then a few
// hundred sprites of typical sizes, some stretched, some off screen.
void BM_FrameOfSprites(benchmark::State& st)
{
    Screen s;
    PICTURE bg{};
    Picture_create(&bg, 0, 0, 640, 480);
    bg.flags |= PICTURE_LOADED;
    // Width, height and number of copies: 253 sprites in all.
    struct Kind { int w, h, n; } kinds[] = {{73, 45, 1}, {29, 40, 20}, {52, 31, 10}, {24, 15, 30},
                                           {7, 7, 60}, {42, 44, 20}, {16, 16, 100}, {120, 10, 12}};
    std::vector<BOB> bobs;
    for (const Kind& k : kinds) {
        BOB b{};
        BOB_create(&b, 0, 0, k.w, k.h, 1, BOB_ATTR_SINGLE, BOB_MEMORY_SYSTEM);
        Fill_frames(b);
        for (int i = 0; i < k.n; ++i)
            bobs.push_back(b);
    }
    for (size_t i = 0; i < bobs.size(); ++i) {
        // The cast to int comes before the subtraction, because i is unsigned and a result below
        // zero would wrap.
        bobs[i].x = int(i * 53 % 900) - 130;
        bobs[i].y = int(i * 31 % 520) - 20;
    }
    for (auto _ : st) {
        uint8_t* px = Back_lock();
        Picture_draw(&bg, px, back_pitch, 0);
        Back_unlock();
        for (size_t i = 0; i < bobs.size(); ++i) {
            // Indexes 0, 7, 14 and so on, 37 of the 253, are stretched by half in whole numbers:
            // 73 by 45 becomes 109 by 67.
            if (i % 7 == 0)
                BOB_draw_scaled(&bobs[i], bobs[i].width * 3 / 2, bobs[i].height * 3 / 2, back_surface);
            else
                BOB_draw(&bobs[i], back_surface);
        }
        benchmark::ClobberMemory();
    }
    st.counters["sprites"] = double(bobs.size());
    Picture_destroy(&bg);
}
BENCHMARK(BM_FrameOfSprites);

}  // namespace
