#include "audio/espeak.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const espeak_path = BRINEFALL_ESPEAK_NG;

// Runs espeak-ng with these arguments and returns what it wrote on stdout;
// false when it cannot be started or fails. Its environment is empty, so
// no setting of the user's (a data path, a locale) changes what it says.
bool Run(std::vector<std::string> args, std::vector<uint8_t>& out)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    char* no_environment[] = {nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, espeak_path, &actions, nullptr, argv.data(), no_environment);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    uint8_t chunk[8192];
    ssize_t got;
    while ((got = read(fds[0], chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + got);
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && !out.empty();
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

// 16-bit mono PCM from espeak-ng's stream (whose sizes are left open, so
// the data runs to the end of what was read).
bool Parse(const std::vector<uint8_t>& b, synth::Buf& samples, int& rate)
{
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int bits = 0, channels = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le(b, at + 4, 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 24 <= b.size()) {
            channels = int(Le(b, at + 10, 2));
            rate = int(Le(b, at + 12, 4));
            bits = int(Le(b, at + 22, 2));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (bits != 16 || channels != 1 || rate <= 0) return false;
            for (size_t i = at + 8; i + 1 < b.size(); i += 2)
                samples.push_back(float(int16_t(uint16_t(Le(b, i, 2)))) / 32768.0f);
            return !samples.empty();
        }
        if (size > b.size() - at - 8) return false;
        at += 8 + size + (size & 1);
    }
    return false;
}

std::vector<std::string> Args(const ESPEAK_LINE& line)
{
    // Every setting that shapes the sound is given rather than left to a
    // default: voice, pitch, speed, volume, word gap, text encoding.
    return {"--stdout", "-v", line.voice, "-p", std::to_string(line.pitch), "-s", std::to_string(line.speed),
            "-a", "100", "-g", "0", "-b", "1", line.text};
}

// The line as espeak-ng speaks it, at its own rate.
synth::Buf Raw(const ESPEAK_LINE& line, int& from_rate)
{
    std::vector<std::string> args = Args(line);
    args.insert(args.begin(), espeak_path);
    std::vector<uint8_t> raw;
    synth::Buf b;
    from_rate = 0;
    if (!Run(args, raw)) {
        std::fprintf(stderr, "forge: %s did not speak \"%s\"\n", espeak_path, line.text);
        return {};
    }
    if (!Parse(raw, b, from_rate)) {
        std::fprintf(stderr, "forge: %s gave no 16-bit mono sound for \"%s\"\n", espeak_path, line.text);
        return {};
    }
    return b;
}

}  // namespace

synth::Buf Espeak_say(const ESPEAK_LINE& line, int rate)
{
    int from = 0;
    synth::Buf b = Raw(line, from);
    if (b.empty()) return {};
    return synth::Convert_rate(std::move(b), from, rate);
}
