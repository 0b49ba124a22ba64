#include "copier.h"

#include <chrono>
#include <optional>
#include <vector>

#include "source_file.h"
#include "zorvan/file_date.h"
#include "zorvan/replaced_file.h"

namespace zorvan::collect {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr std::int64_t kDay = 24 * 60 * 60;

bool lies_ahead(FileTime time) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return time.seconds > std::chrono::duration_cast<std::chrono::seconds>(now).count() + kDay;
}

// Every byte of the source into the staged copy; Collected when all came.
Outcome copy_bytes(SourceFile& source, ReplacedFile& copy, CopierChannel& channel) {
    std::vector<char> block(kBlock);
    for (;;) {
        const std::int64_t got = source.read(block.data(), block.size());
        if (got < 0) return Outcome::Unreadable;
        if (got == 0) return Outcome::Collected;
        if (!copy.write(std::string_view(block.data(), static_cast<std::size_t>(got))))
            return Outcome::WriteFailed;
        channel.send(kProgress);
    }
}

Outcome staged_copy(const Path& path, ReplacedFile& copy, CopierChannel& channel) {
    // The time is taken before the file is opened: a scan that renames a new
    // file into place meanwhile leaves the copy with newer bytes than its
    // time says, never with a time newer than its bytes.
    const std::optional<FileTime> modified = modification_time(path);
    SourceFile source;
    const Outcome opened = source.open(path);
    if (opened != Outcome::Collected) return opened;
    if (!modified) return Outcome::Unreadable;
    if (!copy.open()) return Outcome::WriteFailed;
    const Outcome copied = copy_bytes(source, copy, channel);
    if (copied != Outcome::Collected) return copied;
    if (!copy.finish() || !set_modification_time(copy.temporary_path(), *modified))
        return Outcome::WriteFailed;
    return lies_ahead(*modified) ? Outcome::ClockAhead : Outcome::Collected;
}

// The outcome once the staged copy is in place or thrown away; none when
// the run is gone before it said to put the copy in place.
std::optional<Outcome> copy_and_place(const Path& source, const Path& target,
                                      CopierChannel& channel) {
    ReplacedFile copy(target);
    const Outcome staged = staged_copy(source, copy, channel);
    if (!is_collected(staged)) return staged;
    channel.send(kReady);
    if (!channel.wait_for_go()) return std::nullopt;
    return copy.put_in_place() ? staged : Outcome::WriteFailed;
}

}  // namespace

// The outcome is sent only when nothing of the copy is left to clean up, so
// a run may end the copier as soon as it has heard it.
void copy_source(const Path& source, const Path& target, CopierChannel& channel) {
    if (const std::optional<Outcome> outcome = copy_and_place(source, target, channel))
        channel.send(static_cast<char>(*outcome));
}

}  // namespace zorvan::collect
