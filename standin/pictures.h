#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// A PNG of `width` x `height` pixels whose colours, 0xRRGGBB, come from `colour`. It is stored without
/// compression, which is plenty for the few small pictures that the stand-in serves.
std::string PlainPng(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);

/// A banner in the look of the game's backdrops: a night sky that takes on `tint` towards the horizon, a moon in its
/// glow, two ridges of hills with a keep on the nearer, and a thin gold edge. Every picture that the stand-in hangs for
/// a banner is one of these.
std::string BannerPng(int width, int height, std::uint32_t tint);

/// The same banner with `title` lettered across its sky in capitals, as large as the picture allows. Letters that the
/// lettering does not know are left as gaps.
std::string BannerPng(int width, int height, std::uint32_t tint, std::string_view title);
