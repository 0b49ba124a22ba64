#pragma once
// Sixteen bytes handled as one value, for the searches that look at whole
// blocks. Plain compiler vectors: every target's compiler turns them into its
// own vector instructions; only the gathering of a mask into bits has a form
// of its own for x86.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvan {

using Chunk = unsigned char __attribute__((vector_size(16)));
using ChunkMask = signed char __attribute__((vector_size(16)));  // -1 or 0 per byte
inline constexpr std::size_t kChunkSize = sizeof(Chunk);

inline Chunk load_chunk(const char* bytes) {
    Chunk chunk;
    std::memcpy(&chunk, bytes, kChunkSize);
    return chunk;
}

inline Chunk chunk_of(unsigned char byte) {
    Chunk chunk;
    std::memset(&chunk, byte, kChunkSize);
    return chunk;
}

inline bool any_set(ChunkMask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, kChunkSize);
    return (halves[0] | halves[1]) != 0;
}

// Bit k set when byte k of the mask is set. SSE2, which every x86-64 has,
// gathers the top bits of the bytes in one instruction; elsewhere one
// multiplication per half does.
#if defined(__SSE2__)
inline unsigned lanes_set(ChunkMask mask) {
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
}
#else
inline unsigned lanes_set(ChunkMask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, kChunkSize);
    constexpr std::uint64_t kTopBits = 0x8080808080808080u, kGather = 0x0002040810204081u;
    const auto low = static_cast<unsigned>(((halves[0] & kTopBits) * kGather) >> 56);
    const auto high = static_cast<unsigned>(((halves[1] & kTopBits) * kGather) >> 56);
    return low | high << 8;
}
#endif

}  // namespace zorvan
