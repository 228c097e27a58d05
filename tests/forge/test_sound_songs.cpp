// The songs' scores: each is built on a theme that returns, whole in the
// second half of the song too, and that is developed rather than only repeated.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/songs.h"

namespace {

// The melody's notes in time order.
std::vector<seq::Note> Melody_of(const seq::Song& song)
{
    std::vector<seq::Note> notes;
    for (const seq::Track& t : song.tracks)
        if (t.melody) notes.insert(notes.end(), t.notes.begin(), t.notes.end());
    std::sort(notes.begin(), notes.end(), [](const seq::Note& a, const seq::Note& b) { return a.beat < b.beat; });
    return notes;
}

// The notes from index `at` that fall within `beats` of its start, as
// (onset from the first, interval from the first) pairs.
std::vector<std::pair<double, double>> Shape(const std::vector<seq::Note>& m, size_t at, double beats)
{
    std::vector<std::pair<double, double>> shape;
    for (size_t i = at; i < m.size() && m[i].beat < m[at].beat + beats; ++i)
        shape.push_back({m[i].beat - m[at].beat, m[i].midi - m[at].midi});
    return shape;
}

class Song_themes : public ::testing::TestWithParam<const char*> {};

// The first bar of a shape as its rhythm and contour (each step up, down
// or level): what is heard as "the theme again", even on other degrees.
std::vector<std::pair<double, int>> Head(const std::vector<std::pair<double, double>>& shape)
{
    std::vector<std::pair<double, int>> head;
    for (size_t i = 0; i < shape.size() && shape[i].first < 4.0; ++i) {
        double step = i == 0 ? 0.0 : shape[i].second - shape[i - 1].second;
        head.push_back({shape[i].first, (step > 0) - (step < 0)});
    }
    return head;
}

TEST_P(Song_themes, OpeningThemeReturnsLateAndIsDeveloped)
{
    seq::Song song = Song_score(GetParam());
    std::vector<seq::Note> m = Melody_of(song);
    ASSERT_GE(m.size(), 16u) << "no melody";
    // The opening theme: its first two bars.
    auto theme = Shape(m, 0, 8.0);
    ASSERT_GE(theme.size(), 4u);
    int returns = 0, late = 0, developed = 0;
    for (size_t i = 1; i < m.size(); ++i) {
        if (m[i].beat < m[0].beat + 8.0) continue;
        auto here = Shape(m, i, 8.0);
        if (Head(here) != Head(theme)) continue;
        ++returns;
        if (here != theme)
            ++developed;  // on other degrees, or with another continuation
        else if (m[i].beat >= song.beats / 2)
            ++late;
    }
    EXPECT_GE(returns, 3) << "the theme does not come back";
    EXPECT_GE(late, 1) << "the theme does not return whole in the second half";
    EXPECT_GE(developed, 1) << "the theme only ever repeats";
}

INSTANTIATE_TEST_SUITE_P(Songs, Song_themes, ::testing::Values("asong.WAV", "bsong.WAV", "csong.WAV", "dsong.WAV"),
                         [](const auto& p) { return std::string(p.param).substr(0, 5); });

TEST(Song_score, NameThatIsNoSongHasNoScore)
{
    EXPECT_TRUE(Song_score("EXPL1.WAV").tracks.empty());
}

}  // namespace
