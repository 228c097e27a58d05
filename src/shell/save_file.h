// Files of the save folder written whole or not at all.
#pragma once

#include <cstddef>

// Write all of data to fd (a short write is retried); false on failure.
bool Write_all(int fd, const void* data, size_t size);

// Replace the save folder's file `name`: write_body writes the new contents
// into "<name>.new" (returning 0, or the errno of its failure), which is
// flushed to the disk and renamed over the old file, and the folder is
// flushed too; a failure at any point leaves the old file whole. 1 on
// success; on failure "cannot save <what> to <path>: <reason>" on stderr, 0.
int Save_file_replace(const char* name, const char* what, int (*write_body)(int fd));
