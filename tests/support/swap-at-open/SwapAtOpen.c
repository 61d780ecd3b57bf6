// Preloaded into the program by tests: on the first open of a file named MORVANT_SWAP_AT_OPEN_NAME (the last
// component of the path opened), whatever stands there is replaced by a symbolic link to
// MORVANT_SWAP_AT_OPEN_TARGET just before the open is made, as someone who may write the folder could do
// between the program's look at the name and its open. Every other open passes unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int swapped;

static void SwapIfNamed(const char* path) {
    const char* name = getenv("MORVANT_SWAP_AT_OPEN_NAME");
    const char* target = getenv("MORVANT_SWAP_AT_OPEN_TARGET");
    if (swapped || path == NULL || name == NULL || target == NULL) {
        return;
    }
    const char* slash = strrchr(path, '/');
    if (strcmp(slash == NULL ? path : slash + 1, name) != 0) {
        return;
    }
    swapped = 1;
    char link[4096];
    if (snprintf(link, sizeof link, "%s.swap-at-open", path) >= (int)sizeof link) {
        return;
    }
    unlink(link);
    if (symlink(target, link) != 0 || rename(link, path) != 0) {
        unlink(link);
    }
}

static mode_t ModeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(args, int) : 0;
}

#define SWAP_OPEN(name)                                                                               \
    int name(const char* path, int flags, ...) {                                                      \
        va_list args;                                                                                 \
        va_start(args, flags);                                                                        \
        const mode_t mode = ModeOf(flags, args);                                                      \
        va_end(args);                                                                                 \
        SwapIfNamed(path);                                                                            \
        int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name); \
        return real(path, flags, mode);                                                               \
    }

#define SWAP_OPENAT(name)                                                 \
    int name(int dir, const char* path, int flags, ...) {                 \
        va_list args;                                                     \
        va_start(args, flags);                                            \
        const mode_t mode = ModeOf(flags, args);                          \
        va_end(args);                                                     \
        SwapIfNamed(path);                                                \
        int (*real)(int, const char*, int, ...) =                         \
            (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, #name); \
        return real(dir, path, flags, mode);                              \
    }

SWAP_OPEN(open)
SWAP_OPEN(open64)
SWAP_OPENAT(openat)
SWAP_OPENAT(openat64)

// What fortified callers reach instead of open (they pass no mode).
int __open_2(const char* path, int flags) {
    return open(path, flags);
}
int __open64_2(const char* path, int flags) {
    return open64(path, flags);
}
int __openat_2(int dir, const char* path, int flags) {
    return openat(dir, path, flags);
}
int __openat64_2(int dir, const char* path, int flags) {
    return openat64(dir, path, flags);
}
