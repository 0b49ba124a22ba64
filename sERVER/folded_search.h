#pragma once
// Case-insensitive search over code page 1251 bytes, for the catalogue filter.
#include <string_view>

namespace zorvan::server {

// True when `lower_little` (already in lower case) occurs in `big` once every
// letter of `big` is put in lower case. Folds byte by byte through a table,
// so no lower-case copy of `big` is made.
bool contains_folded(std::string_view big, std::string_view lower_little);

}  // namespace zorvan::server
