/*
 * Saves a game's seed and one fixed-size input record per frame, and feeds them back in place of
 * live input. Demo_record_open or Demo_playback_open prepares the files, Demo_frame_input then
 * moves each frame's input through demo_frame, and Demo_close ends whichever is active. The
 * streams and the flags are separate state: the caller sets recording itself, while playback is
 * set here on opening. Demo_record_escape rewrites the record just written, so it must run before
 * the recording is closed.
 */
#include "shell/demo.h"

#include "platform/host/host.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "shell/globals.h"
#include "shell/options.h"

uint8_t demo_frame[DEMO_FRAME_BYTES];
// joy_data is copied to and from the record as raw memory, so the byte order in the file is the
// host's.
static_assert(std::endian::native == std::endian::little, "demo records are little-endian");

int32_t recording = 0;
int32_t playback = 0;

static FILE* demo_write_stream = nullptr;
static FILE* demo_read_stream = nullptr;

static char save_file_path[OPTION_PATH_MAX + 32];   // the file Open_save_file last opened or tried

static FILE* Open_save_file(const char* name, const char* mode)
{
    if (!Save_path(name, save_file_path, sizeof save_file_path))
        return nullptr;
    FILE* f = std::fopen(save_file_path, mode);
    if (!f && mode[0] == 'w')
        std::fprintf(stderr, "brinefall: cannot create %s\n", save_file_path);
    return f;
}

static long File_size(FILE* f)
{
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    // Back to the start, or the first Demo_read_frame would find the end of the file.
    std::rewind(f);
    return size;
}

void Demo_record_open()
{
    if (FILE* f = Open_save_file("seed.dat", "wb")) {
        const uint32_t s = static_cast<uint32_t>(seed);
        const uint8_t bytes[4] = {static_cast<uint8_t>(s), static_cast<uint8_t>(s >> 8),
                                  static_cast<uint8_t>(s >> 16), static_cast<uint8_t>(s >> 24)};
        std::fwrite(bytes, 1, sizeof bytes, f);
        std::fclose(f);
    }
    // A recording left open by a game that never reached its end is closed.
    Demo_record_close();
    demo_write_stream = Open_save_file("demo.dat", "wb");
}

void Demo_playback_open()
{
    if (FILE* f = Open_save_file("seed.dat", "rb")) {
        uint8_t bytes[4];
        // A seed file shorter than 4 bytes leaves the current seed.
        if (std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes)
            seed = static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                        (static_cast<uint32_t>(bytes[3]) << 24));
        else
            std::fprintf(stderr, "brinefall: %s is shorter than 4 bytes; the playback keeps the current seed\n",
                         save_file_path);
        std::fclose(f);
    }
    if (demo_read_stream)
        std::fclose(demo_read_stream);
    demo_read_stream = Open_save_file("demo.dat", "rb");
    if (!demo_read_stream) {
        std::fprintf(stderr, "brinefall: no recording to play (cannot open %s)\n", save_file_path);
    } else {
        const long size = File_size(demo_read_stream);
        // A size of -1 (unknown) or 0 gives no message. With 1000 bytes, two frames take 672 and
        // the other 328 are reported.
        if (size > 0 && size % DEMO_FRAME_BYTES != 0)
            std::fprintf(stderr, "brinefall: %s ends inside a frame; its last %ld bytes are not played\n",
                         save_file_path, size % DEMO_FRAME_BYTES);
    }
    playback = 1;
}

void Demo_write_frame()
{
    if (demo_write_stream)
        std::fwrite(demo_frame, 1, DEMO_FRAME_BYTES, demo_write_stream);
}

int Demo_read_frame()
{
    if (!demo_read_stream)
        return 0;
    // Read aside first, since a short fread straight into demo_frame would already have
    // overwritten part of the last complete record.
    uint8_t next[DEMO_FRAME_BYTES];
    if (std::fread(next, 1, DEMO_FRAME_BYTES, demo_read_stream) != DEMO_FRAME_BYTES)
        return 0;   // a partial record is not applied
    std::memcpy(demo_frame, next, DEMO_FRAME_BYTES);
    return 1;
}

void Demo_record_close()
{
    // With no stream open the call does nothing, so a repeated close does not signal the host
    // again.
    if (!demo_write_stream) return;
    std::fclose(demo_write_stream);
    demo_write_stream = nullptr;
    Host_saves_written();   // seed.dat and demo.dat, now whole
}

void Demo_playback_close()
{
    if (demo_read_stream)
        std::fclose(demo_read_stream);
    demo_read_stream = nullptr;
    playback = 0;
    // Without a joystick no read ever refreshes joy_data: the last replayed
    // record would go on holding its buttons and axes.
    if (!joystick_present)
        joy_data = JOY_STATE{};
}

void Demo_record_escape()
{
    if (!recording || !demo_write_stream || demo_frame[DEMO_KEYS_OFFSET + DIK_ESCAPE] != 0)
        return;
    // Without one whole record behind the position, the seek below would go before the start of
    // the file; a failed ftell (-1) is caught here too.
    if (std::ftell(demo_write_stream) < DEMO_FRAME_BYTES)
        return;
    demo_frame[DEMO_KEYS_OFFSET + DIK_ESCAPE] = 0x80;
    // After three records the position is 1008: the seek goes back to 672 and the write returns it
    // to 1008, so the next record still lands at the end.
    if (std::fseek(demo_write_stream, -DEMO_FRAME_BYTES, SEEK_CUR) == 0)
        Demo_write_frame();
}

void Demo_record_input()
{
    std::memcpy(demo_frame + DEMO_KEYS_OFFSET, key_state, sizeof key_state);
    std::memcpy(demo_frame + DEMO_JOY_OFFSET, &joy_data, sizeof joy_data);
    Demo_write_frame();
}

void Demo_replace_input()
{
    Demo_read_frame();
    std::memcpy(key_state, demo_frame + DEMO_KEYS_OFFSET, sizeof key_state);
    std::memcpy(&joy_data, demo_frame + DEMO_JOY_OFFSET, sizeof joy_data);
}

void Demo_frame_input()
{
    // Recording goes first, so with both flags set the file gets the live input and not the
    // replayed one.
    if (recording)
        Demo_record_input();
    if (playback)
        Demo_replace_input();
}

void Demo_close()
{
    if (recording)
        Demo_record_close();
    if (playback)
        Demo_playback_close();
    recording = 0;
    playback = 0;
}
