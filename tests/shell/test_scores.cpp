// "scores.dat": loading as far as the file is whole, and a save that never
// loses the previous table.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/input.h"
#include "shell/scores.h"
#include "shell_test_support.h"

namespace {

// The bytes of one record as they lie in memory: the score, then the name padded with spaces. The
// name must fit the field, since the copy does not check its length.
std::string Record_bytes(int32_t score, const char* name)
{
    SCORE_ENTRY e{};
    e.score = score;
    std::memset(e.name, ' ', sizeof e.name);
    std::memcpy(e.name, name, std::strlen(name));
    return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

// Scores fall by one per record, so no two are alike: 11 records from 5000 run down to 4990.
std::string Table_bytes(int records, int32_t base)
{
    std::string bytes;
    for (int i = 0; i < records; ++i)
        bytes += Record_bytes(base - i, "ABC");
    return bytes;
}

// The table and the fault hook are globals. The hook is cleared before and after each test, since
// one left set would make later saves fail or end the process.
class Scores : public SaveDirTest {
protected:
    void SetUp() override
    {
        SaveDirTest::SetUp();
        std::memset(high_scores, 0, sizeof high_scores);
        scores_save_fault = nullptr;
    }
    void TearDown() override
    {
        scores_save_fault = nullptr;
        SaveDirTest::TearDown();
    }
};

}  // namespace

TEST_F(Scores, LoadTakesWholeRecordsOnly)
{
    // Only the length decides what is taken: 25 bytes hold one whole record and 9 spare bytes, 40
    // bytes of 0xFF hold two and 8 spare, and 14 records are cut off at eleven.
    struct CASE {
        const char* what;
        std::string bytes;
        int whole;   // records expected from the file
    } cases[] = {
        {"empty", "", 0},
        {"one record and a torn one", Table_bytes(2, 900).substr(0, 16 + 9), 1},
        {"exactly eleven", Table_bytes(11, 900), 11},
        {"more than eleven", Table_bytes(14, 900) + "tail", 11},
        {"garbled bytes", std::string(40, '\xFF'), 2},
    };
    for (const CASE& c : cases) {
        // None of the files contains a score of -5, so finding it afterwards proves that the place
        // was not written.
        for (SCORE_ENTRY& e : high_scores)
            e = SCORE_ENTRY{-5, {'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z'}};
        Spit(path("scores.dat"), c.bytes);
        ::testing::internal::CaptureStderr();
        // Even an empty file counts as loaded; 0 is the answer for a missing one.
        EXPECT_EQ(Scores_load(), 1) << c.what;
        // Any other size than the table's is said, with what was taken.
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.bytes.size() == 176)
            EXPECT_EQ(said, "") << c.what;
        else
            EXPECT_NE(said.find("scores.dat holds " + std::to_string(c.bytes.size()) + " bytes, not 176; " +
                                std::to_string(c.whole) + " whole entries"),
                      std::string::npos)
                << c.what << ": " << said;
        for (int i = 0; i < HIGH_SCORES; ++i) {
            if (i < c.whole)
                EXPECT_EQ(std::memcmp(&high_scores[i], c.bytes.data() + 16 * i, 16), 0) << c.what << " " << i;
            else
                EXPECT_EQ(high_scores[i].score, -5) << c.what << " " << i << " was left as it was";
        }
    }
}

TEST_F(Scores, MissingFileLeavesTheTable)
{
    high_scores[3].score = 77;
    EXPECT_EQ(Scores_load(), 0);
    EXPECT_EQ(high_scores[3].score, 77);
}

TEST_F(Scores, SaveWrites176BytesInTheRecordLayout)
{
    // Four different bytes make the order visible: the file must begin 04 03 02 01, lowest byte
    // first.
    high_scores[0] = SCORE_ENTRY{0x01020304, {'J', 'O', 'E', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
    high_scores[10].score = -2;
    ASSERT_EQ(Scores_save(), 1);
    const std::string bytes = Slurp(path("scores.dat"));
    ASSERT_EQ(bytes.size(), 176u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("\x04\x03\x02\x01JOE         ", 16));
    // Record 10 starts at 10 * 16 = 160, and -2 is stored as FE FF FF FF.
    EXPECT_EQ(bytes.substr(160, 4), "\xFE\xFF\xFF\xFF");
    // The save writes this file first, and it must be gone once the table is in place.
    EXPECT_FALSE(std::filesystem::exists(path("scores.dat.new")));

    std::memset(high_scores, 0, sizeof high_scores);
    ASSERT_EQ(Scores_load(), 1);
    EXPECT_EQ(high_scores[0].score, 0x01020304);
    EXPECT_EQ(high_scores[10].score, -2);
}

TEST_F(Scores, FailedSaveLeavesThePreviousTable)
{
    const std::string old_table = Table_bytes(11, 5000);
    Spit(path("scores.dat"), old_table);
    high_scores[0].score = 999999;
    // Called with the number of the record; a nonzero answer makes the save fail there, part of
    // the way through the table.
    scores_save_fault = [](int record) { return record == 6 ? 1 : 0; };   // the disk fills up
    EXPECT_EQ(Scores_save(), 0);
    EXPECT_EQ(Slurp(path("scores.dat")), old_table);
    EXPECT_FALSE(std::filesystem::exists(path("scores.dat.new")));
}

TEST_F(Scores, SaveKilledHalfWayLeavesThePreviousTable)
{
    const std::string old_table = Table_bytes(11, 5000);
    Spit(path("scores.dat"), old_table);
    // The save runs in a child process, so that it can die for real while the test lives on to
    // look at the files.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        high_scores[0].score = 999999;
        scores_save_fault = [](int record) -> int {
            if (record == 5)
                ::_exit(3);   // the program dies in the middle of the write
            return 0;
        };
        Scores_save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 3 comes from the hook; 0 would mean that the save ran on to its end.
    ASSERT_EQ(WEXITSTATUS(status), 3) << "the save was interrupted";
    EXPECT_EQ(Slurp(path("scores.dat")), old_table);
    // The next start-up loads the old table, and the next save replaces the
    // half-written file it finds beside it.
    ASSERT_EQ(Scores_load(), 1);
    // The child changed its own copy of the table, so this value comes from the file.
    EXPECT_EQ(high_scores[0].score, 5000);
    EXPECT_EQ(Scores_save(), 1);
    EXPECT_EQ(Slurp(path("scores.dat")), old_table);
}

TEST_F(Scores, SaveIntoAFolderThatCannotBeWrittenFails)
{
    // A folder of that name cannot be opened as a file, whatever rights the user running the test
    // has.
    std::filesystem::create_directories(path("scores.dat.new"));   // in the way of the new file
    Spit(path("scores.dat"), Table_bytes(11, 10));
    EXPECT_EQ(Scores_save(), 0);
    EXPECT_EQ(Slurp(path("scores.dat")), Table_bytes(11, 10));
}

// The keys add up from step to step, 255, then 30, then 0, and each lower code takes over. Code 0
// is a valid answer, hence -1 for none; the 1 in key_state[30] shows that the top bit is not
// needed.
TEST(KeyFirstPressed, LowestDownCodeOrMinusOne)
{
    std::memset(key_state, 0, sizeof key_state);
    EXPECT_EQ(Key_first_pressed(), -1);
    key_state[255] = 0x80;
    EXPECT_EQ(Key_first_pressed(), 255);
    key_state[30] = 1;
    EXPECT_EQ(Key_first_pressed(), 30);
    key_state[0] = 0x80;
    EXPECT_EQ(Key_first_pressed(), 0);
}
