// A FIFO put in a findings file's place: opening it for reading the ordinary
// way waits for a writer forever, and the viewer with it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "../viewer_room.h"
#include "zorvan/cp1251.h"

namespace zorvan::server {
namespace {

class FindingsFifoTest : public ViewerTest {
  protected:
    void put_fifo_at(const std::string& name) {
        remove(name);
        ASSERT_EQ(mkfifo(fs_path_of(name).c_str(), 0600), 0);
    }

    // Runs the search and fails when it is still waiting after a while; a
    // writer opened at the FIFO's other end then lets it return.
    void expect_no_wait(const std::string& fifo, std::function<void()> search) {
        auto done = std::async(std::launch::async, std::move(search));
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the search waits on the FIFO " << fifo;
            const int writer = ::open(fs_path_of(fifo).c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        done.get();
    }
};

TEST_F(FindingsFifoTest, SearchByNameSkipsAFindingsFileReplacedByAFifo) {
    write_games_list({"Doom"});
    write_findings(1, {"Doom"});
    write_findings(2, {"Doom"});
    Form1& w = start("2");  // both flagged present
    put_fifo_at("result1.zrx");
    w.game.user_set_text("Doom");
    expect_no_wait("result1.zrx", [&] { w.find2.user_click(); });
    EXPECT_EQ(w.res.items(), (Lines{" 2"}));
    EXPECT_EQ(w.l1.text(), "1/2");
}

TEST_F(FindingsFifoTest, SearchByNumberReportsAFifoAsNoFile) {
    write_games_list({"Doom"});
    write_findings(3, {"Doom"});
    Form1& w = start("3");
    put_fifo_at("result3.zrx");
    w.number.user_set_text("3");
    expect_no_wait("result3.zrx", [&] { w.find.user_click(); });
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(is_critical(messages()[0], cp1251("Нет файла с данными по этому компу")));
    EXPECT_TRUE(w.text.items().empty());
}

}  // namespace
}  // namespace zorvan::server
