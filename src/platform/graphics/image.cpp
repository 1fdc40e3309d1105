/*
 * Holds decoded pictures as rows of four-byte pixels and registers the asset types for PNG and
 * JPEG files. Decoding and encoding are left to the `ImageCodec` service, while the constructor
 * checks that size and bytes agree.
 */
#include "platform/graphics/image.h"

namespace {

// NOLINTNEXTLINE(performance-unnecessary-value-param): every decoder is handed its bytes to keep.
Shared<Asset> DecodeImageAsset(std::string bytes, const std::string& fileName) {
    return Image::Decode(bytes, fileName);
}

const AssetType kPngType(".png", &DecodeImageAsset);
const AssetType kJpegType(".jpg", &DecodeImageAsset);

}  // namespace

Image::Image(int width, int height, std::string pixels) : _width(width), _height(height), _pixels(std::move(pixels)) {
    const bool hasSaneSize = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    // The sides are checked first, so a negative or oversized one is never multiplied. A 2 x 3
    // image needs exactly 24 bytes.
    if (!hasSaneSize || _pixels.size() != width * height * 4) {
        throw Error(Format("An image of {0} x {1} pixels cannot be held in {2} bytes", width, height, _pixels.size()));
    }
}

Shared<Image> Image::Decode(std::string_view bytes, const std::string& fileName) {
    try {
        return Service<ImageCodec>().Decode(bytes);
    } catch (const Error& error) {
        // The codec sees only bytes, so the file's name is added here.
        throw Error(fileName + ": " + error.what());
    }
}

std::string Image::ToPng() const { return Service<ImageCodec>().EncodePng(*this); }

Color Image::PixelAt(int x, int y) const {
    if (x < 0 || x >= _width) ThrowOutOfRange(x, _width);
    if (y < 0 || y >= _height) ThrowOutOfRange(y, _height);
    const auto channel = [&](int index) {
        // In an image 10 wide, the pixel at (2, 1) starts at byte (10 + 2) * 4 = 48. The cast
        // matters where `char` is signed: a byte of 255 would otherwise read as -1.
        return static_cast<std::uint8_t>(_pixels[(y * _width + x) * 4 + index]) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}
