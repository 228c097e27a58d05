// The 64-slot sound table: loading, duplicating, playing and tuning sounds.
#include "platform/sound.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/bitmap.h"
#include "platform/host/host.h"
#include "platform/mixer.h"
#include "platform/wav.h"

// Keeps a fixed table of sounds over the mixer, where a sound's id is its slot index and -1 means
// no sound. Sound_init opens the host's device, or Sound_init_offline starts a mixer without one;
// loads can succeed only after that, and Load_sounds then fills the table and the id variables.
// Play, stop, volume and frequency calls look the id up through Sound_buffer and pass the slot's
// buffer to the mixer. sound_output records which kind of output is running and sound_started
// whether starting was already tried; Sound_shutdown resets both.
SOUND_SLOT sound_slots[SOUND_SLOTS];

int32_t sound_pcatch = -1, sound_valueed = -1, sound_sprthrst = -1, sound_vortexarm = -1,
        sound_tracarm = -1, sound_bombarm = -1, sound_thrarm = -1, sound_powerup = -1,
        sound_whale = -1, sound_wind = -1, sound_water2 = -1, sound_thunder = -1,
        sound_cantsee = -1, sound_water = -1, sound_gate = -1, sound_noise = -1,
        sound_blip2 = -1, sound_blip1 = -1, sound_bonus = -1, sound_longrez = -1,
        sound_ping2 = -1, sound_subatk = -1, sound_squidatk = -1, sound_klax = -1,
        sound_bomb2 = -1, sound_cloak2 = -1, sound_plasma = -1, sound_asong = -1,
        sound_bsong = -1, sound_csong = -1, sound_dsong = -1, sound_trans = -1,
        sound_help = -1, sound_dudedie = -1, sound_ready = -1, sound_edrone1 = -1,
        sound_fishlas2 = -1, sound_scream = -1;
int32_t sound_expl[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int32_t sound_pulse[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

enum SOUND_OUTPUT : int {
    SOUND_OUTPUT_NONE = 0,     // no device: every load fails
    SOUND_OUTPUT_DEVICE = 1,   // the host's audio device calls the mixer
    SOUND_OUTPUT_OFFLINE = 2,  // a mixer rendered by its caller
};
static int sound_output = SOUND_OUTPUT_NONE;
static bool sound_started = false;  // the first Sound_init has run

// Buffer control flags of the loader: frequency, pan and volume control.
constexpr int SOUND_LOAD_FLAGS = 224;

// Gives nullptr for an id out of range, for a free slot and for a deleted one, so callers may pass
// the -1 of a sound that did not load.
static SOUND_BUFFER* Sound_buffer(int id)
{
    if (id < 0 || id >= SOUND_SLOTS) return nullptr;
    return sound_slots[id].buffer;
}

// Releases every buffer and leaves every slot free with its own number.
static void Sound_clear_table()
{
    for (int i = 0; i < SOUND_SLOTS; i++) {
        if (sound_slots[i].buffer != nullptr) Mixer_release(sound_slots[i].buffer);
        sound_slots[i] = SOUND_SLOT{};
        sound_slots[i].id = i;
    }
}

// Gives the lowest free number, or -1 when all are taken. It goes by state, not by buffer, so a
// slot emptied by Sound_delete is passed over until Sound_clear_table resets it.
static int Sound_free_slot()
{
    for (int i = 0; i < SOUND_SLOTS; i++)
        if (sound_slots[i].state == 0) return i;
    return -1;
}

// The buffers are released while the mixer still runs, and the device, which calls Mixer_callback,
// is closed before the mixer ends.
static void Sound_close_output()
{
    Sound_clear_table();
    if (sound_output == SOUND_OUTPUT_DEVICE) Host_audio_close();
    Mixer_end();
    sound_output = SOUND_OUTPUT_NONE;
}

int Sound_init()
{
    if (!sound_started) {
        // Set before the device is tried, so a failed open is not repeated: later calls only empty
        // the table, until Sound_shutdown clears the flag.
        sound_started = true;
        Sound_clear_table();
        int rate = 0;
        if (Host_audio_open(Mixer_callback, nullptr, &rate)) {
            if (Mixer_start(rate, 1)) {
                sound_output = SOUND_OUTPUT_DEVICE;
            } else {
                std::fprintf(stderr, "sound: the audio device gave no usable rate (%d)\n", rate);
                Host_audio_close();
            }
        }
    }
    Sound_clear_table();
    return sound_output != SOUND_OUTPUT_NONE ? 1 : 0;
}

int Sound_init_offline(int rate)
{
    if (rate <= 0) return 0;
    Sound_close_output();
    // Makes a later Sound_init keep this mixer and only empty the table instead of opening the
    // device.
    sound_started = true;
    if (!Mixer_start(rate, 0)) return 0;
    sound_output = SOUND_OUTPUT_OFFLINE;
    Sound_clear_table();
    return 1;
}

// Every buffer of the mixer takes frequency and volume changes, so the
// control flags ask for nothing more.
int Sound_load_wav(const char* file_name, int control_flags)
{
    // The slot is only chosen here and is marked taken at the end, so a failure on the way leaves
    // it free.
    const int slot = Sound_free_slot();
    if (slot < 0 || file_name == nullptr) return -1;
    // Without a device every load fails, quietly: silence is the rule then.
    if (sound_output == SOUND_OUTPUT_NONE) return -1;

    char path[1024];
    Data_path(file_name, path, sizeof(path));
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(Wav_read_file(path, &size));
    if (!bytes) {
        std::fprintf(stderr, "sound: cannot read %s\n", path);
        return -1;
    }
    WAV_SOUND wav;
    const char* why = nullptr;
    if (!Wav_parse(bytes.get(), size, &wav, &why)) {
        std::fprintf(stderr, "sound: %s refused: %s\n", path, why);
        return -1;
    }
    if (wav.cut_short)
        std::fprintf(stderr, "sound: %s is cut short (%d sample bytes left); only those are played\n", path,
                     wav.length);
    SOUND_BUFFER* buffer = Mixer_create(wav.data, wav.length);
    if (buffer == nullptr) {
        std::fprintf(stderr, "sound: no buffer for %s (%d bytes)\n", path, wav.length);
        return -1;
    }
    SOUND_SLOT& s = sound_slots[slot];
    s.buffer = buffer;
    s.state = 1;
    // Only recorded: Mixer_create is given no rate, so the playing speed comes from Sound_set_freq
    // or the buffers' default.
    s.file_rate = static_cast<int32_t>(wav.samples_per_sec);
    s.length = wav.length;
    s.id = slot;
    return slot;
}

int Sound_duplicate(int id)
{
    SOUND_BUFFER* source = Sound_buffer(id);
    if (source == nullptr) return -1;
    const int slot = Sound_free_slot();
    if (slot < 0) return -1;
    SOUND_BUFFER* buffer = Mixer_duplicate(source);
    if (buffer == nullptr) return -1;
    // The copy brings over the source's state, rate and length, but also its buffer and id. Both
    // must be replaced, or two slots would release the same buffer.
    sound_slots[slot] = sound_slots[id];
    sound_slots[slot].buffer = buffer;
    sound_slots[slot].id = slot;
    return slot;
}

int Sound_play(int id, int flags)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return 0;
    // Rewind first: a replay restarts the sound from its beginning.
    if (!Mixer_set_position(buffer, 0)) return 0;
    // Bits other than SOUND_PLAY_LOOPING are dropped before the mixer sees the flags.
    return Mixer_play(buffer, flags & SOUND_PLAY_LOOPING);
}

// An id without a buffer counts as already stopped and gives 1, which lets Sound_stop_all run over
// empty slots.
int Sound_stop(int id)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return 1;
    Mixer_stop(buffer);
    Mixer_set_position(buffer, 0);
    return 1;
}

int Sound_stop_all()
{
    for (int i = 0; i < SOUND_SLOTS; i++) Sound_stop(i);
    return 1;
}

// Stops the sound before its buffer is released, then nulls the pointer so that neither a second
// delete nor Sound_clear_table releases it again. A slot without a buffer gives 1, so
// Sound_delete_all can run over the whole table.
int Sound_delete(int id)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return 1;
    Sound_stop(id);
    Mixer_release(buffer);
    sound_slots[id].buffer = nullptr;  // the slot stays taken
    return 1;
}

int Sound_delete_all()
{
    for (int i = 0; i < SOUND_SLOTS; i++) Sound_delete(i);
    return 1;
}

int Sound_status(int id)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return -1;
    return Mixer_status(buffer);
}

int Sound_set_volume(int id, int volume)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return 0;
    // 100 is full volume; each step below it takes 0.3 dB.
    const long long attenuation = -30LL * (100LL - volume);
    // Volume 90 works out at -300, in hundredths of a dB; volume 101 gives +30 and is refused, as
    // is anything below the mixer's minimum. A refused volume leaves the one in force. The long
    // long arithmetic keeps extreme arguments from overflowing before this test.
    if (attenuation > 0 || attenuation < MIXER_MIN_ATTENUATION) return 0;
    return Mixer_set_attenuation(buffer, static_cast<int32_t>(attenuation));
}

int Sound_set_freq(int id, int frequency)
{
    SOUND_BUFFER* buffer = Sound_buffer(id);
    if (buffer == nullptr) return 0;
    return Mixer_set_frequency(buffer, frequency);
}

int Sound_shutdown()
{
    Sound_stop_all();
    Sound_close_output();
    // Lets the next Sound_init try the device again.
    sound_started = false;
    return 1;
}

// The loader's list, in slot order: file, id variable, playback frequency
// (0: none set, the sound plays at the buffers' 11025 Hz).
struct SOUND_FILE {
    const char* file_name;
    int32_t* id;
    int32_t frequency;
};

// The order sets the slot numbers: on an empty table the 38 entries take slots 0 to 37, the
// explosions 38 to 45 and the pulses 46 to 53, which leaves 10 of the 64 free.
static const SOUND_FILE sound_files[] = {
    {"pcatch.WAV", &sound_pcatch, 44100},
    {"valueed.WAV", &sound_valueed, 44100},
    {"sprthrst.WAV", &sound_sprthrst, 44100},
    {"vortexarm.WAV", &sound_vortexarm, 44100},
    {"tracarm.WAV", &sound_tracarm, 44100},
    {"bombarm.WAV", &sound_bombarm, 44100},
    {"thrarm.WAV", &sound_thrarm, 44100},
    {"powerup.WAV", &sound_powerup, 44100},
    {"whale.WAV", &sound_whale, 22050},
    {"wind.WAV", &sound_wind, 22050},
    {"water2.WAV", &sound_water2, 22050},
    {"thunder.WAV", &sound_thunder, 22050},
    {"cantsee.WAV", &sound_cantsee, 22050},
    {"water.WAV", &sound_water, 44100},
    {"gate.WAV", &sound_gate, 44100},
    {"noise.WAV", &sound_noise, 22050},
    {"blip2.WAV", &sound_blip2, 22050},
    {"blip1.WAV", &sound_blip1, 22050},
    {"bonus.WAV", &sound_bonus, 22050},
    {"longrez.WAV", &sound_longrez, 22050},
    {"ping2.WAV", &sound_ping2, 22050},
    {"subatk.WAV", &sound_subatk, 22050},
    {"squidatk.WAV", &sound_squidatk, 22050},
    {"klax.WAV", &sound_klax, 22050},
    {"bomb2.WAV", &sound_bomb2, 22050},
    {"cloak2.WAV", &sound_cloak2, 22050},
    {"plasma.WAV", &sound_plasma, 0},
    {"asong.WAV", &sound_asong, 0},
    {"bsong.WAV", &sound_bsong, 22050},
    {"csong.WAV", &sound_csong, 22050},
    {"dsong.WAV", &sound_dsong, 22050},
    {"trans.WAV", &sound_trans, 16050},
    {"help.WAV", &sound_help, 22050},
    {"dudedie.WAV", &sound_dudedie, 22050},
    {"READY.WAV", &sound_ready, 0},
    {"edrone1.WAV", &sound_edrone1, 22050},
    {"fishlas2.WAV", &sound_fishlas2, 22050},
    {"SCREAM.WAV", &sound_scream, 0},
};

static void Sound_forget_ids()
{
    for (const SOUND_FILE& f : sound_files) *f.id = -1;
    for (int32_t& id : sound_expl) id = -1;
    for (int32_t& id : sound_pulse) id = -1;
}

// Without a device nothing loads and silence is expected: no message then.
static int Load_sounds_stopped(const char* file_name)
{
    if (sound_output != SOUND_OUTPUT_NONE)
        std::fprintf(stderr, "sound: the sounds listed after %s are not loaded either; they stay silent\n", file_name);
    return 0;
}

int Load_sounds()
{
    // A failed load stops the list; every id after it stays -1.
    Sound_forget_ids();
    // If gate.WAV, the 15th entry, fails, the 14 before it stay loaded and playable, the
    // explosions and pulses are not tried, and the result is 0.
    for (const SOUND_FILE& f : sound_files) {
        *f.id = Sound_load_wav(f.file_name, SOUND_LOAD_FLAGS);
        if (*f.id == -1) return Load_sounds_stopped(f.file_name);
        if (f.frequency != 0) Sound_set_freq(*f.id, f.frequency);
    }
    // Eight copies of the explosion so that several can sound at once; only
    // the first is tested.
    sound_expl[0] = Sound_load_wav("EXPL1.WAV", SOUND_LOAD_FLAGS);
    if (sound_expl[0] == -1) return Load_sounds_stopped("EXPL1.WAV");
    for (int i = 1; i < 8; i++) sound_expl[i] = Sound_load_wav("EXPL1.WAV", SOUND_LOAD_FLAGS);
    // The pulse once, then seven duplicates sharing its samples.
    sound_pulse[0] = Sound_load_wav("PULSE.WAV", SOUND_LOAD_FLAGS);
    if (sound_pulse[0] == -1) return Load_sounds_stopped("PULSE.WAV");
    // A duplicate that fails just leaves -1 here; the result is still 1, and Sound_play refuses
    // that id.
    for (int i = 1; i < 8; i++) sound_pulse[i] = Sound_duplicate(sound_pulse[0]);
    return 1;
}
