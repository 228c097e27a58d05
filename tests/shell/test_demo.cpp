// Recording and playback through "seed.dat" and "demo.dat".
#include <cstring>

#include "shell/demo.h"
#include "shell/globals.h"
#include "shell_test_support.h"

namespace {

class Demo : public SaveDirTest {
protected:
    // Some tests end with a playback still open, so both files are closed here before the base
    // class deletes the folder that holds them.
    void TearDown() override
    {
        Demo_record_close();
        Demo_playback_close();
        SaveDirTest::TearDown();
    }
};

// A recognisable input for frame n.
void Make_input(int n)
{
    std::memset(key_state, 0, sizeof key_state);
    std::memset(&joy_data, 0, sizeof joy_data);
    key_state[n % 256] = 0x80;
    key_state[0x0A] = 0x0A;   // a line-end byte must come back as it went
    // x runs from -16 to 16 and y from 16 to -16, repeating every 33 frames. Frame 2 gives -14 and
    // 14.
    joy_data.x = -16 + n % 33;
    joy_data.y = 16 - n % 33;
    joy_data.sliders[1] = -n;
    joy_data.pov[2] = 0xFFFFFFFFu;
    joy_data.buttons[n % 32] = 0x80;
}

// Demo_frame_input stores whatever input is current, so Make_input has to come first in each
// round. Record n then holds key n and button n. A test that cares about the seed sets it before
// calling this.
void Record_frames(int count)
{
    Demo_record_open();
    recording = 1;
    for (int n = 0; n < count; ++n) {
        Make_input(n);
        Demo_frame_input();
    }
    Demo_close();
}

}  // namespace

TEST_F(Demo, NRecordedFramesMakeNTimes336Bytes)
{
    // A record is 256 key bytes followed by 80 bytes of joystick: the buttons start at offset 304
    // and there are 32 of them, which ends at 336.
    for (int frames : {0, 1, 7, 40}) {
        Record_frames(frames);
        EXPECT_EQ(Slurp(path("demo.dat")).size(), static_cast<size_t>(frames) * 336) << frames << " frames";
    }
}

TEST_F(Demo, RecordLayoutIsKeysThenTheJoystickRecordLittleEndian)
{
    Record_frames(3);
    const std::string bytes = Slurp(path("demo.dat"));
    ASSERT_EQ(bytes.size(), 3u * 336);
    const auto* frame = reinterpret_cast<const uint8_t*>(bytes.data()) + 2 * 336;   // frame n = 2
    EXPECT_EQ(frame[2], 0x80);
    EXPECT_EQ(frame[0x0A], 0x0A);
    auto le32 = [&](int at) {
        // The top byte is made unsigned before the shift, because shifting a value of 0x80 or more
        // by 24 would not fit in an int.
        return static_cast<int32_t>(frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 |
                                    static_cast<uint32_t>(frame[at + 3]) << 24);
    };
    EXPECT_EQ(le32(256), -14);        // x
    EXPECT_EQ(le32(260), 14);         // y
    EXPECT_EQ(le32(284), -2);         // second slider
    EXPECT_EQ(le32(288 + 8), -1);     // third point of view
    EXPECT_EQ(frame[304 + 2], 0x80);  // button 2
}

TEST_F(Demo, SeedFileHoldsTheSeedAndPlaybackRestoresIt)
{
    seed = -123456789;
    Record_frames(1);
    const std::string bytes = Slurp(path("seed.dat"));
    ASSERT_EQ(bytes.size(), 4u);
    // -123456789 is 0xF8A432EB, stored low byte first.
    EXPECT_EQ(std::memcmp(bytes.data(), "\xEB\x32\xA4\xF8", 4), 0);
    // A different value, so that the old seed can only come back from the file.
    seed = 42;
    Demo_playback_open();
    EXPECT_EQ(seed, -123456789);
    EXPECT_EQ(playback, 1);
    Demo_playback_close();
    EXPECT_EQ(playback, 0);
}

TEST_F(Demo, ShortOrMissingSeedFileKeepsTheCurrentSeed)
{
    seed = 77;
    ::testing::internal::CaptureStderr();
    Demo_playback_open();   // no files at all
    EXPECT_EQ(seed, 77);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no recording to play (cannot open " + path("demo.dat")),
              std::string::npos);
    Demo_playback_close();
    // One byte less than a seed needs. The seed must stay 77 and not be partly overwritten.
    Spit(path("seed.dat"), "\x01\x02\x03");
    ::testing::internal::CaptureStderr();
    Demo_playback_open();
    EXPECT_EQ(seed, 77);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(path("seed.dat") + " is shorter than 4 bytes"),
              std::string::npos);
}

TEST_F(Demo, PlaybackReplacesTheLiveInputFrameByFrame)
{
    Record_frames(5);
    Demo_playback_open();
    recording = 0;
    for (int n = 0; n < 5; ++n) {
        // Key 200 is in none of the five records, so finding it still down would mean the live
        // input leaked through.
        Make_input(200);   // live input that must be overwritten
        Demo_frame_input();
        EXPECT_EQ(key_state[n], 0x80) << n;
        EXPECT_EQ(key_state[200], 0) << n;
        EXPECT_EQ(joy_data.x, -16 + n) << n;
        EXPECT_EQ(joy_data.buttons[n], 0x80) << n;
    }
}

TEST_F(Demo, AfterTheEndTheLastWholeRecordKeepsBeingApplied)
{
    Record_frames(2);
    // A torn record at the end must not reach the input.
    std::string bytes = Slurp(path("demo.dat"));
    // The file is now 2 * 336 + 100 = 772 bytes. Were the torn record applied, key 1 would read
    // 0x7F and not the 0x80 checked below.
    bytes += std::string(100, '\x7F');
    Spit(path("demo.dat"), bytes);
    ::testing::internal::CaptureStderr();
    Demo_playback_open();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("demo.dat ends inside a frame; its last 100 bytes"),
              std::string::npos);
    // These two reads use up both whole records, which leaves record 1 as the one the loop below
    // must keep seeing.
    EXPECT_EQ(Demo_read_frame(), 1);
    EXPECT_EQ(Demo_read_frame(), 1);
    for (int extra = 0; extra < 3; ++extra) {
        Make_input(100);
        Demo_replace_input();
        EXPECT_EQ(key_state[1], 0x80);   // frame 1's key
        EXPECT_EQ(key_state[100], 0);
        EXPECT_EQ(key_state[0x7F], 0);
        EXPECT_EQ(joy_data.x, -15);
    }
    EXPECT_EQ(Demo_read_frame(), 0);
}

TEST_F(Demo, PlaybackWithoutADemoFileGivesNoInput)
{
    // demo_frame is global and may still hold a record from an earlier test, which would be
    // replayed here as input.
    std::memset(demo_frame, 0, sizeof demo_frame);
    Demo_playback_open();
    Make_input(9);
    Demo_replace_input();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(key_state[i], 0) << i;
    EXPECT_EQ(joy_data.x, 0);
}

// The Escape that ends a recorded game is read after the frame's record was
// written: the record is written again with Escape down, in its place.
TEST_F(Demo, EscapeEndingARecordingLandsInTheLastRecord)
{
    Demo_record_open();
    recording = 1;
    // Starts at 2 because frame 1 would press key 1, which is DIK_ESCAPE itself, and the check
    // below expects Escape in the last record only. Record 0 holds frame 2, and record 2 holds
    // frame 4.
    for (int n = 2; n < 5; ++n) {
        Make_input(n);
        Demo_frame_input();
    }
    // Has to run while the recording is still open. The size of three records checked below shows
    // that it adds none.
    Demo_record_escape();
    Demo_close();
    const std::string bytes = Slurp(path("demo.dat"));
    ASSERT_EQ(bytes.size(), 3u * 336);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(bytes[static_cast<size_t>(n) * 336 + DIK_ESCAPE] != 0, n == 2) << "record " << n;
    EXPECT_EQ(static_cast<uint8_t>(bytes[2 * 336 + 4]), 0x80) << "the record keeps its own keys";
}

// Once a playback ends, a machine without a joystick reads a clear joystick
// again; with one, its next read brings the live state.
TEST_F(Demo, PlaybackEndLeavesNoReplayedJoystickWithoutOne)
{
    const struct {
        int32_t present;
        bool cleared;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        Record_frames(3);
        Demo_playback_open();
        Demo_frame_input();
        ASSERT_EQ(joy_data.buttons[0], 0x80);
        // Set before Demo_close, which decides by it whether to clear joy_data. With a joystick
        // present, button 0 and x = -16 from record 0 remain.
        joystick_present = c.present;
        Demo_close();
        EXPECT_EQ(joy_data.buttons[0] == 0 && joy_data.x == 0, c.cleared) << "joystick present " << c.present;
    }
    joystick_present = 0;
}
