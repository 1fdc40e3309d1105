#pragma once

#include "platform/packages/asset.h"
#include "platform/runtime/color.h"

/// A grid of pixels that never changes (".png", ".jpg").
class Image : public Asset {
public:
    /// The longest side that an image may have.
    static constexpr int kMaxSide = 8192;

    /// `pixels` holds four bytes each (red, green, blue, opacity), row by row from the top.
    Image(int width, int height, std::string pixels);

    /// Reads PNG or JPEG. Anything else throws an `Error` that names `fileName`.
    static Shared<Image> Decode(std::string_view bytes, const std::string& fileName);
    std::string ToPng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Pixels() const { return _pixels; }
    /// `y` counts from the top.
    Color PixelAt(int x, int y) const;

private:
    int _width;
    int _height;
    std::string _pixels;
};

/// Reads and writes image files. The host provides it.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual Shared<Image> Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Image& image) const = 0;
};
