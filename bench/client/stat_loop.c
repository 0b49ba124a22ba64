/* The scanner's job as a small C program would do it, the floor the real
 * scanner is timed against: reads the scan list FOLDER/config-c.zrx three
 * lines at a time, stat()s the first path and, when it names no plain file,
 * the second, writes the names found to FOLDER/peer.zrx (staged, synced,
 * renamed, as the scanner does) and prints how many it found.
 * Usage: stat_loop FOLDER */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int plain_file(const char* path) {
    struct stat info;
    return path[0] != '\0' && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

/* One line without its CR LF; 0 at the end of the list. */
static int read_line(FILE* list, char** line, size_t* size) {
    ssize_t length = getline(line, size, list);
    if (length < 0) return 0;
    while (length > 0 && ((*line)[length - 1] == '\n' || (*line)[length - 1] == '\r')) --length;
    (*line)[length] = '\0';
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char list_path[4096], staged_path[4096], findings_path[4096];
    snprintf(list_path, sizeof list_path, "%s/config-c.zrx", argv[1]);
    snprintf(staged_path, sizeof staged_path, "%s/peer.zrx.part", argv[1]);
    snprintf(findings_path, sizeof findings_path, "%s/peer.zrx", argv[1]);
    FILE* list = fopen(list_path, "rb");
    FILE* findings = fopen(staged_path, "wb");
    if (list == NULL || findings == NULL) return 1;
    char *name = NULL, *first = NULL, *second = NULL;
    size_t name_size = 0, first_size = 0, second_size = 0;
    long found = 0;
    while (read_line(list, &name, &name_size) && read_line(list, &first, &first_size) &&
           read_line(list, &second, &second_size)) {
        if (plain_file(first) || plain_file(second)) {
            fprintf(findings, "%s\r\n", name);
            ++found;
        }
    }
    if (fflush(findings) != 0 || fsync(fileno(findings)) != 0 || fclose(findings) != 0) return 1;
    if (rename(staged_path, findings_path) != 0) return 1;
    printf("%ld\n", found);
    return 0;
}
