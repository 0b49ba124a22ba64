#include "sliced_rows.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>

#include "parallel.h"
#include "turns.h"

namespace zorvan::report {

namespace {

// Each slice passes its text's turn on once, and the thread whose turn comes
// may take a while to wake: a long table cut into slices of a fixed length
// waits on the wake-ups more than on the disk (a page of 100,000 games a
// third longer at 512 rows a slice than at 1,024). So a run is cut into
// about as many slices however long it is, each no shorter than the least;
// memory grows by a slice per thread, with the games list.
constexpr std::size_t kLeastSliceRows = 512;
constexpr std::size_t kSlicesPerRun = 100;

std::size_t slice_rows(std::size_t run_rows) {
    return std::max(kLeastSliceRows, run_rows / kSlicesPerRun);
}

// Rows [begin, end) of one run of one text, its `turn`-th slice.
struct Slice {
    std::size_t text, run, begin, end, turn;
    double progress;  // the share of its text's slices done when this one is
};

// Every text's slices, interleaved so that the texts are written side by side
// and each about as far along as the others.
std::vector<Slice> slices_of(std::span<const SlicedText> texts) {
    std::vector<Slice> slices;
    for (std::size_t text = 0; text < texts.size(); ++text) {
        const std::size_t first = slices.size();
        for (std::size_t run = 0; run < texts[text].runs.size(); ++run) {
            const std::size_t count = texts[text].runs[run].count, rows = slice_rows(count);
            for (std::size_t begin = 0; begin < count; begin += rows) {
                const std::size_t end = std::min(count, begin + rows);
                slices.push_back(Slice{text, run, begin, end, slices.size() - first, 0});
            }
        }
        const double total = static_cast<double>(slices.size() - first);
        for (std::size_t i = first; i < slices.size(); ++i)
            slices[i].progress = (static_cast<double>(slices[i].turn) + 1) / total;
    }
    std::stable_sort(slices.begin(), slices.end(),
                     [](const Slice& a, const Slice& b) { return a.progress < b.progress; });
    return slices;
}

// What the threads share: the slices to take in order, each text's turns,
// and whether a thread failed, after which the others only pass their turns.
struct Making {
    std::span<const SlicedText> texts;
    std::vector<Slice> slices;
    std::deque<Turns> turns;  // one per text
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
};

// Takes the next slice until none is left: makes its rows, waits for its
// turn, writes them. A slice taken is always passed on, failed or not, so
// that no thread waits for a turn that never comes.
void make_slices(Making& making) {
    std::string rows;
    std::exception_ptr failure;
    const auto attempt = [&](const auto& part) {
        if (making.failed) return;
        try {
            part();
        } catch (...) {
            failure = std::current_exception();
            making.failed = true;
        }
    };
    for (std::size_t taken; (taken = making.next++) < making.slices.size();) {
        const Slice& slice = making.slices[taken];
        const SlicedText& text = making.texts[slice.text];
        rows.clear();
        attempt([&] {
            for (std::size_t row = slice.begin; row < slice.end; ++row)
                text.runs[slice.run].render(row, rows);
        });
        making.turns[slice.text].wait_for(slice.turn);
        attempt([&] { text.out->write(rows); });
        making.turns[slice.text].pass();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void write_sliced_texts(std::span<const SlicedText> texts) {
    Making making{texts, slices_of(texts), {}};
    const std::size_t workers = worker_count(making.slices.size());
    for (std::size_t text = 0; text < texts.size(); ++text) making.turns.emplace_back(workers);
    run_in_parallel(workers, [&making](std::size_t) { make_slices(making); });
}

}  // namespace zorvan::report
