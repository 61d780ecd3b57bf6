// Loaded into the service with LD_PRELOAD by the whole-tick benchmark: counts the flushes (fsync, fdatasync)
// by what they flush and the TCP connections the process opens, times both and the waits on those
// connections, and writes the figures to the file FLUSH_COUNTER_OUT names when the process ends. The product
// itself counts nothing.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

// What a flush is of, by the name of its file.
enum Kind { kFolder, kDatabase, kDatabaseJournal, kWriteBackJournal, kDocument, kOther, kKinds };
// Indexed by Kind, so the order of these names must follow the enum; Report prints them.
static const char* const kKindNames[kKinds] = {
    "folder", "database", "database-journal", "writeback-journal", "document", "other"};

// A count and a total duration in nanoseconds for each kind, atomic because any thread of the
// service may flush.
static atomic_llong flushes[kKinds];
static atomic_llong flushNanos[kKinds];
static atomic_llong connects;
static atomic_llong connectNanos;
static atomic_llong networkNanos;  // in send, recv and poll on the TCP connections

// The process's TCP sockets, by descriptor (those beyond the table are not timed).
#define kSockets 4096
// One flag per descriptor: connect sets it for an IPv4 or IPv6 address, and close clears it, so a
// number reused for a file is not timed as network.
static atomic_char tcp[kSockets];

// Monotonic time in nanoseconds: 2 s and 5 ns give 2000000005.
static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// A text shorter than the tail never matches, which keeps text + a - b inside the string.
static int EndsWith(const char* text, const char* tail) {
    const size_t a = strlen(text), b = strlen(tail);
    return a >= b && strcmp(text + a - b, tail) == 0;
}

// Directories are told by fstat; any other descriptor is named through its /proc/self/fd link,
// e.g. "/tmp/x/demo.db-wal" counts as database-journal.
static enum Kind KindOf(int fd) {
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        return kFolder;
    }
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink does not end the path with a NUL, so one byte is kept free for the terminator
    // written below.
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) {
        return kOther;
    }
    path[n] = '\0';
    if (EndsWith(path, "-journal") || EndsWith(path, "-wal") || EndsWith(path, "-shm")) {
        return kDatabaseJournal;
    }
    if (EndsWith(path, ".db")) {
        return kDatabase;
    }
    if (EndsWith(path, "writeback.journal")) {
        return kWriteBackJournal;
    }
    if (EndsWith(path, ".xml") || EndsWith(path, ".zip")) {
        return kDocument;
    }
    return kOther;
}

// Runs after the real call has returned; the timed span also covers KindOf's fstat and readlink.
static int Flushed(int fd, int result, long long start) {
    const enum Kind kind = KindOf(fd);
    atomic_fetch_add(&flushes[kind], 1);
    atomic_fetch_add(&flushNanos[kind], Now() - start);
    return result;
}

// RTLD_NEXT finds the next definition of the name after this library, the one the interposed
// function forwards to, cast to that function's own pointer type.
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int fsync(int fd) {
    // Resolved on the first call and kept in a static.
    static __typeof__(&fsync) real;
    if (!real)
        real = REAL(fsync);
    const long long start = Now();
    return Flushed(fd, real(fd), start);
}

int fdatasync(int fd) {
    static __typeof__(&fdatasync) real;
    if (!real)
        real = REAL(fdatasync);
    const long long start = Now();
    return Flushed(fd, real(fd), start);
}

int connect(int fd, const struct sockaddr* address, socklen_t length) {
    static __typeof__(&connect) real;
    if (!real)
        real = REAL(connect);
    // Only IPv4 and IPv6 addresses count, so Unix-domain connections are not counted; the call is
    // counted and timed whatever its result.
    const int inet = address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
    const long long start = Now();
    const int result = real(fd, address, length);
    if (inet) {
        atomic_fetch_add(&connects, 1);
        atomic_fetch_add(&connectNanos, Now() - start);
        if (fd >= 0 && fd < kSockets) {
            atomic_store(&tcp[fd], 1);
        }
    }
    return result;
}

int close(int fd) {
    static __typeof__(&close) real;
    if (!real)
        real = REAL(close);
    // The flag is cleared before the real close, so the descriptor number is no longer taken for
    // TCP once it can be reused.
    if (fd >= 0 && fd < kSockets) {
        atomic_store(&tcp[fd], 0);
    }
    return real(fd);
}

static int IsTcp(int fd) {
    return fd >= 0 && fd < kSockets && atomic_load(&tcp[fd]);
}

ssize_t send(int fd, const void* data, size_t size, int flags) {
    static __typeof__(&send) real;
    if (!real)
        real = REAL(send);
    const long long start = Now();
    const ssize_t result = real(fd, data, size, flags);
    if (IsTcp(fd)) {
        atomic_fetch_add(&networkNanos, Now() - start);
    }
    return result;
}

ssize_t recv(int fd, void* data, size_t size, int flags) {
    static __typeof__(&recv) real;
    if (!real)
        real = REAL(recv);
    const long long start = Now();
    const ssize_t result = real(fd, data, size, flags);
    if (IsTcp(fd)) {
        atomic_fetch_add(&networkNanos, Now() - start);
    }
    return result;
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
    static __typeof__(&poll) real;
    if (!real)
        real = REAL(poll);
    int onTcp = 0;
    // The loop stops at the first TCP descriptor; the whole wait counts as network time if any
    // polled descriptor is TCP.
    for (nfds_t i = 0; i < count && !onTcp; ++i) {
        onTcp = IsTcp(fds[i].fd);
    }
    const long long start = Now();
    const int result = real(fds, count, timeout);
    if (onTcp) {
        atomic_fetch_add(&networkNanos, Now() - start);
    }
    return result;
}

// Runs as the library is unloaded at process exit; an unset or empty FLUSH_COUNTER_OUT, or a file
// that cannot be opened, writes nothing.
__attribute__((destructor)) static void Report(void) {
    const char* out = getenv("FLUSH_COUNTER_OUT");
    if (!out || !*out) {
        return;
    }
    FILE* file = fopen(out, "w");
    if (!file) {
        return;
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        // One line per kind, as "flush database 12 3400000": the count, then the nanoseconds.
        fprintf(file, "flush %s %lld %lld\n", kKindNames[kind], atomic_load(&flushes[kind]),
                atomic_load(&flushNanos[kind]));
    }
    fprintf(file, "connect tcp %lld %lld\n", atomic_load(&connects), atomic_load(&connectNanos));
    fprintf(file, "network wait %lld\n", atomic_load(&networkNanos));
    fclose(file);
}
