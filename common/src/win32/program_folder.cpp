#include "zorvan/program_folder.h"

#include <windows.h>

#include <vector>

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

Path program_folder() {
    const std::wstring path = executable_path();
    const std::size_t backslash = path.rfind(L'\\');
    if (backslash == std::wstring::npos) return Path(path);
    std::wstring folder = path.substr(0, backslash);
    if (folder.size() == 2 && folder[1] == L':')
        folder += L'\\';  // a drive root keeps its backslash
    return Path(std::move(folder));
}

bool is_root_folder(const Path& folder) {
    const std::wstring& text = folder.native();
    if (text.size() != 3 || text[1] != L':' || text[2] != L'\\') return false;
    const wchar_t drive = text[0];
    return (drive >= L'A' && drive <= L'Z') || (drive >= L'a' && drive <= L'z');
}

}  // namespace zorvan
