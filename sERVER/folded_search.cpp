#include "folded_search.h"

#include <array>

#include "zorvan/text_rules.h"

namespace zorvan::server {
namespace {

using FoldTable = std::array<unsigned char, 256>;

const FoldTable& fold_table() {
    static const FoldTable table = [] {
        FoldTable t{};
        for (int byte = 0; byte < 256; ++byte) {
            t[byte] = static_cast<unsigned char>(lower_case(static_cast<char>(byte)));
        }
        return t;
    }();
    return table;
}

unsigned char folded(const FoldTable& fold, char c) {
    return fold[static_cast<unsigned char>(c)];
}

}  // namespace

bool contains_folded(std::string_view big, std::string_view lower_little) {
    if (lower_little.size() > big.size()) return false;
    if (lower_little.empty()) return true;
    const FoldTable& fold = fold_table();
    const unsigned char first = static_cast<unsigned char>(lower_little.front());
    const std::size_t last_start = big.size() - lower_little.size();
    for (std::size_t p = 0; p <= last_start; ++p) {
        if (folded(fold, big[p]) != first) continue;
        std::size_t k = 1;
        while (k < lower_little.size() &&
               folded(fold, big[p + k]) == static_cast<unsigned char>(lower_little[k])) {
            ++k;
        }
        if (k == lower_little.size()) return true;
    }
    return false;
}

}  // namespace zorvan::server
