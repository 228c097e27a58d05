// A fresh install of this build into a temporary prefix: every file in its
// usual place, and the installed program starting from the prefix with no
// --data, also when it is started through a link from another folder.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int exit_status(int status) { return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The cmake that configured this build, from its cache; else the one on PATH.
std::string build_cmake(const fs::path& build)
{
    std::ifstream cache(build / "CMakeCache.txt");
    const std::string key = "CMAKE_COMMAND:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    return "cmake";
}

// An RGBA reading of a PNG; false when it cannot be read.
bool read_png(const fs::path& path, int* w, int* h, std::vector<uint8_t>* rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba->resize(PNG_IMAGE_SIZE(image));
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    bool ok = png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

class Install : public ::testing::Test {
protected:
    fs::path root, prefix;
    void SetUp() override
    {
        root = testing::TempDir() + "brinefall-install-" + std::to_string(::getpid());
        prefix = root / "prefix";
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs a program of the prefix from `cwd` with no --data; its exit status,
    // and its stderr in *err.
    int run_game(const fs::path& exe, const fs::path& cwd, const fs::path& shot, std::string* err)
    {
        const fs::path err_file = root / "stderr.txt", save = root / "save";
        const std::string command = "cd '" + cwd.string() + "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" +
                                    exe.string() + "' --headless --frames 30 --screenshot '" + shot.string() +
                                    "' --save-dir '" + save.string() + "' >/dev/null 2>'" + err_file.string() + "'";
        const int status = exit_status(std::system(command.c_str()));
        *err = slurp(err_file);
        return status;
    }
};

TEST_F(Install, PutsEveryFileInItsPlaceAndTheProgramFindsItsData)
{
    const fs::path build = fs::path(BRINEFALL_DATA).parent_path();
    const std::string command = "'" + build_cmake(build) + "' --install '" + build.string() + "' --prefix '" +
                                prefix.string() + "' >'" + (root / "install.txt").string() + "' 2>&1";
    ASSERT_EQ(exit_status(std::system(command.c_str())), 0) << slurp(root / "install.txt");

    // The program, and every forged file under share/brinefall/data.
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "brinefall"));
    const fs::path data = prefix / "share" / "brinefall" / "data";
    size_t forged = 0, installed = 0;
    for (const auto& e : fs::directory_iterator(BRINEFALL_DATA)) {
        if (e.path().filename() == ".forged") continue;
        ++forged;
        if (fs::exists(data / e.path().filename())) ++installed;
        else ADD_FAILURE() << "not installed: " << e.path().filename();
    }
    EXPECT_GT(forged, 0u);
    EXPECT_EQ(installed, forged);
    EXPECT_FALSE(fs::exists(data / ".forged")) << "the forge's stamp is not part of the data";

    // The desktop entry, named by the metadata's id, pointing at the program
    // and the icon by name.
    const std::string id = "io.github.brinefall.brinefall";
    const std::string entry = slurp(prefix / "share" / "applications" / (id + ".desktop"));
    for (const char* line : {"[Desktop Entry]", "\nName=Brinefall\n", "\nExec=brinefall\n", "\nIcon=brinefall\n",
                             "\nTerminal=false\n", "\nCategories=Game;ArcadeGame;\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << "desktop entry lacks " << line;

    // The icons: square, of their folder's size, transparent in the corners
    // and solid in the middle.
    for (int size : {64, 128}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        ASSERT_TRUE(read_png(prefix / "share" / "icons" / "hicolor" / folder / "apps" / "brinefall.png", &w, &h, &px))
            << folder;
        ASSERT_EQ(w, size);
        ASSERT_EQ(h, size);
        auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0) | alpha(w - 1, 0) | alpha(0, h - 1) | alpha(w - 1, h - 1), 0) << folder;
        EXPECT_EQ(alpha(w / 2, h / 2), 255) << folder;
    }

    // The manual page, the AppStream metadata launching the entry, and the
    // screenshot it shows, a screen of the game.
    EXPECT_NE(slurp(prefix / "share" / "man" / "man6" / "brinefall.6").find("\n.SH OPTIONS\n"), std::string::npos);
    const std::string metainfo = slurp(prefix / "share" / "metainfo" / (id + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos) << metainfo;
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"), std::string::npos)
        << metainfo;
    {
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        EXPECT_TRUE(read_png(prefix / "share" / "brinefall" / "screenshot.png", &w, &h, &px));
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < px.size(); i += 4) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
        EXPECT_GT(colours.size(), 64u) << "the screenshot shows no scene";
    }

    // The README under the documentation folder.
    bool readme = false;
    for (const auto& e : fs::recursive_directory_iterator(prefix / "share" / "doc"))
        readme |= e.path().filename() == "README.md" && slurp(e.path()) == slurp(fs::path(BRINEFALL_FIXTURES) / ".." / ".." / "README.md");
    EXPECT_TRUE(readme) << "README.md is not under share/doc";

    // The installed program, started from an unrelated folder, directly and
    // through a link in another folder (as a menu or a packager might).
    fs::create_directories(root / "elsewhere");
    fs::create_symlink(prefix / "bin" / "brinefall", root / "elsewhere" / "brinefall");
    for (const fs::path& exe : {prefix / "bin" / "brinefall", root / "elsewhere" / "brinefall"}) {
        const fs::path shot = root / "shot.png";
        fs::remove(shot);
        std::string err;
        EXPECT_EQ(run_game(exe, root / "elsewhere", shot, &err), 0) << exe << ": " << err;
        EXPECT_EQ(err.find("no data folder"), std::string::npos) << exe << ": " << err;
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        EXPECT_TRUE(read_png(shot, &w, &h, &px)) << exe;
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);
    }

    // With its data gone, the program says where it looked.
    fs::rename(data, root / "data-away");
    std::string err;
    EXPECT_EQ(run_game(prefix / "bin" / "brinefall", root, root / "shot.png", &err), 0) << err;
    EXPECT_NE(err.find((prefix / "bin" / "data").string()), std::string::npos) << err;
    EXPECT_NE(err.find(data.string()), std::string::npos) << err;
}

}  // namespace
