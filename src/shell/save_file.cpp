/*
 * Replaces save files through a temporary copy. Save_file_replace carries one err value through
 * the write, the fsync, the close and the rename: the first failure sticks, later steps except the
 * close are skipped, and the temporary file is removed. Write_all is there for write_body
 * callbacks, which get only the descriptor.
 */
#include "shell/save_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/host.h"
#include "shell/options.h"

bool Write_all(int fd, const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as a failure, since retrying might never end.
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

namespace {

// Make the rename itself durable: flush the folder that holds the file.
void Sync_folder(const char* path)
{
    char folder[OPTION_PATH_MAX + 32];
    std::snprintf(folder, sizeof folder, "%s", path);
    char* slash = std::strrchr(folder, '/');
    // For "/scores.dat" the slash is the whole folder name and has to stay, or the name would be
    // empty.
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

}  // namespace

int Save_file_replace(const char* name, const char* what, int (*write_body)(int fd))
{
    char path[OPTION_PATH_MAX + 32], fresh[OPTION_PATH_MAX + 40], fresh_name[64];
    std::snprintf(fresh_name, sizeof fresh_name, "%s.new", name);
    if (!Save_path(name, path, sizeof path) || !Save_path(fresh_name, fresh, sizeof fresh))
        return 0;
    int fd = ::open(fresh, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "brinefall: cannot save %s to %s: %s\n", what, fresh, std::strerror(errno));
        return 0;
    }
    int err = write_body(fd);   // the failure's reason; 0 while all goes well
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    // The rename waits for the fsync; otherwise a power cut could leave the final name on a file
    // whose data never reached the disk.
    if (!err && std::rename(fresh, path) != 0)
        err = errno;
    if (err) {
        std::fprintf(stderr, "brinefall: cannot save %s to %s: %s\n", what, path, std::strerror(err));
        std::remove(fresh);
        return 0;
    }
    Sync_folder(path);
    Host_saves_written();
    return 1;
}
