/* The Windows scanner's job as a small C program would do it, the floor the
 * real scanner is timed against under the same Wine: reads the scan list
 * FOLDER\config-c.zrx (code page 1251) three lines at a time, asks
 * GetFileAttributesW of the first path and, when it names no plain file, of
 * the second, writes the names found to FOLDER\peer.zrx (staged, flushed,
 * moved over, as the scanner does) and prints how many it found. With "beep"
 * it first sounds the system beep as the scanner does, which under Wine costs
 * a fixed few tens of milliseconds (user32's start and the sound).
 * Usage: attributes_loop FOLDER [beep] */
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

static int plain_file(const char* path) {
    wchar_t wide[32768];
    if (path[0] == '\0' || MultiByteToWideChar(1251, 0, path, -1, wide, 32768) == 0) return 0;
    const DWORD attributes = GetFileAttributesW(wide);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

/* user32 is loaded here, not imported, so that the bare loop never pays its start. */
static void sound_beep(void) {
    typedef BOOL(WINAPI * Beep)(UINT);
    HMODULE user32 = LoadLibraryW(L"user32.dll");
    Beep message_beep = user32 ? (Beep)(void*)GetProcAddress(user32, "MessageBeep") : NULL;
    if (message_beep) message_beep(MB_OK);
}

/* One line without its CR LF; 0 at the end of the list. */
static int read_line(FILE* list, char* line, int size) {
    if (fgets(line, size, list) == NULL) return 0;
    size_t length = strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
    line[length] = '\0';
    return 1;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && !(argc == 3 && wcscmp(argv[2], L"beep") == 0)) return 2;
    if (argc == 3) sound_beep();
    wchar_t list_path[MAX_PATH], staged_path[MAX_PATH], findings_path[MAX_PATH];
    _snwprintf(list_path, MAX_PATH, L"%ls\\config-c.zrx", argv[1]);
    _snwprintf(staged_path, MAX_PATH, L"%ls\\peer.zrx.part", argv[1]);
    _snwprintf(findings_path, MAX_PATH, L"%ls\\peer.zrx", argv[1]);
    FILE* list = _wfopen(list_path, L"rb");
    FILE* findings = _wfopen(staged_path, L"wb");
    if (list == NULL || findings == NULL) return 1;
    static char name[65536], first[65536], second[65536];
    long found = 0;
    while (read_line(list, name, sizeof name) && read_line(list, first, sizeof first) &&
           read_line(list, second, sizeof second)) {
        if (plain_file(first) || plain_file(second)) {
            fprintf(findings, "%s\r\n", name);
            ++found;
        }
    }
    if (fflush(findings) != 0) return 1;
    FlushFileBuffers((HANDLE)_get_osfhandle(_fileno(findings)));
    if (fclose(findings) != 0) return 1;
    if (!MoveFileExW(staged_path, findings_path, MOVEFILE_REPLACE_EXISTING)) return 1;
    printf("%ld\n", found);
    return 0;
}
