#include "shell/scores.h"

#include "platform/host/host.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/input.h"
#include "shell/options.h"

static_assert(std::endian::native == std::endian::little, "the score file is little-endian");

SCORE_ENTRY high_scores[HIGH_SCORES];
int (*scores_save_fault)(int record) = nullptr;

int Scores_load()
{
    char path[OPTION_PATH_MAX + 32];
    if (!Save_path("scores.dat", path, sizeof path))
        return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;
    int whole = 0;
    for (SCORE_ENTRY& entry : high_scores) {
        SCORE_ENTRY next;
        if (std::fread(&next, 1, sizeof next, f) != sizeof next)
            break;
        entry = next;
        ++whole;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    std::fclose(f);
    if (size != static_cast<long>(sizeof high_scores))
        std::fprintf(stderr, "brinefall: %s holds %ld bytes, not %zu; %d whole entries of it are used\n", path, size,
                     sizeof high_scores, whole);
    return 1;
}

static bool Write_all(int fd, const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Make the rename itself durable: flush the folder that holds the file.
static void Sync_folder(const char* path)
{
    char folder[OPTION_PATH_MAX + 32];
    std::snprintf(folder, sizeof folder, "%s", path);
    char* slash = std::strrchr(folder, '/');
    if (slash == folder)
        slash[1] = 0;
    else if (slash)
        *slash = 0;
    else
        std::snprintf(folder, sizeof folder, ".");
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int Scores_save()
{
    char path[OPTION_PATH_MAX + 32], fresh[OPTION_PATH_MAX + 32];
    if (!Save_path("scores.dat", path, sizeof path) || !Save_path("scores.dat.new", fresh, sizeof fresh))
        return 0;
    int fd = ::open(fresh, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "brinefall: cannot save the high scores to %s: %s\n", fresh, std::strerror(errno));
        return 0;
    }
    int err = 0;   // the failure's reason; 0 while all goes well
    for (int i = 0; i < HIGH_SCORES && !err; ++i) {
        if (scores_save_fault && scores_save_fault(i))
            err = ENOSPC;
        else if (!Write_all(fd, &high_scores[i], sizeof high_scores[i]))
            err = errno ? errno : EIO;
    }
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && std::rename(fresh, path) != 0)
        err = errno;
    if (err) {
        std::fprintf(stderr, "brinefall: cannot save the high scores to %s: %s\n", path, std::strerror(err));
        std::remove(fresh);
        return 0;
    }
    Sync_folder(path);
    Host_saves_written();
    return 1;
}

int Key_first_pressed()
{
    for (int code = 0; code < 256; ++code)
        if (key_state[code])
            return code;
    return -1;
}
