#include "zorvan/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorvan {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
// 0x98 has no character in the code page and stands for U+0098.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char32_t kInvalid = 0xFFFFFFFF;

char16_t code_point_of(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return b;
    if (b < 0xC0) return kUpperHalf[b - 0x80];
    return static_cast<char16_t>(0x0410 + (b - 0xC0));
}

// The byte for a code point, or empty when the code page has none.
std::optional<char> byte_of(char32_t code) {
    if (code < 0x80) return static_cast<char>(code);
    if (code >= 0x0410 && code <= 0x044F) return static_cast<char>(0xC0 + (code - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == code) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos] and moves pos past it; kInvalid for
// a malformed, overlong or surrogate sequence (pos then moves by one byte).
char32_t next_utf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, code = lead & 0x07, least = 0x10000;
    } else {
        return kInvalid;
    }
    if (text.size() - pos < static_cast<std::size_t>(length)) return kInvalid;
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return kInvalid;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
    pos += length;
    return code;
}

// Decodes one UTF-16 unit or surrogate pair; kInvalid for an unpaired surrogate.
char32_t next_utf16(std::u16string_view text, std::size_t& pos) {
    const char32_t unit = text[pos++];
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    if (unit >= 0xDC00 || pos == text.size()) return kInvalid;
    const char32_t low = text[pos];
    if (low < 0xDC00 || low > 0xDFFF) return kInvalid;
    ++pos;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

// Converts every character with `decode`; an unstorable or invalid one either
// ends the conversion (strict) or becomes '?'.
template <typename Text, typename Decode>
std::optional<std::string> to_cp1251(Text text, Decode decode, bool strict) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = decode(text, pos);
        const std::optional<char> byte = code == kInvalid ? std::nullopt : byte_of(code);
        if (!byte && strict) return std::nullopt;
        out += byte.value_or('?');
    }
    return out;
}

}  // namespace

void cp1251_to_utf8(std::string_view text, std::string& out) {
    out.clear();
    append_cp1251_as_utf8(text, out);
}

void append_cp1251_as_utf8(std::string_view text, std::string& out) {
    // Paths are mostly ASCII, which is the same in both.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        out.append(text);
        return;
    }
    for (char c : text) append_utf8(out, code_point_of(c));
}

std::string cp1251_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    cp1251_to_utf8(text, out);
    return out;
}

std::u16string cp1251_to_utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out += code_point_of(c);
    return out;
}

std::optional<std::string> utf8_to_cp1251(std::string_view utf8) {
    return to_cp1251(utf8, next_utf8, true);
}

std::optional<std::string> utf16_to_cp1251(std::u16string_view utf16) {
    return to_cp1251(utf16, next_utf16, true);
}

std::string cp1251(std::string_view utf8_literal) {
    return *to_cp1251(utf8_literal, next_utf8, false);
}

std::string cp1251(std::u16string_view utf16) {
    return *to_cp1251(utf16, next_utf16, false);
}

}  // namespace zorvan
