#include "sliced_rows.h"

#include <algorithm>
#include <vector>

#include "parallel.h"

namespace zorvan::report {

namespace {

constexpr std::size_t kSliceRows = 512;

}  // namespace

void write_sliced_rows(TextSink& out, std::size_t count,
                       const std::function<void(std::size_t, TextSink&)>& render) {
    const std::size_t workers = worker_count((count + kSliceRows - 1) / kSliceRows);
    std::vector<StringSink> slices(workers);
    for (std::size_t first = 0; first < count; first += kSliceRows * workers) {
        run_in_parallel(workers, [&](std::size_t worker) {
            StringSink& slice = slices[worker];
            slice.clear();
            const std::size_t begin = std::min(count, first + worker * kSliceRows);
            const std::size_t end = std::min(count, begin + kSliceRows);
            for (std::size_t row = begin; row < end; ++row) render(row, slice);
        });
        for (const StringSink& slice : slices) out.write(slice.text());
    }
}

}  // namespace zorvan::report
