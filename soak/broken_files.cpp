// brinefall_broken_files: every art and sound file of a data folder in turn
// emptied, cut short or replaced by garbage, and the whole game (the soak's
// program loop, with the title pictures, the instruction panels, the options
// dialog, games and sound) played over each such folder. A run passes when
// the program exits with status 0, played at least one game, and said on
// stderr that it could not use the broken file (its name in a message).
//
//   brinefall_broken_files --soak PATH --data DIR [--frames N] [--jobs J]
//                          [--kinds LIST] [--rotate] [--every K] [--only NAME]
//
// --kinds takes a comma list of empty, cut, half and garbage (all four by
// default); --rotate gives each file one kind only, in turn, and --every K
// takes every K-th file only, for quicker sweeps. A failing run prints its file, kind and why, and where its output
// was kept.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum KIND { KIND_EMPTY, KIND_CUT, KIND_HALF, KIND_GARBAGE, KINDS };
const char* const kind_names[KINDS] = {"empty", "cut", "half", "garbage"};

struct RUN {
    std::string file;   // the broken file's name
    KIND kind;
    fs::path folder;    // the run's own data folder, and its output
    fs::path data_source;
    pid_t pid = 0;
};

std::string Read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write_all(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The broken form of a file's bytes. Garbage is seeded by the name, so a
// failing run can be made again.
std::string Broken(const std::string& name, const std::string& bytes, KIND kind)
{
    switch (kind) {
    case KIND_EMPTY: return {};
    case KIND_CUT: return bytes.substr(0, std::min<size_t>(bytes.size(), 60));   // past the first header
    case KIND_HALF: return bytes.substr(0, bytes.size() / 2);
    default: break;
    }
    uint64_t state = std::hash<std::string>{}(name) | 1;
    std::string out(bytes.size(), '\0');
    for (char& c : out) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>(state >> 24);
    }
    return out;
}

// A folder of links to every file of `data` but `broken`, which is written
// in its broken form.
bool Make_data(const fs::path& data, const fs::path& into, const std::string& broken, KIND kind)
{
    std::error_code ec;
    fs::create_directories(into, ec);
    if (ec) return false;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name == broken) {
            if (!Write_all(into / name, Broken(name, Read_all(entry.path()), kind))) return false;
        } else {
            fs::create_symlink(fs::absolute(entry.path()), into / name, ec);
            if (ec) return false;
        }
    }
    return true;
}

pid_t Start(const std::string& soak, RUN& run, unsigned frames, unsigned seed)
{
    const fs::path data = run.folder / "data";
    if (!Make_data(run.data_source, data, run.file, run.kind)) return -1;
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const std::string out = (run.folder / "stdout").string(), err = (run.folder / "stderr").string();
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) std::_Exit(126);
    const std::string frames_arg = std::to_string(frames), seed_arg = std::to_string(seed), data_arg = data.string();
    execl(soak.c_str(), soak.c_str(), "--seed", seed_arg.c_str(), "--frames", frames_arg.c_str(), "--data",
          data_arg.c_str(), "--sound", "--intro", "--tour", static_cast<char*>(nullptr));
    std::_Exit(127);
}

// Why the finished run failed, or "" when it passed.
std::string Judge(const RUN& run, int status)
{
    const std::string out = Read_all(run.folder / "stdout"), err = Read_all(run.folder / "stderr");
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (err.find("runtime error") != std::string::npos || err.find("Sanitizer") != std::string::npos)
        return "a sanitizer report";
    const size_t at = out.find(" games,");
    size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(out[start - 1]))) --start;
    if (at == std::string::npos || start == at || std::stoul(out.substr(start, at - start)) == 0)
        return "no game was played";
    if (err.find(run.file) == std::string::npos) return "no message names the file";
    return "";
}

void Usage(FILE* to)
{
    std::fprintf(to,
                 "usage: brinefall_broken_files --soak PATH --data DIR [--frames N] [--jobs J]\n"
                 "                              [--kinds empty,cut,half,garbage] [--rotate] [--every K]\n"
                 "                              [--only NAME]\n");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string soak, only;
    fs::path data;
    unsigned frames = 1500, jobs = std::max(1u, std::thread::hardware_concurrency());
    bool kinds[KINDS] = {true, true, true, true};
    bool rotate = false;
    unsigned every = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--soak" && has_value) soak = argv[++i];
        else if (a == "--data" && has_value) data = argv[++i];
        else if (a == "--only" && has_value) only = argv[++i];
        else if (a == "--frames" && has_value) frames = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--jobs" && has_value) jobs = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--every" && has_value) every = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--rotate") rotate = true;
        else if (a == "--kinds" && has_value) {
            std::fill(std::begin(kinds), std::end(kinds), false);
            std::stringstream list(argv[++i]);
            std::string k;
            while (std::getline(list, k, ',')) {
                const auto* it = std::find_if(std::begin(kind_names), std::end(kind_names),
                                              [&](const char* n) { return k == n; });
                if (it == std::end(kind_names)) {
                    Usage(stderr);
                    return 2;
                }
                kinds[it - std::begin(kind_names)] = true;
            }
        } else {
            Usage(a == "--help" ? stdout : stderr);
            return a == "--help" ? 0 : 2;
        }
    }
    if (soak.empty() || data.empty() || frames == 0 || jobs == 0 || every == 0 || !fs::is_directory(data)) {
        Usage(stderr);
        return 2;
    }

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data))
        // Dot files are the forge's own notes, not read by the game.
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.' &&
            (only.empty() || entry.path().filename() == only))
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    if (every > 1) {
        std::vector<std::string> kept;
        for (size_t f = 0; f < files.size(); f += every) kept.push_back(files[f]);
        files.swap(kept);
    }
    std::vector<KIND> chosen;
    for (int k = 0; k < KINDS; ++k)
        if (kinds[k]) chosen.push_back(static_cast<KIND>(k));
    if (files.empty() || chosen.empty()) {
        std::fprintf(stderr, "brinefall_broken_files: nothing to break in %s\n", data.c_str());
        return 2;
    }

    char scratch_name[] = "/tmp/brinefall_broken.XXXXXX";
    if (!mkdtemp(scratch_name)) {
        std::perror("brinefall_broken_files: mkdtemp");
        return 2;
    }
    const fs::path scratch = scratch_name;
    std::vector<RUN> runs;
    for (size_t f = 0; f < files.size(); ++f) {
        for (size_t k = 0; k < chosen.size(); ++k) {
            if (rotate && k != f % chosen.size()) continue;
            RUN run;
            run.file = files[f];
            run.kind = chosen[k];
            run.folder = scratch / (run.file + "." + kind_names[run.kind]);
            run.data_source = data;
            runs.push_back(run);
        }
    }

    const auto started = std::chrono::steady_clock::now();
    std::map<pid_t, size_t> running;
    size_t next = 0, failed = 0;
    std::error_code ec;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < jobs) {
            RUN& run = runs[next];
            const pid_t pid = Start(soak, run, frames, static_cast<unsigned>(next + 1));
            if (pid < 0) {
                std::fprintf(stderr, "%s (%s): cannot set up its folder or start the game\n", run.file.c_str(),
                             kind_names[run.kind]);
                ++failed;
            } else {
                running[pid] = next;
            }
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) break;
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        const RUN& run = runs[it->second];
        running.erase(it);
        const std::string why = Judge(run, status);
        if (!why.empty()) {
            ++failed;
            std::fprintf(stderr, "%s (%s): %s; its output is kept in %s\n", run.file.c_str(), kind_names[run.kind],
                         why.c_str(), run.folder.c_str());
        } else {
            fs::remove_all(run.folder, ec);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu runs over %zu files, %u flips each: %zu failed, in %.1f s\n", runs.size(), files.size(), frames,
                failed, seconds);
    if (failed == 0) fs::remove_all(scratch, ec);
    return failed == 0 ? 0 : 1;
}
