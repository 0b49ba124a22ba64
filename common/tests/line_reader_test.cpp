#include "zorvan/line_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kBuffer = LineBlocks::kBlockSize;

Lines read_lines(const Path& path, std::size_t block_size = kBuffer) {
    LineReader reader(block_size);
    EXPECT_TRUE(reader.open(path)) << path;
    Lines lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    EXPECT_FALSE(reader.failed());
    return lines;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// Every block size: a line or its CR LF cut anywhere by a block end, and a
// block smaller than a line (it grows to hold the line).
TEST(LineReader, SplitsAtCrLfAndLoneCrWhereverABlockEnds) {
    const std::string full(kBuffer - 1, 'a');  // the next byte is the buffer's last
    const ReadCase cases[] = {
        {"empty file", "", {}},
        {"empty line in the middle", "a\r\n\r\nb", {"a", "", "b"}},
        {"final CR LF adds no line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"lone LF stays inside", "a\nb\r\nc", {"a\nb", "c"}},
        {"LF CR is LF then an ending", "a\n\rb", {"a\n", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"only CR LF", "\r\n", {""}},
        {"two CR LF", "\r\n\r\n", {"", ""}},
        {"no terminator", "abc", {"abc"}},
        {"CR LF split over the buffer end", full + "\r\nb", {full, "b"}},
        {"lone CR at the buffer end", full + "\rb", {full, "b"}},
        {"CR at the buffer end and file end", full + "\r", {full}},
        {"CR at the next buffer's start", full + "a\r\nb", {full + "a", "b"}},
        {"line across the buffer end", full + "aa\r\n", {full + "aa"}},
    };
    testing::TempFolder folder;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("lines.txt", c.bytes);
        for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kBuffer}) {
            EXPECT_EQ(read_lines(folder.native("lines.txt"), block), c.lines) << "block " << block;
        }
    }
}

TEST(LineReader, ReadsATenMebibyteLine) {
    testing::TempFolder folder;
    const std::string long_line(10 * 1024 * 1024, 'x');
    folder.write("long.txt", long_line + "\r\nend");
    const Lines lines = read_lines(folder.native("long.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), long_line.size());
    EXPECT_EQ(lines[1], "end");
}

TEST(LineReader, RefusesWhatIsNoFile) {
    testing::TempFolder folder;
    folder.make_folder("sub");
    std::string line;
    for (const Path& path : {folder.native("missing.txt"), folder.native("sub"), Path()}) {
        LineReader reader(path);
        EXPECT_FALSE(reader.is_open()) << path;
        EXPECT_FALSE(reader.next(line));
    }
}

TEST(LineReader, ReopensAndCloses) {
    testing::TempFolder folder;
    folder.write("one.txt", "1\r\n2");
    folder.write("two.txt", "3");
    LineReader reader(folder.native("one.txt"));
    std::string line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.open(folder.native("two.txt")));
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "3") << "nothing of the first file is left in the buffer";
    reader.close();
    EXPECT_FALSE(reader.is_open());
    EXPECT_FALSE(reader.next(line));
}

// The bytes [from, to) alone, read with every block size: the part's lines
// end where the whole file's do, and at the part's end.
TEST(LineBlocks, ReadsAPartOfAFileAsAWholeFile) {
    struct Row {
        const char* name;
        std::uint64_t from, to;
        Lines lines;
    } rows[] = {
        {"the first line", 0, 3, {"a"}},
        {"a middle line", 3, 7, {"bb"}},
        {"to the end", 3, 100, {"bb", "c"}},
        {"ending inside a line", 3, 4, {"b"}},
        {"ending between CR and LF", 0, 2, {"a"}},
        {"from past the end", 20, 30, {}},
        {"empty", 4, 4, {}},
        {"ending before it begins", 4, 2, {}},
    };
    testing::TempFolder folder;
    folder.write("lines.txt", "a\r\nbb\r\nc");
    for (const Row& row : rows) {
        for (std::size_t block : {std::size_t{1}, std::size_t{2}, kBuffer}) {
            LineBlocks blocks(block);
            ASSERT_TRUE(blocks.open(folder.native("lines.txt"), row.from)) << row.name;
            blocks.end_at(row.to);
            Lines lines;
            for (std::string_view run; blocks.next(run);) {
                while (!run.empty()) lines.emplace_back(take_line(run));
            }
            EXPECT_FALSE(blocks.failed()) << row.name;
            EXPECT_EQ(lines, row.lines) << row.name << ", block " << block;
        }
    }
}

// Where a file is split for two readers: the line that holds the offset goes
// to the first, its terminator whole.
TEST(LineBlocks, FindsWhereTheNextLineBegins) {
    testing::TempFolder folder;
    folder.write("lines.txt", "ab\r\ncd\r\ne\rf");  // f at 10
    folder.write("ended.txt", "a\r");
    struct Row {
        const char* name;
        const char* file;
        std::uint64_t offset;
        std::optional<std::uint64_t> start;
    } rows[] = {
        {"the file's start", "lines.txt", 0, 0},
        {"inside a line", "lines.txt", 1, 4},
        {"at the LF of CR LF", "lines.txt", 3, 4},
        {"right after CR LF", "lines.txt", 4, 4},
        {"at a lone CR", "lines.txt", 9, 10},
        {"right after a lone CR", "lines.txt", 10, 10},
        {"in the last line, unended", "lines.txt", 11, std::nullopt},
        {"past the end", "lines.txt", 40, std::nullopt},
        {"the file's end after its last CR", "ended.txt", 2, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(line_start_from(folder.native(row.file), row.offset), row.start) << row.name;
    }
    EXPECT_EQ(line_start_from(folder.native("missing.txt"), 1), std::nullopt);
}

}  // namespace
}  // namespace zorvan
