#include "path_names.h"

#include <windows.h>

namespace zorvan::collect {

Path absolute_path(const Path& path) {
    const std::wstring& name = path.native();
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) return Path(full.substr(0, length));
        full.resize(length);
    }
}

bool same_path_name(const NativePathString& left, const NativePathString& right) {
    return CompareStringOrdinal(left.c_str(), static_cast<int>(left.size()), right.c_str(),
                                static_cast<int>(right.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace zorvan::collect
