#pragma once
// A path in the system's own form: bytes on Linux (UTF-8 by convention),
// UTF-16 on Windows, as the "W" calls take it. A path is only ever made on
// purpose, from the system's own string or from a code page 1251 text through
// native_path(), so a record file's text never turns into a path unnoticed,
// and no conversion goes through the C++ library's locale.
#include <utility>

// The system's string for paths, NativePathString, and the separator of a
// path's names, kPathSeparator (also in the code page 1251 texts of paths):
// the header of the system's include folder.
#include "zorvan/path_string.h"

namespace zorvan {

class Path {
  public:
    using String = NativePathString;
    using Char = String::value_type;
    static constexpr Char kSeparator = static_cast<Char>(kPathSeparator);

    Path() = default;
    explicit Path(String native) : native_(std::move(native)) {}

    const String& native() const { return native_; }
    const Char* c_str() const { return native_.c_str(); }
    bool empty() const { return native_.empty(); }

    // This path, a separator and `name` (already in the system's form).
    Path joined(const String& name) const {
        String path = native_;
        path += kSeparator;
        path += name;
        return Path(std::move(path));
    }

    friend bool operator==(const Path&, const Path&) = default;

  private:
    String native_;
};

}  // namespace zorvan
