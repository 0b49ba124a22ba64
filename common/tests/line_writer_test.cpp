#include "zorvan/line_writer.h"

#include <gtest/gtest.h>

#include "zorvan/cp1251.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_reader.h"
#include "zorvan/system_files.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

using Mode = LineWriter::Mode;

TEST(LineWriter, WritesEachTextWithCrLf) {
    testing::TempFolder folder;
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.native("out.txt"), Mode::Write));
    EXPECT_TRUE(writer.write_line("Doom"));
    EXPECT_TRUE(writer.write_line(""));
    EXPECT_TRUE(writer.write_line(cp1251("Ёлка")));
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(folder.read("out.txt"), "Doom\r\n\r\n\xA8\xEB\xEA\xE0\r\n");
}

TEST(LineWriter, WriteEmptiesAndAppendExtends) {
    testing::TempFolder folder;
    folder.write("list.txt", "old\r\n");
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.native("list.txt"), Mode::Append));
    writer.write_line("new");
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(folder.read("list.txt"), "old\r\nnew\r\n");

    ASSERT_TRUE(writer.open(folder.native("list.txt"), Mode::Write));
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(folder.read("list.txt"), "");

    ASSERT_TRUE(writer.open(folder.native("created.txt"), Mode::Append));
    ASSERT_TRUE(writer.close());
    EXPECT_TRUE(file_lookup(folder.path("created.txt")).found());
}

TEST(LineWriter, AppendedFileStaysReadableByOthers) {
    testing::TempFolder folder;
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.native("games.txt"), Mode::Append));
    writer.write_line("Doom");
    ASSERT_TRUE(writer.flush());
    LineReader reader(folder.native("games.txt"));
    ASSERT_TRUE(reader.is_open());
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "Doom");
    EXPECT_TRUE(writer.close());
}

TEST(LineWriter, RemembersThatItCouldNotOpen) {
    testing::TempFolder folder;
    folder.make_folder("sub");
    for (const Path& path : {folder.native("missing/out.txt"), folder.native("sub"), Path()}) {
        LineWriter writer;
        EXPECT_FALSE(writer.open(path, Mode::Write)) << path;
        EXPECT_FALSE(writer.write_line("x"));
        EXPECT_FALSE(writer.flush());
        EXPECT_FALSE(writer.close());
    }
}

TEST(ReplaceFile, ReplacesTheTargetWhole) {
    testing::TempFolder folder;
    folder.write("new.txt", "new\r\n");
    folder.write("old.txt", "old, and longer\r\n");
    ASSERT_TRUE(replace_file(folder.native("new.txt"), folder.native("old.txt")));
    EXPECT_EQ(folder.read("old.txt"), "new\r\n");
    EXPECT_FALSE(file_lookup(folder.path("new.txt")).found());
    EXPECT_FALSE(replace_file(folder.native("new.txt"), folder.native("old.txt")));
}

TEST(CutFile, CutsBackToTheLengthItHad) {
    testing::TempFolder folder;
    folder.write(cp1251("список.txt"), "Doom\r\n");
    const Path list = folder.native(cp1251("список.txt"));
    const auto length = file_length(list);
    ASSERT_EQ(length, 6u);
    folder.write(cp1251("список.txt"), "Doom\r\nQua");
    EXPECT_TRUE(cut_file(list, *length));
    EXPECT_EQ(folder.read(cp1251("список.txt")), "Doom\r\n");

    EXPECT_EQ(file_length(folder.native("missing.txt")), std::nullopt);
    EXPECT_FALSE(cut_file(folder.native("missing.txt"), 0));
    EXPECT_FALSE(file_length(Path()).has_value());
}

TEST(RemoveFile, RemovesOnlyWhatIsThere) {
    testing::TempFolder folder;
    folder.write("gone.txt", "x");
    EXPECT_TRUE(remove_file(folder.native("gone.txt")));
    EXPECT_FALSE(file_lookup(folder.path("gone.txt")).found());
    EXPECT_FALSE(remove_file(folder.native("gone.txt")));
}

}  // namespace
}  // namespace zorvan
