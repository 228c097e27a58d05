// Explosions: a ring of 100 sprites that grow and collapse, with a rotating
// sound of which at most one starts per frame; and the field-sprite ring that
// every explosion starts beside it.
#include "combat/effects.h"

#include "frame/craft.h"
#include "world/world_scroll.h"
#include "platform/sound.h"
#include "shell/globals.h"

int32_t explosion_sound_counter;
// While this is nonzero further explosions are silent, so it has to go back to 0 between frames.
int32_t explosion_sound_started;

enum EXPLOSION_STATE : int32_t { EXPLOSION_FREE = 0, EXPLOSION_GROWING = 1, EXPLOSION_COLLAPSING = 10 };
constexpr int EXPLOSION_LAST_GROWING_FRAME = 6;
constexpr int FIELD_FRAMES_SHOWN = 5;

void Explosion_load()
{
    Bitmap_load(&work_bitmap, "exp2.BMP");
    BOB_create(&explosions[0], 0, 0, 44, 34, 12, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    for (int f = 0; f < 6; ++f)
        BOB_load_frame(&explosions[0], &work_bitmap, f, f, 0, 0);
    for (int f = 0; f < 6; ++f)
        BOB_load_frame(&explosions[0], &work_bitmap, 6 + f, f, 1, 0);
    // One loaded record is copied over the rest, so the bitmap is read once. The state is set
    // after the copy because the copy overwrites it.
    for (int i = 1; i < EXPLOSIONS; ++i) {
        explosions[i] = explosions[0];
        explosions[i].state = EXPLOSION_FREE;
    }
    explosions[0].state = EXPLOSION_FREE;
    Bitmap_unload(&work_bitmap);
}

// The ring advances first and takes the next record even if its explosion is still running. The
// sound counter advances on silent starts too: from 0, three explosions in one frame play sound 1
// and leave the counter at 3, so the next frame begins with sound 0.
void Explosion_start(int x, int y, int draw_width, int draw_height, int first_frame)
{
    explosion_ring = (explosion_ring + 1) % EXPLOSIONS;
    BOB& e = explosions[explosion_ring];
    e.state = EXPLOSION_GROWING;
    e.x = x;
    e.y = y;
    e.timer_a = draw_width;
    e.timer_b = draw_height;
    e.frame = first_frame;
    explosion_sound_counter = (explosion_sound_counter + 1) % 4;
    if (!explosion_sound_started) {
        Sound_play(sound_expl[explosion_sound_counter], SOUND_PLAY_ONCE);
        explosion_sound_started = 1;
    }
    Dstfld_start(x - 52, y - 52);
}

// Collapsing is tested before growing, so an explosion that turns round in this call is not
// scrolled and stepped twice. Started at frame 4, it shows 5 and 6, turns at 7, then counts 6 down
// to 0 and is freed at -1, on the eleventh update.
void Explosion_update()
{
    for (BOB& e : explosions) {
        if (e.state == EXPLOSION_COLLAPSING) {
            e.x += scroll_dx;
            if (--e.frame < 0)
                e.state = EXPLOSION_FREE;
        }
        if (e.state == EXPLOSION_GROWING) {
            e.x += scroll_dx;
            if (++e.frame > EXPLOSION_LAST_GROWING_FRAME)
                e.state = EXPLOSION_COLLAPSING;
        }
    }
}

void Dstfld_load()
{
    Bitmap_load(&work_bitmap, "dstfld.BMP");
    BOB_create(&field_sprites[0], 0, 0, 138, 138, 6, BOB_ATTR_MULTI, BOB_MEMORY_SYSTEM);
    for (int f = 0; f < FIELD_FRAMES_SHOWN; ++f)
        BOB_load_frame(&field_sprites[0], &work_bitmap, f, f, 0, 0);
    for (int i = 1; i < FIELD_SPRITES; ++i) {
        field_sprites[i] = field_sprites[0];
        field_sprites[i].state = 0;
    }
    field_sprites[0].state = 0;
    Bitmap_unload(&work_bitmap);
}

void Dstfld_start(int x, int y)
{
    field_sprite_ring = (field_sprite_ring + 1) % FIELD_SPRITES;
    BOB& f = field_sprites[field_sprite_ring];
    f.state = 1;
    f.x = x;
    f.y = y;
    f.frame = 0;
}

// A sprite starts at frame 0 and is freed on its fifth update, when the frame reaches 5.
void Dstfld_update()
{
    for (BOB& f : field_sprites) {
        if (!f.state)
            continue;
        f.x += scroll_dx;
        if (++f.frame >= FIELD_FRAMES_SHOWN)
            f.state = 0;
    }
}
