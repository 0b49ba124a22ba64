/* A file system for the tests that shows a backing folder as it is, except
 * that it stalls where a marker beside an entry says so, as a computer that
 * is off stalls a network path:
 *   NAME.hang  every lookup of NAME (and of anything under it) never answers;
 *   NAME.slow  every read of the file NAME waits 20 ms first;
 *   NAME.broken  every read of the file NAME fails (EIO).
 * It has no calls that write: nothing can be made or changed in it. A lookup
 * holds its folder until it is answered, so a stalling entry stalls every
 * lookup in the same folder too (as a hung share does).
 *
 *   stalling_fs BACKING MOUNTPOINT [fuse options]   (runs in the foreground)
 */
#define FUSE_USE_VERSION 31
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char backing[PATH_MAX];
#define LONG_PATH (2 * PATH_MAX + 16) /* the backing folder, a path in the mount, a suffix */

static void backing_path(char *out, const char *path, const char *suffix) {
    snprintf(out, LONG_PATH, "%s%s%s", backing, path, suffix);
}

static int has_marker(const char *path, const char *suffix) {
    char marked[LONG_PATH];
    backing_path(marked, path, suffix);
    return access(marked, F_OK) == 0;
}

/* Never answers when the path or a folder on its way is marked to hang. */
static void stall_if_marked(const char *path) {
    char prefix[PATH_MAX];
    for (const char *slash = strchr(path + 1, '/');; slash = strchr(slash + 1, '/')) {
        size_t length = slash ? (size_t)(slash - path) : strlen(path);
        snprintf(prefix, sizeof prefix, "%.*s", (int)length, path);
        if (length > 1 && has_marker(prefix, ".hang"))
            for (;;) pause();
        if (!slash) return;
    }
}

static int fs_getattr(const char *path, struct stat *info, struct fuse_file_info *file) {
    (void)file;
    char real[LONG_PATH];
    stall_if_marked(path);
    backing_path(real, path, "");
    return lstat(real, info) == 0 ? 0 : -errno;
}

static int fs_readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset,
                      struct fuse_file_info *file, enum fuse_readdir_flags flags) {
    (void)offset, (void)file, (void)flags, (void)path;
    fill(buffer, ".", NULL, 0, 0);
    fill(buffer, "..", NULL, 0, 0);
    return 0;
}

static int fs_open(const char *path, struct fuse_file_info *file) {
    char real[LONG_PATH];
    stall_if_marked(path);
    backing_path(real, path, "");
    int fd = open(real, file->flags & O_ACCMODE);
    if (fd < 0) return -errno;
    file->fh = (uint64_t)fd;
    /* Every read of the caller comes here, none from a cache. */
    file->direct_io = has_marker(path, ".slow") || has_marker(path, ".broken");
    return 0;
}

static int fs_read(const char *path, char *buffer, size_t size, off_t offset,
                   struct fuse_file_info *file) {
    if (has_marker(path, ".broken")) return -EIO;
    if (has_marker(path, ".slow")) usleep(20000);
    ssize_t got = pread((int)file->fh, buffer, size, offset);
    return got < 0 ? -errno : (int)got;
}

static int fs_release(const char *path, struct fuse_file_info *file) {
    (void)path;
    close((int)file->fh);
    return 0;
}

static const struct fuse_operations operations = {
    .getattr = fs_getattr,
    .readdir = fs_readdir,
    .open = fs_open,
    .read = fs_read,
    .release = fs_release,
};

int main(int argc, char *argv[]) {
    if (argc < 3 || !realpath(argv[1], backing)) {
        fprintf(stderr, "usage: stalling_fs BACKING MOUNTPOINT [fuse options]\n");
        return 2;
    }
    argv[1] = argv[0];
    return fuse_main(argc - 1, argv + 1, &operations, NULL);
}
