#include "zorvan/file_lookup.h"

#include "zorvan/native_path.h"

namespace zorvan {

Lookup file_lookup(std::string_view cp1251_path) {
    return file_lookup(native_path(cp1251_path));
}

}  // namespace zorvan
