#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// One zstd frame that records its content size.
std::string Compress(std::string_view bytes, int level);
/// Throws `Error` on a damaged frame, on one without a content size, and on one larger than `limit`.
std::string Decompress(std::string_view frame, std::size_t limit);
