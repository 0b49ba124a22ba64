// A line too long for the memory left (hundreds of megabytes against a small
// address space): the file is reported as unreadable, by name. At start-up
// the viewer ends with status 1; after it, the reaction ends and the window
// goes on working.
#include "viewer_room.h"
#include "zorvan/file_messages.h"
#include "zorvan/testing/memory_limit.h"

namespace zorvan::server {
namespace {

using zorvan::testing::MemoryLimit;

constexpr std::size_t kRoomLeft = 1024 * 1024;
const std::string kTooLong(2 * kRoomLeft, 'x');

class NoMemoryTest : public ViewerTest {
  protected:
    void expect_reported(const std::string& name) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(is_critical(messages()[0], unreadable_file_message(path_of(name))));
    }
};

TEST_F(NoMemoryTest, AGamesListTooLargeAtStartUpEndsTheViewer) {
    write_games_list({"Doom", kTooLong});
    {
        MemoryLimit no_room_for_the_line(kRoomLeft);
        start("1");
    }
    expect_reported("config-s.zrx");
    EXPECT_TRUE(window->form().ended());
    EXPECT_EQ(window->form().exit_status(), 1);
    EXPECT_TRUE(window->List1.items().empty());
}

TEST_F(NoMemoryTest, AReactionThatMeetsALineTooLargeEndsAndTheWindowGoesOn) {
    struct Row {
        const char* reaction;
        const char* file;  // the file holding the long line
        void (*run)(Form1&);
        forms::Control& (*filled)(Form1&);  // the list the reaction fills
    };
    const Row rows[] = {
        {"search by number", "result1.zrx",
         [](Form1& w) {
             w.number.user_set_text("1");
             w.find.user_click();
         },
         [](Form1& w) -> forms::Control& { return w.text; }},
        {"search by name", "result1.zrx",
         [](Form1& w) {
             w.game.user_set_text("Doom");
             w.find2.user_click();
         },
         [](Form1& w) -> forms::Control& { return w.res; }},
        {"filter", "config-s.zrx", [](Form1& w) { w.game.user_set_text("Qu"); },
         [](Form1& w) -> forms::Control& { return w.List1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reaction);
        fakes.message_box.shown.clear();
        write_games_list({"Doom", "Quake"});
        write_findings(1, {"Doom"});
        write_findings(2, {"Doom"});
        Form1& w = start("2");
        w.game.user_set_text("Doom");  // a count from an earlier search
        w.find2.user_click();
        ASSERT_EQ(w.l1.text(), "2/2");
        write_lines(row.file, {"Doom", kTooLong, "Quake"});
        {
            MemoryLimit no_room_for_the_line(kRoomLeft);
            row.run(w);
        }
        expect_reported(row.file);
        EXPECT_FALSE(w.form().ended());
        EXPECT_TRUE(row.filled(w).items().empty());
        if (&row.filled(w) == &w.res) {
            EXPECT_EQ(w.l1.text(), "") << "no count of part of the findings";
        }

        fakes.message_box.shown.clear();
        w.number.user_set_text("2");
        w.find.user_click();
        EXPECT_EQ(w.text.items(), (Lines{"Doom"}));
        EXPECT_TRUE(messages().empty());
    }
}

// A games list long enough to be filtered in halves, the long line in its
// second half: the side thread's failure reaches the filter as its own.
TEST_F(NoMemoryTest, AFilterThatMeetsALineTooLargeInTheSecondHalfEndsAndTheWindowGoesOn) {
    write_games_list({"Doom", "Quake"});
    Form1& w = start("0");
    const Lines short_lines(3 * kRoomLeft / 8, "Quake 2");  // 3 MiB
    Lines long_list = short_lines;
    long_list.push_back(kTooLong);
    write_games_list(long_list);
    {
        MemoryLimit no_room_for_the_line(kRoomLeft);
        w.game.user_set_text("Doom");
    }
    expect_reported("config-s.zrx");
    EXPECT_FALSE(w.form().ended());
    EXPECT_TRUE(w.List1.items().empty());

    fakes.message_box.shown.clear();
    write_games_list({"Doom", "Quake"});
    w.game.user_set_text("Qu");
    EXPECT_EQ(w.List1.items(), (Lines{"Quake"}));
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace zorvan::server
