#include "platform/runtime/compression.h"

#include <zstd.h>

#include "platform/runtime/error.h"

namespace {

std::size_t CheckedZstd(std::size_t result) {
    if (ZSTD_isError(result)) throw Error(std::string("zstd: ") + ZSTD_getErrorName(result));
    return result;
}

}  // namespace

std::string Compress(std::string_view bytes, int level) {
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    frame.resize(CheckedZstd(ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), level)));
    return frame;
}

std::string Decompress(std::string_view frame, std::size_t limit) {
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        throw Error("Unknown error: The content size unknown or error");
    if (size > limit) throw Error("zstd: the content is too large");
    std::string bytes(size, '\0');
    bytes.resize(CheckedZstd(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size())));
    return bytes;
}
