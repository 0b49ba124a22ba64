// The whole-run searches must answer as the line rules and text rules do line
// by line, wherever the blocks cut the file and wherever a chunk of sixteen
// bytes begins.
#include "zorvan/line_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "zorvan/cp1251.h"
#include "zorvan/line_reader.h"
#include "zorvan/testing/temp_folder.h"
#include "zorvan/text_rules.h"

namespace zorvan {
namespace {

using Lines = std::vector<std::string>;

const std::size_t kBlockSizes[] = {1, 2, 3, 5, 17, LineBlocks::kBlockSize};

Lines lines_of(const Path& path) {
    LineReader reader(path);
    Lines lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    return lines;
}

// The runs of the file at `path`, each handed to `search`.
template <class Search>
void for_each_run(const Path& path, std::size_t block_size, Search search) {
    LineBlocks blocks(block_size);
    ASSERT_TRUE(blocks.open(path));
    for (std::string_view lines; blocks.next(lines);) search(lines);
    EXPECT_FALSE(blocks.failed());
}

const std::string kLongName(40, 'D');  // longer than two chunks

const std::string kFiles[] = {
    "", "a", "a\r\n", "a\r\nb", "a\r\n\r\nb", "a\rb\r", "a\nb\r\n", "\r\n\r\n", "\r\r\n\n",
    "\n\r\n\r", "Doom\r\nDoom", "Doom\r\nDoom\r\n", "Do\r\nom\r", "a\r\n\r\n\r\n",
    "xDoom\r\nDoomx\r\nDoom\nDoom\r\n", "0123456789abcdeDoom\r\n0123456789abcdefDoom\rDoom",
    kLongName + "\r\n" + kLongName + "D\r\n" + kLongName,
    // Terminators on both sides of a chunk's end.
    std::string(15, 'x') + "\r\n" + std::string(14, 'y') + "\r\r\nz"};

TEST(LineSearch, CountsEqualLinesAsTheLineReaderReadsThem) {
    const std::string names[] = {"", "a", "b", "\n", "a\nb", "\nb", "Doom", "Do", "\r", kLongName};
    testing::TempFolder folder;
    for (const std::string& bytes : kFiles) {
        folder.write("result1.zrx", bytes);
        const Lines lines = lines_of(folder.native("result1.zrx"));
        for (const std::string& name : names) {
            const auto expected = std::count(lines.begin(), lines.end(), name);
            for (std::size_t block : kBlockSizes) {
                long long count = 0;
                for_each_run(folder.native("result1.zrx"), block,
                             [&](std::string_view run) { count += count_equal_lines(run, name); });
                EXPECT_EQ(count, expected)
                    << "file [" << bytes << "] name [" << name << "] block " << block;
            }
        }
    }
}

TEST(LineSearch, FindsLinesHoldingTheTextInAnyLetterCase) {
    // An empty text: every line.
    const std::string texts[] = {"",     "a",    "oo",      "DOOM",       "\n",         "\nb",
                                 "a\nb", "om\r", kLongName, cp1251("ёЖ"), cp1251("ўа"), "doo\n"};
    std::vector<std::string> files(std::begin(kFiles), std::end(kFiles));
    files.push_back(cp1251("Ёжик\r\nЁЖИК в тумане\r\nежик\r\nёжик ЁЖ"));
    // Lines holding the text thick enough for the search to read the rest
    // of the run chunk by chunk, from after the first of them on.
    std::string thick = "Doom\r\n";
    for (int i = 0; i < 40; ++i) thick += "xDoom\r\nDoomx\rDo\nom\r\n\r\naDOOMb oo\r\n";
    files.push_back(thick + "Doom");
    // Runs of several spans of 64 bytes with the text, its near misses and
    // the terminators at every place of a span; Ў and ў differ in two bits.
    for (std::size_t at = 0; at < 70; at += 3) {
        files.push_back(std::string(at, 'x') + "aDOOMb\r\n" + std::string(150, 'y') + "oo\r" +
                        std::string(at, 'z') + cp1251("Ёж ёЖ Ўа\r\n") + std::string(70, 'q') +
                        "om\r\n\r\nDoo" + std::string(at, '\n') + "m");
    }
    testing::TempFolder folder;
    for (const std::string& bytes : files) {
        folder.write("config-s.zrx", bytes);
        for (const std::string& text : texts) {
            Lines expected;
            for (const std::string& line : lines_of(folder.native("config-s.zrx"))) {
                if (lower_case(line).find(lower_case(text)) != std::string::npos) {
                    expected.push_back(line);
                }
            }
            for (std::size_t block : kBlockSizes) {
                Lines found;
                LinesContaining search(text);
                for_each_run(folder.native("config-s.zrx"), block, [&](std::string_view run) {
                    std::vector<std::string_view> in_run;
                    search.search(run, in_run);
                    found.insert(found.end(), in_run.begin(), in_run.end());
                });
                EXPECT_EQ(found, expected)
                    << "file [" << bytes << "] text [" << text << "] block " << block;
            }
        }
    }
}

TEST(LineSearch, FindsBytesAtEveryPlaceOfAChunk) {
    const std::string needles[] = {"", "x", "xy", "xyz", "xyzxyzxyzxyzxyzxyz"};
    for (const std::string& needle : needles) {
        for (std::size_t at = 0; at < 40; ++at) {
            const std::string bytes = std::string(at, 'x') + needle + std::string(20, 'y');
            EXPECT_EQ(find_bytes(bytes, needle), bytes.find(needle)) << needle << " at " << at;
            EXPECT_EQ(find_bytes(bytes, needle, at), bytes.find(needle, at));
            EXPECT_EQ(find_bytes(bytes.substr(0, at + needle.size() - 1), needle),
                      bytes.substr(0, at + needle.size() - 1).find(needle));
        }
    }
    EXPECT_EQ(find_bytes("ab", "abc"), std::string_view::npos);
    EXPECT_EQ(find_bytes("ab", "b", 3), std::string_view::npos);
}

}  // namespace
}  // namespace zorvan
