/* The floor of the collector benchmark (bench/collect/run): its job done by a
 * bare loop, each file read whole, written under a temporary name, synced,
 * given its source's time and renamed, one after another.
 *
 *   collect_copy_loop COUNT SOURCE_PREFIX TARGET_FOLDER
 * copies SOURCE_PREFIX<n>/result.zrx to TARGET_FOLDER/result<n>.zrx and
 * prints the files and bytes copied. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static long long copy_one(const char *from, const char *to, const char *temporary) {
    char block[65536];
    struct stat info;
    int in = open(from, O_RDONLY);
    if (in < 0 || fstat(in, &info) != 0) return -1;
    int out = open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return -1;
    long long total = 0;
    for (ssize_t got; (got = read(in, block, sizeof block)) > 0; total += got)
        if (write(out, block, (size_t)got) != got) return -1;
    const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    if (fsync(out) != 0 || futimens(out, times) != 0 || close(out) != 0) return -1;
    close(in);
    return rename(temporary, to) == 0 ? total : -1;
}

int main(int argc, char **argv) {
    if (argc != 4) return 2;
    int count = atoi(argv[1]);
    long long bytes = 0;
    char from[4096], to[4096], temporary[4200];
    for (int n = 1; n <= count; ++n) {
        snprintf(from, sizeof from, "%s%d/result.zrx", argv[2], n);
        snprintf(to, sizeof to, "%s/result%d.zrx", argv[3], n);
        snprintf(temporary, sizeof temporary, "%s.part", to);
        long long copied = copy_one(from, to, temporary);
        if (copied < 0) return 1;
        bytes += copied;
    }
    printf("%d %lld\n", count, bytes);
    return 0;
}
