#include "../wide_places.h"

#include <immintrin.h>

#include <bit>
#include <cstdint>

namespace zorvan {
namespace {

// AVX2: two 32-byte vectors of start positions a turn.
__attribute__((target("avx2"))) std::size_t place_avx2(const char* data, std::size_t pos,
                                                       std::size_t starts_end,
                                                       const OneBitEnds& ends) {
    const __m256i first_bit = _mm256_set1_epi8(static_cast<char>(ends.first_bit));
    const __m256i first = _mm256_set1_epi8(static_cast<char>(ends.first));
    const __m256i last_bit = _mm256_set1_epi8(static_cast<char>(ends.last_bit));
    const __m256i last = _mm256_set1_epi8(static_cast<char>(ends.last));
    const std::size_t to_last = ends.size - 1;
    for (; pos + 64 <= starts_end; pos += 64) {
        const char* at = data + pos;
        const __m256i firsts0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i firsts1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
        const __m256i lasts0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + to_last));
        const __m256i lasts1 =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + to_last + 32));
        const __m256i places0 =
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(firsts0, first_bit), first),
                             _mm256_cmpeq_epi8(_mm256_or_si256(lasts0, last_bit), last));
        const __m256i places1 =
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(firsts1, first_bit), first),
                             _mm256_cmpeq_epi8(_mm256_or_si256(lasts1, last_bit), last));
        const __m256i places = _mm256_or_si256(places0, places1);
        if (_mm256_testz_si256(places, places)) continue;
        const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(places0));
        const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(places1));
        const std::uint64_t lanes = std::uint64_t{high} << 32 | low;
        return pos + static_cast<std::size_t>(std::countr_zero(lanes));
    }
    return pos;
}

}  // namespace

WidePlace wide_place() {
    return __builtin_cpu_supports("avx2") ? place_avx2 : nullptr;
}

}  // namespace zorvan
