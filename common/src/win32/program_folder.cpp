#include "zorvan/program_folder.h"

#include <windows.h>

#include <vector>

#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

// GetModuleFileNameW cuts a path that does not fit, so grow until it does.
std::wstring executable_path() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return {buffer.data(), length};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string program_folder() {
    const std::wstring path = executable_path();
    const std::size_t backslash = path.rfind(L'\\');
    if (backslash == std::wstring::npos) return narrow_text(path);
    std::string folder = narrow_text(std::wstring_view(path).substr(0, backslash));
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // a drive root keeps its backslash
    return folder;
}

bool is_root_folder(std::string_view folder) {
    if (folder.size() != 3 || folder[1] != ':' || folder[2] != '\\') return false;
    const char drive = folder[0];
    return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
}

}  // namespace zorvan
