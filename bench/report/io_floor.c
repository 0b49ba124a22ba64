/* The report's input and output with no work between, the floor the real
 * report is timed against: reads FOLDER/config-s.zrx and every
 * FOLDER/resultI.zrx that is there (I from 1 to COUNT) to their ends in
 * 128 KiB blocks, then writes PAGE_BYTES and TABLE_BYTES into two files under
 * temporary names in 64 KiB chunks, telling the disk to start writing every
 * MiB, syncs and renames each (and syncs the folder after each rename): the
 * system calls the report makes for its two files.
 * Prints the bytes it read and the bytes it wrote.
 * Usage: io_floor FOLDER COUNT PAGE_BYTES TABLE_BYTES */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char block[128 * 1024];

/* The file's length read to its end; 0 when it is not there. */
static long long read_whole(const char* path) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) return 0;
    long long total = 0;
    ssize_t got;
    while ((got = read(fd, block, sizeof block)) > 0) total += got;
    close(fd);
    if (got < 0) exit(1);
    return total;
}

static void sync_folder(const char* folder) {
    int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0 || fsync(fd) != 0 || close(fd) != 0) exit(1);
}

static void write_staged(const char* folder, const char* name, long long bytes) {
    char staged[4096], final[4096];
    snprintf(staged, sizeof staged, "%s/%s.part", folder, name);
    snprintf(final, sizeof final, "%s/%s", folder, name);
    int fd = open(staged, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) exit(1);
    long long unflushed = 0;
    for (long long left = bytes; left > 0;) {
        size_t chunk = left < 64 * 1024 ? (size_t)left : 64 * 1024;
        ssize_t written = write(fd, block, chunk);
        if (written <= 0) exit(1);
        left -= written;
        unflushed += written;
        if (unflushed >= 1024 * 1024) {
            sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            unflushed = 0;
        }
    }
    if (fsync(fd) != 0 || close(fd) != 0 || rename(staged, final) != 0) exit(1);
    sync_folder(folder);
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const char* folder = argv[1];
    int count = atoi(argv[2]);
    long long page_bytes = atoll(argv[3]), table_bytes = atoll(argv[4]);
    char path[4096];
    snprintf(path, sizeof path, "%s/config-s.zrx", folder);
    long long read_bytes = read_whole(path);
    for (int i = 1; i <= count; ++i) {
        snprintf(path, sizeof path, "%s/result%d.zrx", folder, i);
        read_bytes += read_whole(path);
    }
    memset(block, 'x', sizeof block);
    write_staged(folder, "floor.html", page_bytes);
    write_staged(folder, "floor.csv", table_bytes);
    printf("%lld %lld\n", read_bytes, page_bytes + table_bytes);
    return 0;
}
