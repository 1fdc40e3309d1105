/*
 * Wraps zstd's one-shot calls so that their failures surface as CompressionError. Compress and
 * Decompress each size a string up front, let zstd fill it, pass the result through CheckedZstd
 * and cut the string to the length written. Decompress takes its buffer size from the frame's own
 * header, so a frame that does not record one is refused.
 */
#include "platform/runtime/compression.h"

#include <zstd.h>
#include <zstd_errors.h>

#include <utility>

namespace {

constexpr int kGenericError = ZSTD_error_GENERIC;

// zstd returns a length or an error in the same integer, so a result must pass through here before
// it is used as a length.
std::size_t CheckedZstd(std::size_t result) {
    if (ZSTD_isError(result)) throw CompressionError(ZSTD_getErrorCode(result), ZSTD_getErrorName(result));
    return result;
}

}  // namespace

// The base is initialized before the members, so it copies the text before the last initializer
// moves it away.
CompressionError::CompressionError(int code, std::string description)
    : Error(description), _code(code), _description(std::move(description)) {}

std::string CompressionError::CodeName() const {
    switch (_code) {
// Label and text come from one name, so they cannot differ.
#define TM_ZSTD_CODE(name) \
    case ZSTD_error_##name: return "ZSTD_error_" #name;
        TM_ZSTD_CODE(no_error)
        TM_ZSTD_CODE(GENERIC)
        TM_ZSTD_CODE(prefix_unknown)
        TM_ZSTD_CODE(version_unsupported)
        TM_ZSTD_CODE(frameParameter_unsupported)
        TM_ZSTD_CODE(frameParameter_windowTooLarge)
        TM_ZSTD_CODE(corruption_detected)
        TM_ZSTD_CODE(checksum_wrong)
        TM_ZSTD_CODE(literals_headerWrong)
        TM_ZSTD_CODE(dictionary_corrupted)
        TM_ZSTD_CODE(dictionary_wrong)
        TM_ZSTD_CODE(dictionaryCreation_failed)
        TM_ZSTD_CODE(parameter_unsupported)
        TM_ZSTD_CODE(parameter_combination_unsupported)
        TM_ZSTD_CODE(parameter_outOfBound)
        TM_ZSTD_CODE(tableLog_tooLarge)
        TM_ZSTD_CODE(maxSymbolValue_tooLarge)
        TM_ZSTD_CODE(maxSymbolValue_tooSmall)
        TM_ZSTD_CODE(stabilityCondition_notRespected)
        TM_ZSTD_CODE(stage_wrong)
        TM_ZSTD_CODE(init_missing)
        TM_ZSTD_CODE(memory_allocation)
        TM_ZSTD_CODE(workSpace_tooSmall)
        TM_ZSTD_CODE(dstSize_tooSmall)
        TM_ZSTD_CODE(srcSize_wrong)
        TM_ZSTD_CODE(dstBuffer_null)
        TM_ZSTD_CODE(noForwardProgress_destFull)
        TM_ZSTD_CODE(noForwardProgress_inputEmpty)
        TM_ZSTD_CODE(frameIndex_tooLarge)
        TM_ZSTD_CODE(seekableIO)
        TM_ZSTD_CODE(dstBuffer_wrong)
        TM_ZSTD_CODE(srcBuffer_wrong)
        TM_ZSTD_CODE(sequenceProducer_failed)
        TM_ZSTD_CODE(externalSequences_invalid)
        TM_ZSTD_CODE(maxCode)
#undef TM_ZSTD_CODE
    }
    // A code that has no case above is shown as its number.
    return std::to_string(_code);
}

std::string Compress(std::string_view bytes, int level) {
    // The bound is the worst case, so even input that does not shrink fits.
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    frame.resize(CheckedZstd(ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), level)));
    return frame;
}

std::string Decompress(std::string_view frame, std::size_t limit) {
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        throw CompressionError(kGenericError, "Unknown error: The content size unknown or error");
    // This also refuses what Compress makes from empty input.
    if (size == 0) throw CompressionError(kGenericError, "The frame is valid but empty.");
    // The content size is the one that the frame itself claims, and a reply's frame comes from the server: taken on
    // trust, a claimed size of up to 2^64 bytes would be allocated below before a byte is read, and exhaust memory.
    // A frame that claims more than `limit` is refused as a damaged one.
    if (size > limit) throw CompressionError(kGenericError, "The content is too large");
    std::string bytes(size, '\0');
    // zstd gets the buffer's size and fails rather than write past it.
    bytes.resize(CheckedZstd(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size())));
    return bytes;
}
