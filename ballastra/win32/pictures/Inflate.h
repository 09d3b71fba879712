#pragma once

// Decompression of the zlib streams that carry the program's pictures (RFC 1950 around RFC 1951).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace win32 {

// The bytes a zlib stream holds, which must come to exactly `size` bytes. Throws std::runtime_error for a
// stream that is damaged, cut short, uses a preset dictionary, fails its checksum or holds another size.
std::vector<std::uint8_t> InflateZlib(std::span<const std::uint8_t> stream, std::size_t size);

}  // namespace win32
