// Screenshots: what the screen shows, through the palette in force, as PNG.
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/screenshot.h"

namespace {

// Read an 8-bit RGB PNG back; empty when it is not one.
std::vector<uint8_t> read_rgb_png(const std::string& path, uint32_t* w, uint32_t* h)
{
    std::vector<uint8_t> rgb;
    *w = *h = 0;
    // libpng's simplified reader expects a zeroed struct with its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return rgb;
    // Must come before the size is taken: PNG_IMAGE_SIZE counts bytes from this format, three per
    // pixel.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    // The caller's width and height are set only after this succeeds, so a failed read leaves them
    // at 0.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        rgb.clear();
        return rgb;
    }
    *w = image.width;
    *h = image.height;
    return rgb;
}

TEST(Screenshot, ShowsThePrimarySurfaceThroughThePaletteInForce)
{
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    Rect_fill(0, 0, 640, 480, 5, primary_surface);
    // Right and bottom are exclusive: the square covers x 100 to 109 and y 50 to 59, so (110, 59)
    // is background again.
    Rect_fill(100, 50, 110, 60, 6, primary_surface);
    Rect_fill(0, 0, 640, 480, 7, back_surface);  // not shown
    PALETTE_ENTRY five{10, 20, 30, 4}, six{200, 100, 50, 4};
    // The colours are set after the drawing, because pixels hold palette indices that are looked
    // up when the shot is written.
    Palette_set_entry(5, &five);
    Palette_set_entry(6, &six);

    std::string path = testing::TempDir() + "brinefall-shot-" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(Screenshot_write(path.c_str()), 1);
    uint32_t w, h;
    std::vector<uint8_t> rgb = read_rgb_png(path, &w, &h);
    // Deleted before the assertions, which leave the test on failure.
    std::remove(path.c_str());
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    auto at = [&](int x, int y) {
        // For (109, 59) this is (59 * 640 + 109) * 3 = 113607.
        size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
        return std::vector<int>{rgb[i], rgb[i + 1], rgb[i + 2]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(at(639, 479), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(at(100, 50), (std::vector<int>{200, 100, 50}));
    EXPECT_EQ(at(109, 59), (std::vector<int>{200, 100, 50}));
    EXPECT_EQ(at(110, 59), (std::vector<int>{10, 20, 30}));
    Display_shutdown();
}

TEST(Screenshot, AnUnwritablePlaceIsReportedNotFatal)
{
    HOST_CONFIG config;
    config.headless = true;
    ASSERT_EQ(Host_init(config), 1);
    ASSERT_EQ(Display_init(640, 480, 8), 1);
    EXPECT_EQ(Screenshot_write("/nonexistent-folder/shot.png"), 0);
    Display_shutdown();
}

}  // namespace
