#pragma once
// Key codes a KeyPress reaction receives for the keys that type no character.
namespace forms {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

}  // namespace forms
