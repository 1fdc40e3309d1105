#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/error.h"

/// A frame that cannot be made or read: the library's error code and its description.
class CompressionError : public Error {
public:
    CompressionError(int code, std::string description);
    int Code() const { return _code; }
    /// The code's name in the library's error enumeration, such as "ZSTD_error_GENERIC".
    std::string CodeName() const;
    const std::string& Description() const { return _description; }

private:
    int _code;
    std::string _description;
};

/// One zstd frame that records its content size. Throws `CompressionError`.
std::string Compress(std::string_view bytes, int level);
/// Throws `CompressionError` on a damaged frame, on one without a content size or with none, and on one larger than
/// `limit`.
std::string Decompress(std::string_view frame, std::size_t limit);
