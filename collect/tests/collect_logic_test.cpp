#include <gtest/gtest.h>

#include "copier.h"
#include "copy_watch.h"
#include "path_names.h"
#include "source_pattern.h"

namespace zorvan::collect {
namespace {

NativeText native(const char* text) {
    return NativeText(text, text + std::char_traits<char>::length(text));
}

TEST(SourcePattern, PutsTheNumberInEveryPlaceholder) {
    const struct {
        const char* pattern;
        int computer;
        const char* source;
    } cases[] = {
        {"pc{N}/result.zrx", 7, "pc7/result.zrx"},
        {"PC{NN}/result{N}.zrx", 7, "PC07/result7.zrx"},
        {"r{NNN}.zrx", 7, "r007.zrx"},
        {"r{NN}.zrx", 123, "r123.zrx"},
        {"{N}{N}", 12, "1212"},
        {"a{NNNN}b{n}{N", 3, "a{NNNN}b{n}{N"},  // no placeholders: left as written
        {"{NNN}", 255, "255"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(source_text(native(row.pattern), row.computer), native(row.source))
            << row.pattern;
    EXPECT_TRUE(has_placeholder(native("x/{NNN}")));
    EXPECT_FALSE(has_placeholder(native("x/{NNNN}/{n}/{}/N")));
}

TEST(SourcePattern, FindsTheFoldersOwnFindingsFiles) {
    const Path folder = absolute_path(Path(native("zorvan")));
    const auto in = [&](std::initializer_list<const char*> names) {
        Path path = folder;
        for (const char* name : names) path = path.joined(native(name));
        return path;
    };
    const struct {
        const char* name;
        Path source;
        int own;
    } cases[] = {
        {"a findings file", in({"result12.zrx"}), 12},
        {"through ..", in({"x", "..", "result3.zrx"}), 3},
        {"the last computer", in({"result255.zrx"}), 255},
        {"no computer's number", in({"result0.zrx"}), 0},
        {"leading zeros", in({"result07.zrx"}), 0},
        {"the scanner's file", in({"result.zrx"}), 0},
        {"another folder", in({"in", "result1.zrx"}), 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(own_findings_number(row.source, folder), row.own) << row.name;
}

TEST(CopyWatch, GivesUpOnlyOnSilence) {
    using Clock = CopyWatch::Clock;
    const Clock::time_point start{};
    const auto timeout = std::chrono::seconds(20);
    CopyWatch watch(start);
    EXPECT_EQ(watch.deadline(timeout), start + timeout);
    EXPECT_FALSE(watch.take(kProgress, start + std::chrono::seconds(15)));
    EXPECT_EQ(watch.deadline(timeout), start + std::chrono::seconds(35));
    EXPECT_TRUE(watch.take(kReady, start + std::chrono::seconds(16)));  // told to go
    EXPECT_EQ(watch.deadline(timeout), std::nullopt);  // putting in place is never cut off
    EXPECT_FALSE(watch.take(static_cast<char>(Outcome::ClockAhead), start));
    EXPECT_TRUE(watch.ended());
    EXPECT_EQ(watch.outcome(), Outcome::ClockAhead);
}

TEST(CopyWatch, AChannelClosedEarlyIsAFailure) {
    CopyWatch copying({});
    copying.channel_closed();
    EXPECT_EQ(copying.outcome(), Outcome::Unreadable);
    CopyWatch placing({});
    placing.take(kReady, {});
    placing.channel_closed();
    EXPECT_EQ(placing.outcome(), Outcome::WriteFailed);
    CopyWatch ended({});
    ended.take(static_cast<char>(Outcome::Missing), {});
    ended.channel_closed();
    EXPECT_EQ(ended.outcome(), Outcome::Missing);
}

}  // namespace
}  // namespace zorvan::collect
