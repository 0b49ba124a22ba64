#include "win32/drive_presence.h"

#include <windows.h>

#include <array>

namespace zorvan::win32 {

namespace {

enum class Known : unsigned char { NotAsked, Present, Absent };

bool ask_system(char upper_letter) {
    const wchar_t root[] = {static_cast<wchar_t>(upper_letter), L':', L'\\', L'\0'};
    return GetDriveTypeW(root) != DRIVE_NO_ROOT_DIR;
}

}  // namespace

bool drive_present(char upper_letter) {
    static std::array<Known, 26> known{};
    Known& answer = known[static_cast<std::size_t>(upper_letter - 'A')];
    if (answer == Known::NotAsked)
        answer = ask_system(upper_letter) ? Known::Present : Known::Absent;
    return answer == Known::Present;
}

}  // namespace zorvan::win32
