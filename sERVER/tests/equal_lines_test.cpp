// The in-place line counter must split lines exactly as zorvan::LineReader
// does, wherever the read blocks happen to cut the file.
#include "sERVER/equal_lines.h"

#include <sstream>

#include "viewer_room.h"
#include "zorvan/line_io.h"

namespace zorvan::server::testing {
namespace {

using EqualLinesTest = ViewerTest;

long long count_with_line_reader(const std::string& path, const std::string& name) {
    LineReader reader(path);
    long long hits = 0;
    std::string line;
    while (reader.next(line)) hits += line == name;
    return hits;
}

TEST_F(EqualLinesTest, CountsAsTheLineReaderReadsForEveryBlockSize) {
    const std::string files[] = {"",
                                 "a",
                                 "a\r\n",
                                 "a\r\nb",
                                 "a\r\n\r\nb",
                                 "a\rb\r",
                                 "a\nb\r\n",
                                 "\r\n\r\n",
                                 "\r\r\n\n",
                                 "\n\r\n\r",
                                 "Doom\r\nDoom",
                                 "Doom\r\nDoom\r\n",
                                 "Do\r\nom\r",
                                 "a\r\n\r\n\r\n"};
    const std::string names[] = {"", "a", "b", "\n", "a\nb", "\nb", "Doom", "Do"};
    for (const std::string& bytes : files) {
        write_bytes("result1.zrx", bytes);
        for (const std::string& name : names) {
            const long long expected = count_with_line_reader(path_of("result1.zrx"), name);
            for (std::size_t block : {1u, 2u, 3u, 5u, 64u * 1024u}) {
                EqualLineCounter counter(block);
                std::istringstream in(bytes);
                EXPECT_EQ(counter.count(in, name), expected)
                    << "file [" << bytes << "] name [" << name << "] block " << block;
            }
        }
    }
}

TEST_F(EqualLinesTest, FileThatIsGoneOrNoPlainFileHasNoCount) {
    EqualLineCounter counter;
    EXPECT_FALSE(counter.count_in_file(path_of("result1.zrx"), "Doom"));
    std::filesystem::create_directory(path_of("result2.zrx"));
    EXPECT_FALSE(counter.count_in_file(path_of("result2.zrx"), "Doom"));
    write_lines("result3.zrx", {"Doom", "doom", "Doom"});
    EXPECT_EQ(counter.count_in_file(path_of("result3.zrx"), "Doom"), 2);
}

}  // namespace
}  // namespace zorvan::server::testing
