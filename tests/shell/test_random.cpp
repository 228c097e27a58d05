/*
 * Checks the number generator against fixed values, looking at random_state as well as at the
 * results; the tests share that state, so each seeds it first.
 */
#include <gtest/gtest.h>

#include "shell/random.h"

TEST(Random, SeedOneGivesTheKnownSequence)
{
    Random_seed(1);
    EXPECT_EQ(Random_next(), 16838);
    EXPECT_EQ(Random_next(), 5758);
    EXPECT_EQ(Random_next(), 10113);
}

TEST(Random, StateWrapsModulo2To32AndResultsStayIn15Bits)
{
    Random_seed(0xFFFFFFFFu);
    const int32_t v = Random_next();
    // The seed acts as -1, so the new state is 12345 - 1103515245 modulo 2 to the 32.
    EXPECT_EQ(random_state, 0xFFFFFFFFu * 1103515245u + 12345u);
    EXPECT_EQ(v, static_cast<int32_t>((random_state >> 16) & 32767u));
    for (int i = 0; i < 10000; ++i) {
        const int32_t r = Random_next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(Random, WarmupDiscardsExactlyTenDraws)
{
    Random_seed(12345);
    for (int i = 0; i < 10; ++i)
        Random_next();
    const uint32_t after_ten = random_state;
    Random_seed(12345);
    Rand_warmup();
    EXPECT_EQ(random_state, after_ten);
}
