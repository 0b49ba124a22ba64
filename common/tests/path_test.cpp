// The path type: made only on purpose, joined with the system's separator,
// and shown in code page 1251 or UTF-8 whatever characters its names hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

// A code page 1251 text becomes a path only through native_path().
static_assert(!std::is_convertible_v<std::string, Path>);
static_assert(!std::is_convertible_v<std::string_view, Path>);
static_assert(!std::is_convertible_v<const char*, Path>);

std::string utf8_of(std::u8string_view text) {
    return {text.begin(), text.end()};
}

// The system's own form of a UTF-8 name, made by the C++ library's own rules.
Path system_form(std::u8string_view utf8) {
    return testing::native_of(std::filesystem::path(utf8));
}

TEST(Path, SpellsEveryNameAsTheSystemDoes) {
    const struct {
        const char* name;
        std::u8string_view utf8;
        std::string shown;  // code page 1251, as a message shows it
    } cases[] = {
        {"Latin", u8"games/doom.exe", "games/doom.exe"},
        {"Cyrillic", u8"Игры/Сапёр.exe", cp1251("Игры/Сапёр.exe")},
        {"the code page's upper half", u8"№ Ђ €‰ ЎЈ", cp1251("№ Ђ €‰ ЎЈ")},
        {"outside the code page", u8"Müller", "M?ller"},
        {"CJK", u8"日本", "??"},
        {"a pair of UTF-16 surrogates", u8"\U0001F3AE.exe", "?.exe"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Path path = system_form(row.utf8);
        EXPECT_EQ(shown_path(path), row.shown);
        EXPECT_EQ(utf8_path(path), utf8_of(row.utf8));
        if (row.shown.find('?') == std::string::npos) {
            EXPECT_EQ(native_path(row.shown), path);
        }
    }
}

TEST(Path, JoinsANameWithTheSystemsSeparator) {
    const Path file = data_file_path(system_form(u8"日本"), cp1251("список.zrx"));
    EXPECT_EQ(utf8_path(file), utf8_of(u8"日本") + kPathSeparator + utf8_of(u8"список.zrx"));
}

}  // namespace
}  // namespace zorvan
