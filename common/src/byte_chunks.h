#pragma once
// Sixteen bytes handled as one value, for the searches and the letter fold
// that look at whole blocks. Plain compiler vectors: every target's compiler
// turns them into its own vector instructions, with no code per processor.
#include <cstdint>
#include <cstring>

namespace zorvan {

using Chunk = unsigned char __attribute__((vector_size(16)));
using ChunkMask = signed char __attribute__((vector_size(16)));  // -1 or 0 per byte
inline constexpr std::size_t kChunkSize = sizeof(Chunk);

inline Chunk load_chunk(const char* bytes) {
    Chunk chunk;
    std::memcpy(&chunk, bytes, kChunkSize);
    return chunk;
}

inline void store_chunk(char* bytes, Chunk chunk) {
    std::memcpy(bytes, &chunk, kChunkSize);
}

inline Chunk chunk_of(unsigned char byte) {
    Chunk chunk;
    std::memset(&chunk, byte, kChunkSize);
    return chunk;
}

inline Chunk chunk_of_mask(ChunkMask mask) {
    Chunk chunk;
    std::memcpy(&chunk, &mask, kChunkSize);
    return chunk;
}

inline bool any_set(ChunkMask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, kChunkSize);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace zorvan
