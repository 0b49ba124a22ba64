#include "zorvan/text_rules.h"

#include <array>

#include "byte_chunks.h"

namespace zorvan {
namespace {

// Capital letters of the code page outside A-Z and А-Я, each with its small
// letter: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ. All of them lie in 0x80-0xBF.
struct LetterPair {
    unsigned char capital, small;
};
constexpr LetterPair kOtherCapitals[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

using FoldTable = std::array<unsigned char, 256>;

constexpr FoldTable make_fold_table() {
    FoldTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool regular_capital = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF);
        table[byte] = static_cast<unsigned char>(regular_capital ? byte + 0x20 : byte);
    }
    for (const LetterPair& pair : kOtherCapitals) table[pair.capital] = pair.small;
    return table;
}

constexpr FoldTable kFold = make_fold_table();

void fold_bytes(const char* text, char* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<char>(kFold[static_cast<unsigned char>(text[i])]);
    }
}

// A-Z and А-Я move up by 0x20, sixteen bytes at once; a chunk holding a byte
// of 0x80-0xBF, where the other capitals lie, goes through the table.
void fold_chunk(const char* text, char* out) {
    const Chunk bytes = load_chunk(text);
    if (any_set((bytes & chunk_of(0xC0)) == chunk_of(0x80))) {
        fold_bytes(text, out, kChunkSize);
        return;
    }
    const ChunkMask latin = (bytes - chunk_of('A')) < chunk_of(26);
    const ChunkMask cyrillic = (bytes - chunk_of(0xC0)) < chunk_of(32);
    store_chunk(out, bytes + (chunk_of_mask(latin | cyrillic) & chunk_of(0x20)));
}

}  // namespace

char lower_case(char c) {
    return static_cast<char>(kFold[static_cast<unsigned char>(c)]);
}

std::string lower_case(std::string_view text) {
    std::string out(text.size(), '\0');
    lower_case_into(text, out.data());
    return out;
}

void lower_case_into(std::string_view text, char* out) {
    std::size_t pos = 0;
    for (; pos + kChunkSize <= text.size(); pos += kChunkSize) fold_chunk(text.data() + pos, out + pos);
    fold_bytes(text.data() + pos, out + pos, text.size() - pos);
}

}  // namespace zorvan
