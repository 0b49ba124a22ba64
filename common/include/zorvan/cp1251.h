#pragma once
// Texts inside the programs are the record files' own bytes, code page 1251.
// They are converted only at the edges: UTF-8 for Linux file names, terminals
// and FLTK, UTF-16 for the Win32 "W" calls. The unassigned byte 0x98 maps to
// U+0098 so that every byte survives a round trip.
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

std::string cp1251_to_utf8(std::string_view text);
// The same into out, whose storage is reused: for a conversion per path in a loop.
void cp1251_to_utf8(std::string_view text, std::string& out);
// The same appended to out.
void append_cp1251_as_utf8(std::string_view text, std::string& out);
std::u16string cp1251_to_utf16(std::string_view text);

// Empty optional when the text holds a character code page 1251 cannot store
// (or is not valid UTF-8 / UTF-16).
std::optional<std::string> utf8_to_cp1251(std::string_view utf8);
std::optional<std::string> utf16_to_cp1251(std::u16string_view utf16);

// A UTF-8 text known to be storable (the programs' own literals): converted,
// every unstorable character becoming '?'.
std::string cp1251(std::string_view utf8_literal);

// A UTF-16 text from the system (a file name, a typed text): converted, every
// unstorable character or unpaired surrogate becoming '?'.
std::string cp1251(std::u16string_view utf16);

}  // namespace zorvan
